#pragma once
// The script harness: drives a headless run from a text of commands, one per line ("#" starts a
// comment), and checks what the game does. Every line it prints starts with "[script] ".
//
//   wait S | frames N | get X | set X VALUE | call OBJ.Component.operation [ARG] | expect X OP VALUE
//   tap X Y | tap-object OBJ | touch down|move|up ID X Y | press OBJ | stick X Y | stick release
//   look H V | look release | key NAME | key down|up NAME | teleport OBJ X Y Z | face OBJ
//   load SCENE | screenshot FILE.png          (ScriptHarness::commands() is the one list of them)
//
// OBJ: a name (first match in load order, kept objects first, active or not), "Parent/Child", a
// double-quoted name ("Main Camera"), @Class or @Class#N (N counts from 0: @Class#0 is @Class).
// X: OBJ.active | OBJ.tag | OBJ.name | OBJ.layer | OBJ.position | OBJ.euler | OBJ.localPosition |
//    OBJ.localEuler | OBJ.scale | OBJ.Component.enabled | OBJ.Component.field | prefs.KEY | a global
//    (ScriptGlobals); a vector's component with .x .y .z .w (OBJ.position.y). VALUE: JSON (1.5, true,
//    [1, 2, 3], "text"), numbers separated by spaces, or a bare word taken as a string.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/PlatformHooks.h"

namespace hex {

class Engine;

struct ScriptCommand {
    int line = 0;
    std::string name;               // "wait", "expect", ...
    std::vector<std::string> args;  // tokens after the name; quotes kept inside designators
    std::string rest;               // raw text after the name
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." for the first bad line
    int errorLine = 0;
    bool ok() const { return error.empty(); }
};

/// Checks every line's command and arguments; objects and fields are only known while running.
ScriptParse parseScript(std::string_view text);
/// Whether a script has a `screenshot` command (such runs draw offscreen).
bool scriptTakesScreenshots(std::string_view text);

/// A value written in a script: JSON, numbers separated by spaces (a vector), or a bare word.
nlohmann::json parseScriptValue(std::string_view text);
/// How the harness prints a value: numbers in the shortest form that reads back as the same float,
/// strings quoted, references as paths.
std::string formatScriptValue(const nlohmann::json& v);
/// Bytes that are no printable text (controls, broken UTF-8) as \xNN, so output stays one clean line.
std::string escapeForOutput(std::string_view text);

/// A script's text from a file, or standard input for "-". Files, pipes and terminals are read, up to
/// kMaxScriptBytes; a folder or anything larger is an error.
struct ScriptSource {
    static constexpr size_t kMaxScriptBytes = 4u << 20;
    std::string text;
    std::string error;  // "cannot read script file '...': why"
    bool ok() const { return error.empty(); }
};
ScriptSource readScriptSource(const std::string& path);

class ScriptHarness {
public:
    /// 3 is what a sanitizer report exits with in sanitizer builds (SanitizerOptions.cpp).
    enum Exit { kPassed = 0, kFailed = 1, kScriptError = 2 };

    /// Takes harnessHooks(engine): the engine's wiring and its game's; setHooks replaces them (tests).
    ScriptHarness(Engine& engine, std::ostream& out);

    void setFps(float fps) { step_ = fps > 0 ? 1.0f / fps : step_; }
    void setHooks(const PlatformHooks& hooks) { hooks_ = hooks; }
    /// Called after every frame the harness runs (a screenshot at a given time, say).
    void setFrameObserver(std::function<void()> fn) { observer_ = std::move(fn); }

    /// Runs a whole script and prints the summary; returns the exit code.
    int run(std::string_view text);
    /// readScriptSource, then run; an unreadable file is a script error.
    int runFile(const std::string& path);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

    /// One entry of the command table: its name, its arguments (as the usage line writes them and as
    /// the parser checks them) and what runs it.
    struct Command {
        const char* name;
        const char* usage;
        std::string (*check)(std::string_view name, const std::vector<std::string>& args);  // "": fine
        void (ScriptHarness::*run)(const ScriptCommand&);
    };
    /// nullptr for a name that is no command.
    static const Command* findCommand(std::string_view name);
    static const std::vector<Command>& commands();

private:
    struct Access;
    void frames(long long n);
    SceneObject& object(const std::string& designator);
    SceneObject* findObject(const std::string& designator, std::string& error);
    Access access(const std::string& designator);
    Access objectMember(SceneObject& found, const std::string& x, const std::string& member);
    nlohmann::json read(const std::string& designator);
    void write(const std::string& designator, const nlohmann::json& value);
    void face(SceneObject& target);
    void tapAt(Vector2 p);
    void say(const std::string& line);

    // The commands, one each.
    void wait(const ScriptCommand& c);
    void frameCount(const ScriptCommand& c);
    void get(const ScriptCommand& c);
    void set(const ScriptCommand& c);
    void call(const ScriptCommand& c);
    void expect(const ScriptCommand& c);
    void tap(const ScriptCommand& c);
    void tapObject(const ScriptCommand& c);
    void touch(const ScriptCommand& c);
    void press(const ScriptCommand& c);
    void stick(const ScriptCommand& c);
    void look(const ScriptCommand& c);
    void key(const ScriptCommand& c);
    void teleport(const ScriptCommand& c);
    void faceCommand(const ScriptCommand& c);
    void load(const ScriptCommand& c);
    void screenshot(const ScriptCommand& c);

    Engine& engine_;
    std::ostream& out_;
    PlatformHooks hooks_;
    std::function<void()> observer_;
    float step_ = 1.0f / 60.0f;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace hex
