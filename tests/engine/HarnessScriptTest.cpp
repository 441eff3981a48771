// The script harness on tiny scenes written to a temporary data folder: exit codes, designators,
// fields, globals, settings across runs, input commands and hooks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/SceneLoader.h"
#include "engine/platform/ScriptGlobals.h"
#include "engine/platform/ScriptHarness.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

// Runs short text scripts against a small scene and checks the exit code, the printed text and the
// state left in the engine. The fixture writes the scene to a temporary folder, and its run()
// builds a new engine, loads the scene, executes the script and returns code and output.
// HarnessProbe is the component those scripts poke at: its reflected members are reachable by name
// from a script, while its plain members are read from C++ through the `inspect` callback.
// `prepare` and `inspect` bracket the script, so a test can install hooks before it and copy
// results out after it. A few tests call the parser, formatter and source reader directly.
class HarnessProbe : public Behaviour {
public:
    // The scene file overrides this with 2 on First; the other two probes keep 1, which is how
    // tests tell a loaded value from a default.
    float speed = 1;
    int count = 0;
    bool flag = false;
    std::string label = "idle";
    Vector3 target{0, 0, 0};
    // Written in JSON and scripts as an object's name or path and shown the same way. The literal
    // `null` clears it, and a name that matches nothing is refused.
    Ref<SceneObject> buddy;
    int updates = 0;
    // Not reflected, so scripts can't read it. Tests copy it out in `inspect`, and the frame
    // number in an entry shows exactly when a touch reached the component.
    std::vector<std::string> touchLog;  // "phase@frame"
    // Latches on: getKeyDown may hold for a single frame, so the probe remembers that it saw the
    // key for the check after the script.
    bool sawKeyDown = false;
    bool routineDone = false;

    // Starting the routine here ties its one-second wait to the probe's first frame rather than to
    // the loading of the scene.
    void start() override { startRoutine(later()); }
    void update() override {
        ++updates;
        // Adds an entry per touch per frame, so a touch reported in one frame too many shows up as
        // an extra entry instead of going unnoticed.
        for (const Touch& t : engine().input().touches())
            touchLog.push_back(std::string(toString(t.phase)) + "@" + std::to_string(engine().time().frameCount));
        if (engine().input().getKeyDown("Escape")) sawKeyDown = true;
    }
    // A coroutine that sets its flag once a second of game time has gone by. The time-scale test
    // relies on this wait standing still while the scale is 0.
    Routine later() {
        co_await wait(1.0f);
        routineDone = true;
    }
    // Takes no parameter, and a script that passes one gets an error; add() below is the opposite
    // case, where leaving the argument out is the error.
    void bump() { ++count; }
    void add(float v) { speed += v; }
    // Receives the rest of the script line as one string: `rename hello there` stores "hello
    // there" without needing quotes.
    void rename(std::string s) { label = s; }
    // The strings given here are the names that scripts and scene JSON use, so renaming one breaks
    // both. `updates` and `routineDone` are registered with a getter alone, as they are results of
    // running and not inputs.
    static void reflect(TypeBuilder<HarnessProbe>& t) {
        t.field("speed", &HarnessProbe::speed)
            .field("count", &HarnessProbe::count)
            .field("flag", &HarnessProbe::flag)
            .field("label", &HarnessProbe::label)
            .field("target", &HarnessProbe::target)
            .field("buddy", &HarnessProbe::buddy)
            .property<int>("updates", [](const HarnessProbe& p) { return p.updates; })
            .property<bool>("routineDone", [](const HarnessProbe& p) { return p.routineDone; })
            .op("bump", &HarnessProbe::bump)
            .op("add", &HarnessProbe::add)
            .op("rename", &HarnessProbe::rename);
    }
};
// The scene texts refer to the component by the string "HarnessProbe", and scripts do so with
// @HarnessProbe, so the class has to be known by name before a scene is loaded.
HEX_REGISTER(HarnessProbe, Behaviour)

// Three probes: "First" (root), "Sleeper" (inactive), "House/Room/Third" (nested), plus a player rig.
const char* kTiny = R"({"objects": [
  {"name": "First", "tag": "Player", "components": [{"type": "HarnessProbe", "speed": 2}]},
  {"name": "Sleeper", "active": false, "components": [{"type": "HarnessProbe"}]},
  {"name": "House", "children": [{"name": "Room", "children": [
      {"name": "Third", "position": [1, 2, 3], "components": [{"type": "HarnessProbe", "buddy": "First"}]}]}]},
  {"name": "Player", "position": [0, 0, 0], "children": [{"name": "Main Camera", "position": [0, 1.5, 0]}]},
  {"name": "Lamp Post", "position": [4, 5.5, 4]}
]})";

// Gives each test its own data folder and the run() helper. State that should pass from one run to
// the next has to go through a file in that folder, because no engine outlives its run.
class HarnessFixture : public ::testing::Test {
protected:
    // Process id plus test name keeps test processes running side by side out of each other's
    // folders. The folder is cleared first because an aborted earlier process with the same id may
    // have left files behind.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hexhouse-harness-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "prefabs");
        writeFile("Tiny.json", kTiny);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replaces a file of the same name. The temporary stream is closed at the end of the
    // statement, so the text is on disk before the next line can load it.
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    // `code` is 0 when no expectation failed, 1 when at least one did, and 2 when a script error
    // stopped the run. `out` holds what the harness printed.
    struct Result {
        int code;
        std::string out;
        bool has(const std::string& s) const { return out.find(s) != std::string::npos; }
    };

