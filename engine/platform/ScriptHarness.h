#pragma once
// The script harness: drives a headless run from a text of commands, one per line ("#" starts a
// comment), and checks what the game does. Every line it prints starts with "[script] ".
//
//   wait S | frames N | get X | set X VALUE | call OBJ.Component.operation [ARG] | expect X OP VALUE
//   tap X Y | tap-object OBJ | touch down|move|up ID X Y | press OBJ | stick X Y | stick release
//   look H V | look release | key NAME | key down|up NAME | teleport OBJ X Y Z | face OBJ
//   load SCENE | screenshot FILE
//
// OBJ: a name (first match in load order, kept objects first, active or not), "Parent/Child", a
// double-quoted name ("Main Camera"), @Class or @Class#N (N counts from 0: @Class#0 is @Class).
// X: OBJ.active | OBJ.tag | OBJ.name | OBJ.layer | OBJ.position | OBJ.euler | OBJ.localPosition |
//    OBJ.localEuler | OBJ.scale | OBJ.Component.enabled | OBJ.Component.field | prefs.KEY | a global
//    (ScriptGlobals). VALUE: JSON (1.5, true, [1, 2, 3], "text"), numbers separated by spaces, or a
//    bare word taken as a string.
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

/// A value written in a script: JSON, numbers separated by spaces (a vector), or a bare word.
nlohmann::json parseScriptValue(std::string_view text);
/// How the harness prints a value: numbers in short form, strings quoted, references as paths.
std::string formatScriptValue(const nlohmann::json& v);

class ScriptHarness {
public:
    enum Exit { kPassed = 0, kFailed = 1, kScriptError = 2 };

    /// Takes harnessHooks(engine): the engine's wiring and its game's; setHooks replaces them (tests).
    ScriptHarness(Engine& engine, std::ostream& out);

    void setFps(float fps) { step_ = fps > 0 ? 1.0f / fps : step_; }
    void setHooks(const PlatformHooks& hooks) { hooks_ = hooks; }
    /// Called after every frame the harness runs (a screenshot at a given time, say).
    void setFrameObserver(std::function<void()> fn) { observer_ = std::move(fn); }

    /// Runs a whole script and prints the summary; returns the exit code.
    int run(std::string_view text);
    /// A file, or standard input for "-". An unreadable file is a script error.
    int runFile(const std::string& path);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

private:
    struct Access;
    void execute(const ScriptCommand& c);
    void frames(long long n);
    SceneObject& object(const std::string& designator);
    SceneObject* findObject(const std::string& designator, std::string& error);
    Access access(const std::string& designator);
    nlohmann::json read(const std::string& designator);
    void write(const std::string& designator, const nlohmann::json& value);
    void expect(const ScriptCommand& c);
    void face(SceneObject& target);
    void tapAt(Vector2 p);
    void say(const std::string& line);

    Engine& engine_;
    std::ostream& out_;
    PlatformHooks hooks_;
    std::function<void()> observer_;
    float step_ = 1.0f / 60.0f;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace hex