    /// One run of a fresh engine on the Tiny scene; `prepare` runs before the script.
    Result run(const std::string& script, const std::string& prefs = "",
               const std::function<void(Engine&, ScriptHarness&)>& prepare = nullptr) {
        EngineConfig cfg;
        cfg.prefsPath = prefs;
        cfg.fixedFps = 50;  // 0.02 s frames keep the arithmetic exact
        cfg.dataDir = dir.string();
        Engine engine(cfg);
        engine.log().setEcho(false);
        // Shared ownership lets the callback below keep the loader alive for as long as the scene
        // manager holds that callback.
        auto loader = std::make_shared<SceneLoader>(engine, dir.string());
        engine.scenes().setLoader([loader](Scene& s) {
            LoadReport r;
            return loader->loadScene(s, r);
        });
        // EXPECT rather than ASSERT, since googletest's ASSERT macros return without a value and
        // can't be used in a function that returns a Result.
        EXPECT_TRUE(engine.scenes().loadNow("Tiny"));
        std::ostringstream out;
        ScriptHarness harness(engine, out);
        // Starts from no hooks at all, so commands that need a UI or renderer fail in a
        // predictable way. It must come before `prepare`, or it would wipe the hooks a test
        // installs there.
        harness.setHooks({});
        if (prepare) prepare(engine, harness);
        const int code = harness.run(script);
        // Last chance to look at live objects: the engine is destroyed when run() returns, so the
        // callback has to copy what it needs and must not keep pointers.
        if (inspect) inspect(engine);
        return {code, out.str()};
    }

    // Set it before calling run(). It stays in place for later runs within the same test, while a
    // new test starts with an empty one because googletest builds a new fixture.
    std::function<void(Engine&)> inspect;
    fs::path dir;
};

TEST_F(HarnessFixture, ExitCodesFollowTheOutcome) {
    struct Case {
        const char* script;
        int code;
        const char* summary;
    };
    // A failed expectation lets the script go on, so the 1-passed, 1-failed case still reaches its
    // second line. An unknown command or object ends the run with 2, and the third line of that
    // script is never counted as a failure.
    const std::vector<Case> cases = {
        {"", 0, "[script] 0 passed, 0 failed"},
        {"# only a comment\n\n   \n", 0, "[script] 0 passed, 0 failed"},
        {"expect First.HarnessProbe.speed == 2\nexpect First.active == true", 0, "[script] 2 passed, 0 failed"},
        {"expect First.HarnessProbe.speed == 3\nexpect First.active == true", 1, "[script] 1 passed, 1 failed"},
        // A script error stops the run; what passed before still counts.
        {"expect First.active == true\nget Nobody.active\nexpect First.active == false", 2,
         "[script] 1 passed, 0 failed"},
        {"teleprot First 1 2 3", 2, "[script] 0 passed, 0 failed"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.script);
        EXPECT_EQ(r.code, c.code) << c.script << "\n" << r.out;
        // The added newline makes the match cover the end of the summary, so "0 failed" can't
        // match a longer line.
        EXPECT_TRUE(r.has(std::string(c.summary) + "\n")) << c.script << "\n" << r.out;
    }
}

TEST_F(HarnessFixture, ScriptErrorsNameTheLineAndTheThing) {
    // Each message is a fragment searched for in the output, so long ones are cut short. Blank
    // lines count in the numbering, as the third-line case shows. The numeric cases sit just past
    // a limit: 1e39 exceeds the largest float (about 3.4e38), and 2147483648 is one more than a
    // signed 32-bit integer holds. Class indexes start at 0, so with three probes #2 is the last
    // and #3 is out of range.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"frames 1\nfrobnicate 3", "[script] line 2: unknown command 'frobnicate'"},
        {"\n\nget Nobody.active", "[script] line 3: no object 'Nobody'"},
        {"get First.HarnessProbe.sped", "[script] line 1: HarnessProbe has no field 'sped'"},
        {"get First.Nonexistent.speed", "[script] line 1: unknown component class 'Nonexistent'"},
        {"get Player.HarnessProbe.speed", "[script] line 1: object 'Player' has no HarnessProbe"},
        {"get audio.loudness", "[script] line 1: unknown name 'audio.loudness'"},
        {"call First.HarnessProbe.explode", "[script] line 1: HarnessProbe has no operation 'explode'"},
        {"call First.HarnessProbe.add", "[script] line 1: 'First.HarnessProbe.add' needs an argument"},
        {"call First.HarnessProbe.bump 3", "[script] line 1: 'First.HarnessProbe.bump' takes no argument"},
        {"set time.time 5", "[script] line 1: 'time.time' is read-only"},
        {"set First.HarnessProbe.speed fast", "[script] line 1: cannot set 'First.HarnessProbe.speed'"},
        {"set First.HarnessProbe.buddy Nobody", "[script] line 1: cannot set 'First.HarnessProbe.buddy'"},
        {"expect First.active =< true", "[script] line 1: 'expect': unknown operator '=<'"},
        {"wait -1", "[script] line 1: 'wait' needs seconds"},
        {"frames many", "[script] line 1: 'frames' needs a count"},
        {"touch sideways 1 2 3", "[script] line 1: 'touch' needs down, move or up"},
        {"get \"Main Camera.position", "[script] line 1: unclosed quote"},
        {"get @Ghost", "[script] line 1: unknown class 'Ghost'"},
        {"get @HarnessProbe#3.name", "[script] line 1: no object carries a HarnessProbe (wanted #3, found 3)"},
        {"get @HarnessProbe#x.name", "[script] line 1: bad index"},
        {"get First", "[script] line 1: 'First' names an object, not a value"},
        {"load Nowhere", "[script] line 1: scene 'Nowhere' could not be loaded"},
        {"load ../../etc/Tiny", "[script] line 1: 'load' needs a scene name, not a path"},
        {"frames 1\nkey Esc", "[script] line 2: unknown key 'Esc' (keys: A..Z, 0..9, F1..F12, Escape,"},
        {"key down Bogus", "[script] line 1: unknown key 'Bogus'"},
        {"key up f1", "[script] line 1: unknown key 'f1'"},
        {"screenshot shot.jpg", "[script] line 1: 'screenshot' writes PNG files: name it FILE.png, got 'shot.jpg'"},
        {"screenshot png", "[script] line 1: 'screenshot' writes PNG files"},
        {"tap 1e39 0", "[script] line 1: 'tap' needs a screen point X Y"},
        {"teleport First 0 1e39 0", "[script] line 1: 'teleport' needs OBJ X Y Z"},
        {"set prefs.SensSlideData 18446744073709551615",
         "[script] line 1: cannot set 'prefs.SensSlideData' to 18446744073709551615: settings hold integers"},
        {"set prefs.SensSlideData 2147483648", "[script] line 1: cannot set 'prefs.SensSlideData'"},
        {"get Third.position.q", "[script] line 1: 'Third.position.q': position has no part 'q' (vectors have .x, .y and .z)"},
        {"get Third.HarnessProbe.label.x", "[script] line 1: 'Third.HarnessProbe.label.x': \"idle\" has no .x"},
        {"set Third.euler.w 3", "[script] line 1: 'Third.euler.w': [0, 0, 0] has no .w"},
    };
    for (const auto& [script, message] : cases) {
        const Result r = run(script);
        EXPECT_EQ(r.code, 2) << script << "\n" << r.out;
        EXPECT_TRUE(r.has(message)) << script << "\nwanted: " << message << "\ngot: " << r.out;
    }
}

// What a failed expectation prints, typed back into the script, passes: floats print in the shortest
// form that reads back as the same float, and compare as floats.
TEST_F(HarnessFixture, VectorsCompareAsTheyPrintAndByComponent) {
    // The near misses are chosen by float spacing. Between 1 and 2 floats lie about 1.2e-7 apart,
    // so 1.0999999 is the float just below 1.1 and the `>` must hold. Near 52 the step is about
    // 3.8e-6, so -52.30001 is a different float from -52.3. The closing frame check shows that
    // get, set and expect run no frames.
    const Result r = run(R"(
set First.HarnessProbe.target 0.1 1.6 -52.3
get First.HarnessProbe.target
expect First.HarnessProbe.target == [0.1, 1.6, -52.3]
expect First.HarnessProbe.target != [0.1, 1.6, -52.30001]
expect First.HarnessProbe.target <= [0.1, 1.6, -52.3]
get First.HarnessProbe.target.y
expect First.HarnessProbe.target.z == -52.3
set First.HarnessProbe.speed 1.1
expect First.HarnessProbe.speed == 1.1
expect First.HarnessProbe.speed > 1.0999999
set Third.position.y 5
expect Third.position == [1, 5, 3]
set Third.HarnessProbe.target.x 0.25
expect Third.HarnessProbe.target == [0.25, 0, 0]
expect time.frame == 0
)");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(r.has("[script] t=0.000 First.HarnessProbe.target = [0.1, 1.6, -52.3]\n")) << r.out;
    EXPECT_TRUE(r.has("[script] t=0.000 First.HarnessProbe.target.y = 1.6\n")) << r.out;
    EXPECT_TRUE(r.has("9 passed, 0 failed")) << r.out;
    // A difference below the old six digits shows in the printed value.
    const Result off = run("set First.HarnessProbe.speed 2.0000002\nexpect First.HarnessProbe.speed == 2");
    EXPECT_EQ(off.code, 1) << off.out;
    EXPECT_TRUE(off.has("expected First.HarnessProbe.speed == 2, got 2.0000002")) << off.out;
}

TEST(ScriptOutput, BytesThatAreNoTextAreEscaped) {
    // The two- and three-byte sequences are valid UTF-8 and pass through unchanged, as do the
    // plain double quotes.
    EXPECT_EQ(escapeForOutput("plain \"text\" \xc3\xa9 \xe2\x82\xac"), "plain \"text\" \xc3\xa9 \xe2\x82\xac");
    // The explicit length of 7 is needed because the text holds a zero byte, where the plain
    // string constructor would stop after "a".
    EXPECT_EQ(escapeForOutput(std::string("a\0b\x01\x7f\tc", 7)), "a\\x00b\\x01\\x7f\\x09c");
    EXPECT_EQ(escapeForOutput("\xff\xc3"), "\\xff\\xc3");           // no UTF-8: a stray and a cut-off lead byte
    EXPECT_EQ(escapeForOutput("\xc0\xaf"), "\\xc0\\xaf");           // overlong "/"
    EXPECT_EQ(escapeForOutput("\xed\xa0\x80"), "\\xed\\xa0\\x80");  // a surrogate
}

TEST_F(HarnessFixture, BinaryLinesAreReportedEscaped) {
    // Length 16 is 9 bytes for the first line with its newline, 4 binary bytes and the 3 letters
    // of "zap". Without it the string would end at the zero byte.
    const Result r = run(std::string("frames 1\n\x01\x02\xfe\x00zap", 16));
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_TRUE(r.has("[script] line 2: unknown command '\\x01\\x02\\xfe\\x00zap'")) << r.out;
    // Where char is signed, a raw byte of 0x80 or more is negative and fails the lower bound, so
    // this catches unescaped high bytes as well as control characters.
    for (char c : r.out) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
}

TEST_F(HarnessFixture, GetPrintsGameTimeNameAndValue) {
    // Five frames of 0.02 s give the t=0.100 prefix, and `updates` reads 5 because the first frame
    // already calls update(). The get lines all print the same time since they don't advance the
    // game.
    const Result r = run("frames 5\nget Third.position\nget First.HarnessProbe.label\nget Third.HarnessProbe.buddy\n"
                         "get First.HarnessProbe.flag\nget Third.HarnessProbe.updates");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(r.has("[script] t=0.100 Third.position = [1, 2, 3]\n")) << r.out;
    EXPECT_TRUE(r.has("[script] t=0.100 First.HarnessProbe.label = \"idle\"\n")) << r.out;
    EXPECT_TRUE(r.has("[script] t=0.100 Third.HarnessProbe.buddy = \"First\"\n")) << r.out;
    EXPECT_TRUE(r.has("[script] t=0.100 First.HarnessProbe.flag = false\n")) << r.out;
    EXPECT_TRUE(r.has("[script] t=0.100 Third.HarnessProbe.updates = 5\n")) << r.out;
}

TEST_F(HarnessFixture, SetThenExpectEveryKindOfField) {
    // Later lines build on earlier ones, so their order matters: `count` is set to 7 and bumped to
    // 8, and `speed` goes from 2.5 to 3 by adding 0.5. The calls come after `enabled` was set to
    // false, which shows that operations still work on a disabled component. Third's world and
    // local positions agree because its parents are given no position of their own.
    const Result r = run(R"(
set First.HarnessProbe.speed 2.5
expect First.HarnessProbe.speed ~= 2.5
expect First.HarnessProbe.speed > 2.4999
expect First.HarnessProbe.speed <= 2.5
set First.HarnessProbe.count 7
expect First.HarnessProbe.count == 7
set First.HarnessProbe.flag true
expect First.HarnessProbe.flag == true
expect First.HarnessProbe.flag != false
set First.HarnessProbe.label "two words"
expect First.HarnessProbe.label == "two words"
set First.HarnessProbe.target 1 2.5 -3
expect First.HarnessProbe.target ~= [1, 2.5, -3]
expect First.HarnessProbe.target != [1, 2.5, 3]
set First.HarnessProbe.buddy House/Room/Third
expect First.HarnessProbe.buddy == "House/Room/Third"
set First.HarnessProbe.buddy null
expect First.HarnessProbe.buddy == null
set Sleeper.active true
expect Sleeper.active == true
set Sleeper.tag Finish
expect Sleeper.tag == Finish
set First.HarnessProbe.enabled false
expect First.HarnessProbe.enabled == false
set Third.position [7, 8, 9]
expect Third.position ~= [7, 8, 9]
expect Third.localPosition ~= [7, 8, 9]
set Third.euler 0 90 0
expect Third.euler ~= [0, 90, 0]
call First.HarnessProbe.bump
call First.HarnessProbe.add 0.5
call First.HarnessProbe.rename hello there
expect First.HarnessProbe.count == 8
expect First.HarnessProbe.speed ~= 3
expect First.HarnessProbe.label == "hello there"
)");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(r.has("[script] 20 passed, 0 failed")) << r.out;
}

TEST_F(HarnessFixture, FailedExpectationsSayWhatWasExpectedAndGot) {
    const Result r = run("\nexpect First.HarnessProbe.speed ~= 2.01\nexpect Third.position == [1, 2]\n"
                         "expect First.HarnessProbe.label > \"zzz\"\nexpect First.active < true");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_TRUE(r.has("[script] FAIL line 2: expected First.HarnessProbe.speed ~= 2.01, got 2\n")) << r.out;
    EXPECT_TRUE(r.has("[script] FAIL line 3: expected Third.position == [1, 2], got [1, 2, 3] (lists differ in length"))
        << r.out;
    EXPECT_TRUE(r.has("[script] FAIL line 4: expected First.HarnessProbe.label > \"zzz\", got \"idle\"")) << r.out;
    EXPECT_TRUE(r.has("[script] FAIL line 5:")) << r.out;
    EXPECT_TRUE(r.has("[script] 0 passed, 4 failed")) << r.out;
}

TEST_F(HarnessFixture, DesignatorsFindObjectsByNamePathQuotesAndClass) {
    // Indexes follow the order of the objects in the scene file, and the inactive Sleeper takes
    // its place as #1. Quotes protect names with spaces and work for a single step of a path too,
    // as in Player/"Main Camera".
    const Result r = run(R"(
expect @HarnessProbe.name == First
expect @HarnessProbe#0.name == First
expect @HarnessProbe#1.name == Sleeper
expect @HarnessProbe#2.name == Third
expect House/Room/Third.HarnessProbe.buddy == First
expect "Lamp Post".position ~= [4, 5.5, 4]
expect Player/"Main Camera".position ~= [0, 1.5, 0]
expect Sleeper.HarnessProbe.speed == 1
)");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(r.has("8 passed, 0 failed")) << r.out;
}

TEST_F(HarnessFixture, KeptObjectsComeFirstInClassOrder) {
    const Result r = run("expect @HarnessProbe#0.name == Third\nexpect @HarnessProbe#1.name == First\n"
                         "expect Third.name == Third",
                         "", [](Engine& e, ScriptHarness&) {
                             SceneObject* third = e.scenes().findPath("House/Room/Third");
                             // Third is made a root before it is kept, so from here on its path is
                             // just "Third". The index check then expects it at #0, ahead of
                             // First, although it comes last in the scene file.
                             third->transform().setParent(nullptr);
                             e.scenes().keep(*third);
                         });
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(HarnessFixture, TimeScaleZeroStopsGameTimeButFramesGoOn) {
    // With the scale at 0, `wait 2` still runs 100 frames of 0.02 s, giving frame 110 while game
    // time stays at 0.2. The next 0.8 s brings the time to 1.0, just short of 0.02 + 1, so the
    // routine must still be pending; another 0.1 s passes that point.
    const Result r = run(R"(
frames 10
set time.timeScale 0
wait 2
expect time.time ~= 0.2
expect time.frame == 110
expect time.deltaTime == 0
expect First.HarnessProbe.routineDone == false
set time.timeScale 1
wait 0.8
expect time.time ~= 1.0
expect First.HarnessProbe.routineDone == false
wait 0.1
expect First.HarnessProbe.routineDone == true
)");
    // The routine began in the first frame (t=0.02); its wait of 1 s counts only unpaused time.
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(r.has("7 passed, 0 failed")) << r.out;
}

TEST_F(HarnessFixture, GlobalsRegisteredBySystemsReadAndWrite) {
    // The callbacks registered below capture this local by reference, which is why they have to be
    // removed again before the test returns.
    float knob = 0.25f;
    ScriptGlobals::add("test.knob", [&](Engine&) { return Json(knob); },
                       [&](Engine&, const Json& v) { knob = jsonToFloat(v); });
    // Registered without a setter, which makes the global read-only: the last script line must
    // fail and end the run with 2.
    ScriptGlobals::add("test.gauge", [](Engine&) { return Json(42); });
    const Result r = run("expect test.knob ~= 0.25\nset test.knob 0.75\nexpect test.knob ~= 0.75\n"
                         "expect test.gauge == 42\nset test.gauge 1");
    // The registry is static and outlives the engine of a run. Removing the entries before the
    // checks keeps them from leaking into later tests.
    ScriptGlobals::remove("test.knob");
    ScriptGlobals::remove("test.gauge");
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_FLOAT_EQ(knob, 0.75f);
    EXPECT_TRUE(r.has("3 passed, 0 failed")) << r.out;
    EXPECT_TRUE(r.has("line 5: 'test.gauge' is read-only")) << r.out;
    EXPECT_EQ(run("get test.knob").code, 2);  // gone again
}

TEST_F(HarnessFixture, SceneNameAndTimeScaleGlobals) {
    // The negative scale is refused as a script error rather than clamped, so the run ends with 2
    // although both expectations before it passed.
    const Result r = run("expect scene.name == Tiny\nset time.timeScale 0.5\nexpect time.timeScale == 0.5\n"
                         "set time.timeScale -1");
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_TRUE(r.has("2 passed")) << r.out;
    EXPECT_TRUE(r.has("line 4: cannot set 'time.timeScale'")) << r.out;
}

TEST_F(HarnessFixture, SettingsWrittenInOneRunAreReadInTheNext) {
    // The file lies in the test's own folder, so it survives between the runs here and goes away
    // in TearDown.
    const std::string prefs = (dir / "prefs.json").string();
    const Result first = run("expect prefs.SensSlideData == 0\nset prefs.SensSlideData 150\nset prefs.musicStatus 1",
                             prefs);
    EXPECT_EQ(first.code, 0) << first.out;
    // A new engine reads these values, so they can only have come through the file. A setting that
    // was never written, such as GDPRoption here, reads as 0.
    const Result second = run("expect prefs.SensSlideData == 150\nexpect prefs.musicStatus == 1\n"
                              "expect prefs.GDPRoption == 0",
                              prefs);
    EXPECT_EQ(second.code, 0) << second.out;
    EXPECT_TRUE(second.has("3 passed, 0 failed")) << second.out;
    // Settings hold integers only.
    const Result bad = run("set prefs.SensSlideData 150.9", prefs);
    EXPECT_EQ(bad.code, 2) << bad.out;
}

TEST_F(HarnessFixture, TapBeginsInOneFrameAndEndsInTheNext) {
    std::vector<std::string> log;
    // Copies the log while the engine is alive; the probe is gone by the time the checks below
    // run.
    inspect = [&](Engine& e) { log = e.scenes().find("First")->getComponent<HarnessProbe>()->touchLog; };
    // The two frames put the tap's start in frame 3. The frames after it would reveal a touch that
    // lingers, as the log must hold exactly two entries.
    const Result r = run("frames 2\ntap 100 200\nframes 2");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(log, (std::vector<std::string>{"Began@3", "Ended@4"}));
}

TEST_F(HarnessFixture, TouchAndKeyCommandsDriveInput) {
    std::vector<std::string> log;
    bool escape = false;
    inspect = [&](Engine& e) {
        auto* p = e.scenes().find("First")->getComponent<HarnessProbe>();
        log = p->touchLog;
        escape = p->sawKeyDown;
    };
    // A touch command runs no frame itself, so the following `frames 1` delivers it: down after
    // frame 1 is seen as Began in frame 2. No frames command follows `key Escape`, so the harness
    // has to run a frame for the key, or update() would never see it.
    const Result r = run("frames 1\ntouch down 3 10 10\nframes 1\ntouch move 3 20 10\nframes 1\n"
                         "touch up 3 20 10\nframes 2\nkey Escape");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(log, (std::vector<std::string>{"Began@2", "Moved@3", "Ended@4"}));
    EXPECT_TRUE(escape);
}

TEST_F(HarnessFixture, CommandsNeedingUiOrRendererSayTheyAreNotAvailable) {
    // All of these depend on a hook, and run() installs none. Teleport is missing from the list
    // because it moves the object without one.
    for (const char* script : {"press First", "stick 0 1", "stick release", "look 1 0", "look release",
                               "tap-object First", "screenshot a.png", "face First"}) {
        const Result r = run(std::string("frames 1\n") + script);
        EXPECT_EQ(r.code, 2) << script;
        // Takes the text up to the first space, as the message quotes just the command: "stick 0
        // 1" gives "stick".
        const std::string cmd = std::string(script).substr(0, std::string(script).find(' '));
        EXPECT_TRUE(r.has("[script] line 2: '" + cmd + "' is not available yet")) << r.out;
    }
}

TEST_F(HarnessFixture, InstalledHooksReceiveTheirArguments) {
    std::vector<std::string> calls;
    const Result r = run("press \"Lamp Post\"\nstick 0.5 -1\nstick release\nlook 1 0.25\nlook release\n"
                         "tap-object Third\nscreenshot out.png\nteleport First 1 2 3\nexpect First.position ~= [1, 2, 3]",
                         "", [&](Engine&, ScriptHarness& h) {
                             // Each hook records its call as text, so one list checks both the
                             // arguments and the order in which the script lines were carried out.
                             PlatformHooks k;
                             k.press = [&](Engine&, SceneObject& o, std::string&) {
                                 calls.push_back("press " + o.name());
                                 return true;
                             };
                             k.stick = [&](Engine&, Vector2 v) { calls.push_back("stick " + toString(v)); };
                             k.stickRelease = [&](Engine&) { calls.push_back("stick release"); };
                             k.look = [&](Engine&, Vector2 v) { calls.push_back("look " + toString(v)); };
                             k.lookRelease = [&](Engine&) { calls.push_back("look release"); };
                             // `tap-object` asks this hook where the object is on the screen and
                             // then taps there, so the log shows "point Third" and no entry for
                             // the tap itself.
                             k.screenPoint = [&](Engine&, SceneObject& o) -> std::optional<Vector2> {
                                 calls.push_back("point " + o.name());
                                 return Vector2(5, 6);
                             };
                             k.screenshot = [&](Engine&, const std::string& f, std::string&) {
                                 calls.push_back("shot " + f);
                                 return true;
                             };
                             // Told about the move in addition to it: the script's own check on
                             // First.position confirms that the harness has placed the object.
                             k.teleported = [&](Engine&, SceneObject& o, const Vector3& p) {
                                 calls.push_back("teleported " + o.name() + " " + toString(p));
                             };
                             h.setHooks(k);
                         });
    EXPECT_EQ(r.code, 0) << r.out;
    // ASSERT ends the test here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0], "press Lamp Post");
    EXPECT_EQ(calls[1], "stick " + toString(Vector2(0.5f, -1)));
    EXPECT_EQ(calls[2], "stick release");
    EXPECT_EQ(calls[3], "look " + toString(Vector2(1, 0.25f)));
    EXPECT_EQ(calls[4], "look release");
    EXPECT_EQ(calls[5], "point Third");
    EXPECT_EQ(calls[6], "shot out.png");
    EXPECT_EQ(calls[7], "teleported First " + toString(Vector3(1, 2, 3)));
}

TEST_F(HarnessFixture, FaceTurnsBodyByYawAndHeadByPitchTowardTheTarget) {
    Vector3 bodyForward{0}, headForward{0}, toTarget{0};
    // Start values that no expected angle comes near, so a hook that is never called fails the
    // checks.
    float hookYaw = -1, hookPitch = -1;
    inspect = [&](Engine& e) {
        SceneObject* player = e.scenes().find("Player");
        SceneObject* head = e.scenes().find("Main Camera");
        bodyForward = player->transform().forward();
        headForward = head->transform().forward();
        toTarget = normalizedOrZero(e.scenes().find("Lamp Post")->transform().position() - head->transform().position());
    };
    // The head is at (0, 1.5, 0) and the lamp at (4, 5.5, 4), an offset of (4, 4, 4). Yaw is
    // atan2(4, 4) = 45 degrees, which the body takes. Pitch is atan(4 / 5.657) = 35.264 degrees
    // upward, reported as 360 - 35.264 = 324.736.
    const Result r = run("face \"Lamp Post\"\nexpect Player.euler ~= [0, 45, 0]", "", [&](Engine&, ScriptHarness& h) {
        PlatformHooks k;
        k.player = "Player";
        k.playerHead = "Main Camera";
        k.faced = [&](Engine&, float yaw, float pitch) {
            hookYaw = yaw;
            hookPitch = pitch;
        };
        h.setHooks(k);
    });
    EXPECT_EQ(r.code, 0) << r.out;
    // The lamp is up and to the right: the body stays level, the head looks up (pitch above 270).
    EXPECT_NEAR(bodyForward.y, 0, 1e-5);
    // Both vectors have unit length, so the dot product is the cosine of the angle between them;
    // above 0.9999 means less than about 0.8 degrees off.
    EXPECT_GT(glm::dot(headForward, toTarget), 0.9999f);
    EXPECT_NEAR(hookYaw, 45, 1e-3);
    EXPECT_NEAR(hookPitch, 360 - 35.26439f, 1e-2);
}

TEST_F(HarnessFixture, LoadSwitchesSceneAndObjectsOfTheOldOneAreGone) {
    writeFile("Other.json", R"({"objects": [{"name": "Elsewhere"}]})");
    // The last line has to fail: a name from the old scene must no longer resolve after the load.
    // It comes last because the error ends the script.
    const Result r = run("load Other\nexpect scene.name == Other\nexpect Elsewhere.active == true\nget First.active");
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_TRUE(r.has("2 passed")) << r.out;
    EXPECT_TRUE(r.has("line 4: no object 'First'")) << r.out;
}

TEST_F(HarnessFixture, UnreadableScriptFileIsAScriptError) {
    EngineConfig cfg;
    Engine engine(cfg);
    engine.log().setEcho(false);
    std::ostringstream out;
    ScriptHarness h(engine, out);
    // No scene is loaded here, as the file has to be found unreadable before any command could
    // run. The result is 2, like any other script error, with the reason in the output.
    EXPECT_EQ(h.runFile((dir / "missing.script").string()), 2);
    EXPECT_NE(out.str().find("[script] cannot read script file"), std::string::npos) << out.str();
}

// Scripts come from files, pipes (--script /dev/stdin, --script <(...)) and terminals; a folder or a
// source without end (/dev/zero) is an error, not an empty script.
TEST_F(HarnessFixture, ScriptSourcesAreReadOnceWhateverTheyAre) {
    writeFile("ok.script", "frames 1\nexpect time.frame == 1\n");
    const ScriptSource file = readScriptSource((dir / "ok.script").string());
    EXPECT_TRUE(file.ok()) << file.error;
    EXPECT_EQ(file.text, "frames 1\nexpect time.frame == 1\n");

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = "frames 2\nexpect time.frame == 3\n";
    // The text is small enough to wait in the pipe's buffer, so one thread can write first and
    // read later. The write end must be closed before reading, or the reader would never see the
    // end of the data and would wait forever.
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    const ScriptSource piped = readScriptSource("/dev/fd/" + std::to_string(fds[0]));
    ::close(fds[0]);
    EXPECT_TRUE(piped.ok()) << piped.error;
    EXPECT_EQ(piped.text, text);
    // The piped script is meant to fail: after two frames the counter is 2, not 3, so the exit
    // code must be 1. Code 0 would suggest that the text had been lost on the way.
    const Result r = run(piped.text);
    EXPECT_EQ(r.code, 1) << "a failing script from a pipe fails: " << r.out;

    // /dev/zero never ends, so the reader has to give up at its size limit instead of waiting for
    // the end of the file.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {dir.string(), "it is a folder"},
        {"/dev/zero", "larger than 4 MiB"},
        {(dir / "missing.script").string(), "No such file"},
    };
    for (const auto& [path, why] : bad) {
        const ScriptSource s = readScriptSource(path);
        EXPECT_FALSE(s.ok()) << path;
        EXPECT_TRUE(s.text.empty());
        EXPECT_NE(s.error.find("cannot read script file '" + path + "': " + why), std::string::npos) << s.error;
    }
    // Only the command word counts, after any indentation. The word in a comment or as the
    // argument of `get` must not be taken for a screenshot command.
    EXPECT_TRUE(scriptTakesScreenshots("frames 1\n  screenshot a.png # here\n"));
    EXPECT_FALSE(scriptTakesScreenshots("# screenshot a.png\nget screenshot.x\n"));
}

TEST(ScriptValues, WrittenValuesParseAsJsonVectorsOrWords) {
    // Text that is valid JSON is taken as such, after trimming. Otherwise a row of numbers becomes
    // an array, and anything else becomes a string, which is why bare words need no quotes.
    EXPECT_EQ(parseScriptValue("1.5"), Json(1.5));
    EXPECT_EQ(parseScriptValue(" true "), Json(true));
    EXPECT_EQ(parseScriptValue("[1, 2]"), Json::array({1, 2}));
    EXPECT_EQ(parseScriptValue("1 2 3"), Json::array({1.0, 2.0, 3.0}));
    EXPECT_EQ(parseScriptValue("\"a b\""), Json("a b"));
    EXPECT_EQ(parseScriptValue("Untagged"), Json("Untagged"));
    EXPECT_EQ(parseScriptValue("two words"), Json("two words"));
    EXPECT_EQ(formatScriptValue(Json(-0.0)), "0");
    // The float 0.1 widened to double is about 0.10000000149, yet it prints as "0.1", the shortest
    // text that reads back as the same float.
    EXPECT_EQ(formatScriptValue(Json(0.1f)), "0.1");
    EXPECT_EQ(formatScriptValue(Json::array({1.0, 2.5})), "[1, 2.5]");
}

// Random lines, from command words and designators mixed with junk: the parser answers, never crashes,
// and whatever it accepts runs on the tiny scene to a result of 0, 1 or 2.
TEST_F(HarnessFixture, RandomLinesNeverCrashTheParserOrTheRunner) {
    const std::vector<std::string> words = {
        "wait", "frames", "get", "set", "call", "expect", "tap", "tap-object", "touch", "down", "move", "up",
        "press", "stick", "look", "release", "key", "teleport", "face", "load", "screenshot", "First",
        "@HarnessProbe", "@HarnessProbe#2", "@#", "\"Lamp Post\"", "\"", "House/Room/Third", "//", ".",
        "First.HarnessProbe.speed", "First.HarnessProbe.bump", "First.active", "time.timeScale", "prefs.x",
        "prefs.", "==", "~=", "<", "0", "1", "-1", "0.01", "1e308", "nan", "[1,2,3]", "[", "{", "true", "#",
        "Tiny", "Escape", "\t", "\xc3\xa9", "\\"};
    // The fixed seed makes the sequence repeatable, so a line that fails once can be produced
    // again.
    std::mt19937 rng(4242);
    auto randomLine = [&] {
        std::string line;
        const int n = static_cast<int>(rng() % 6);
        for (int i = 0; i < n; ++i) {
            // About one piece in six is up to seven random bytes from 1 to 255. The space after a
            // piece is left out one time in five, which glues words together into malformed names.
            if (rng() % 6 == 0)
                for (int k = static_cast<int>(rng() % 8); k > 0; --k) line += static_cast<char>(1 + rng() % 255);
            else
                line += words[rng() % words.size()];
            line += rng() % 5 ? " " : "";
        }
        return line;
    };
    for (int i = 0; i < 5000; ++i) {
        const std::string text = randomLine() + "\n" + randomLine();
        const ScriptParse p = parseScript(text);
        if (!p.ok()) {
            // rfind with position 0 is a starts-with test: a rejected script must name its line at
            // the very start of the message.
            EXPECT_EQ(p.error.rfind("line ", 0), 0u) << p.error;
        }
    }
    // Accepted scripts, run for real, with waits kept short.
    int ran = 0;
    // Stops after 150 executed lines, and the limit of 20000 attempts ends the loop even if the
    // parser accepts almost nothing.
    for (int i = 0; i < 20000 && ran < 150; ++i) {
        const std::string line = randomLine();
        const ScriptParse p = parseScript(line);
        if (!p.ok() || p.commands.empty()) continue;
        const auto& c = p.commands[0];
        // The word list contains numbers like 1e308, with which a wait or a frame count would keep
        // the test going practically forever.
        if (c.name == "wait" || c.name == "frames") continue;
        if (c.name == "screenshot") continue;  // would need the render hook
        ++ran;
        const Result r = run(line);
        EXPECT_TRUE(r.code == 0 || r.code == 1 || r.code == 2) << line;
        // The summary must be printed even when the line ended in a script error.
        EXPECT_TRUE(r.has(" passed, ")) << line;
    }
    // Guards against a test that checks nothing: had the parser rejected nearly all lines, the
    // loop above would pass without running the engine.
    EXPECT_GT(ran, 20);
}

}  // namespace

namespace {

// A scene that fails to load leaves the running one as it was, and its half-built behaviours must not
// linger in the engine's lists (the next scene-loaded pass walks them).
TEST_F(HarnessFixture, FailedLoadKeepsTheCurrentSceneRunning) {
    // The buddy names no object in this scene, so its reference can't be resolved. The second
    // probe adds another behaviour that has to be discarded along with the first.
    writeFile("Broken.json", R"({"objects": [{"name": "Half", "components": [
        {"type": "HarnessProbe", "buddy": "Nowhere"}, {"type": "HarnessProbe"}]}]})");
    writeFile("Other.json", R"({"objects": [{"name": "Elsewhere", "components": [{"type": "HarnessProbe"}]}]})");
    // Starts as true so that the check below fails if `prepare` never gets to the load.
    bool failedLoad = true;
    const Result r = run("frames 2\nexpect scene.name == Tiny", "", [&](Engine& e, ScriptHarness&) {
        failedLoad = e.scenes().loadNow("Broken");
        // The frame and the pause notice go out to the behaviours while Tiny is still the current
        // scene, so a leftover from the failed load would be touched here. The two loads that
        // follow exercise the scene-loaded pass and end on Tiny, which the script then expects by
        // name.
        e.frame(0.02f);
        e.notifyPause(true);
        EXPECT_TRUE(e.scenes().loadNow("Other"));
        EXPECT_TRUE(e.scenes().loadNow("Tiny"));
    });
    EXPECT_FALSE(failedLoad);
    EXPECT_EQ(r.code, 0) << r.out;
}

}  // namespace
