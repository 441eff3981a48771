// Clip animation: play/stop/queue/cross-fade, wrap modes, clip events, tracks on children and on
// reflected fields, game time, and bad clip data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"

using namespace hex;

namespace {

// Listens to clip events and records when they arrived (game time).
class ClipListener : public Behaviour {
public:
    // Names of the handlers that ran, in the order they ran; tests compare this list to prove both
    // the order of events and that none fired twice.
    std::vector<std::string> heard;
    // Filled by note together with heard, so entry i here is the time of entry i there.
    std::vector<double> at;
    float lastArg = 0;
    std::vector<std::string>* sink = nullptr;  // outlives the listener when its object is destroyed
    // The handlers are plain methods; a clip event names one of them by the text given in reflect,
    // so a handler left out there would be an unknown operation to the clip.
    void step() { note("step"); }
    void hit() { note("hit"); }
    void withArg(float v) {
        lastArg = v;
        note("withArg");
    }
    // Ends playback from inside the event that playback is delivering, which is the case where the
    // animation's own list of playing clips changes while it is being walked.
    void stopAll() {
        note("stopAll");
        if (auto* a = getComponent<Animation>()) a->stop();
    }
    void switchOff() {
        note("switchOff");
        object().setActive(false);
    }
    // The name is noted before the destroy call, because note writes to this listener's own lists
    // and reads the engine through it.
    void goAway() {
        note("goAway");
        scene().destroy(object());
    }
    // Copies the name to the sink as well, so a test can still count calls after this listener has
    // gone with its object.
    void note(const char* what) {
        heard.push_back(what);
        if (sink) sink->push_back(what);
        at.push_back(engine().time().time);
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
    // The text on the left is what clip JSON must use as "function". Only withArg takes a
    // parameter, so an event naming it has to carry an "arg"; one of the bad-clip cases leaves it
    // out.
    static void reflect(TypeBuilder<ClipListener>& t) {
        t.op("step", &ClipListener::step)
            .op("hit", &ClipListener::hit)
            .op("withArg", &ClipListener::withArg)
            .op("stopAll", &ClipListener::stopAll)
            .op("switchOff", &ClipListener::switchOff)
            .op("goAway", &ClipListener::goAway);
    }
};
// Registration also makes the type known by name, which the scene file test relies on when it
// lists a component of type "ClipListener".
HEX_REGISTER(ClipListener, Behaviour)

// Stands in for lights, renderers and cameras: reflected float, Color and Vector fields.
class Glow : public Component {
public:
    float intensity = 1;
    Color color{1, 1, 1, 1};
    Vector3 offset{0};
    // An int on purpose: it is a real field that tracks cannot drive, used by the case that
    // expects the "is a int" message.
    int count = 0;
    // A track property such as "Glow.offset.y" starts with the registered type name and then a
    // name given here, so renaming either side breaks the clips below.
    static void reflect(TypeBuilder<Glow>& t) {
        t.field("intensity", &Glow::intensity)
            .field("color", &Glow::color)
            .field("offset", &Glow::offset)
            .field("count", &Glow::count);
    }
};
HEX_REGISTER(Glow, Component)

constexpr float kFrame = 1.0f / 60;

// Googletest builds a fresh fixture for each test, so every case has its own engine, its own scene
// and a problem count of its own. That is what allows the tests to compare log().problems() with
// exact numbers.
class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // One file per process: ctest runs the cases side by side.
        logPath = ::testing::TempDir() + "anim_test_log_" + std::to_string(::getpid()) + ".txt";
        // Echo is off because many cases cause log lines deliberately; the lines still go to the
        // file opened next, where logText reads them.
        engine.log().setEcho(false);
        engine.log().openFile(logPath);
        engine.addSystem(std::make_unique<AnimationSystem>(engine));
        // The loader reports success without creating anything, so each test starts from an empty
        // scene and builds just the objects it needs.
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Scen");
        engine.time().maximumDeltaTime = 100;  // let a test take one huge step
    }
    void TearDown() override { std::remove(logPath.c_str()); }

    Scene& scene() { return engine.scenes().current(); }

    // An object carrying an Animation whose clips are read from JSON the way scene files are.
    Animation& animated(const std::string& clipsJson, SceneObject* on = nullptr) {
        // Without a given object each call creates another one named Door, so two calls give two
        // independent animations. With one, an Animation already on it is reused and its clip list
        // is set anew, which the replacement test uses while a clip is playing.
        SceneObject& o = on ? *on : scene().createObject("Door");
        auto* a = o.getComponent<Animation>();
        if (!a) a = o.addComponent<Animation>();
        setField(*a, "clips", Json::parse(clipsJson));
        return *a;
    }
    // Goes through the reflected field rather than assigning the member, so the JSON is parsed and
    // checked by the same code that reads a component's fields. There is no check for an unknown
    // field name here; the callers pass "clips".
    void setField(Component& c, const char* name, const Json& v) {
        FieldContext ctx{&engine, nullptr, nullptr};
        c.type().field(name)->set(c, v, ctx);
    }
    // Rounds to the nearest whole number of frames, so 0.1 s at 60 frames a second is 6 even if
    // the division lands just under it. With large steps the time covered differs from the time
    // asked: run(2, 1.5f) gives 2 / 1.5 + 0.5 = 1.83, hence one frame of 1.5 s.
    void run(float seconds, float step = kFrame) {
        const int n = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < n; ++i) engine.frame(step);
    }
    // Reads the whole file from its start while the engine still has it open, so it depends on
    // each line having reached the file by the time a test looks.
    std::string logText() const {
        std::ifstream in(logPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Engine engine;
    std::string logPath;
};

// x goes 0 -> 10 over one second; "step" at 0.5 s.
const char* kSlide = R"([{"name": "slide", "length": 1, "wrap": "once",
    "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}],
    "events": [{"time": 0.5, "function": "step"}]}])";

// ---- once clips ---------------------------------------------------------------------------------------

struct StepCase {
    // Becomes the last part of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* label;
    float step;
};
// One clip and one set of expectations run at several frame steps, so the result may not depend on
// how finely time is cut.
class OnceClip : public AnimFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(OnceClip, PlaysUntilItsEndHoldsTheLastPoseAndFiresItsEventOncePerPass) {
    Animation& a = animated(kSlide);
    auto* ears = a.object().addComponent<ClipListener>();
    const float dt = GetParam().step;

    // In this clip x is ten times the clip time, so positions in the checks can be read directly
    // as times: x = 5 is 0.5 s.
    ASSERT_TRUE(a.play("slide"));
    EXPECT_TRUE(a.isPlaying("slide"));
    double played = 0;
    // The bound of 5 s turns a clip that never ends into a failed check instead of a test that
    // hangs.
    while (a.isPlaying("slide") && played < 5) {
        engine.frame(dt);
        played += dt;
        // The small margin absorbs rounding from adding up sixty steps; without it the last frame
        // before the end could be judged as stopping early.
        if (played < 1 - 1e-4) {
            EXPECT_TRUE(a.isPlaying("slide")) << "stopped early at " << played;
        }
    }
    EXPECT_FALSE(a.isPlaying());
    // The end is only noticed on a frame, so it may come up to one step late: a single step of 1.5
    // s ends the clip with played at 1.5, half a second past its length.
    EXPECT_NEAR(played, 1.0, dt + 1e-4);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);
    EXPECT_EQ(ears->count("step"), 1);

    run(1, dt);  // stopped: nothing more
    EXPECT_EQ(ears->count("step"), 1);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);

    // A second pass starts over and fires again.
    a.play("slide");
    // The step is capped at 0.1 s so that the coarse cases also stop early in the second pass.
    // With the full 1.5 s step the clip would already be over and x would be 10, not below 5.
    run(0.1f, dt < 0.1f ? dt : 0.1f);
    EXPECT_LT(a.transform().localPosition().x, 5.0f);
    run(2, dt);
    EXPECT_EQ(ears->count("step"), 2);
}

// The three steps reach the end in 60 frames, in 4 frames, and in one frame that passes both the
// event at 0.5 and the end at 1.
INSTANTIATE_TEST_SUITE_P(Steps, OnceClip,
                         ::testing::Values(StepCase{"frame", kFrame}, StepCase{"quarter", 0.25f},
                                           StepCase{"pastTheEnd", 1.5f}),
                         [](const auto& info) { return std::string(info.param.label); });

// The clip gives no wrap and is run for 1.5 s in all, yet each event is expected once, so the
// default must end the clip rather than loop it. The two events sit on the exact edges of the
// clip, 0 and 1, where a comparison that leaves out an edge would lose one.
TEST_F(AnimFixture, PlayingAClipThatPlaysKeepsItsTimeAndAnEventAtTheVeryEndFires) {
    Animation& a = animated(R"([{"name": "open", "length": 1,
        "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}],
        "events": [{"time": 0, "function": "step"}, {"time": 1, "function": "hit"}]}])");
    auto* ears = a.object().addComponent<ClipListener>();
    a.play("open");
    run(0.5f);
    a.play("open");  // the head bob is asked for every step; it must not restart
    // After 30 frames the time is about 0.5; had the second play restarted the clip it would be 0.
    // The tolerance is a little over one frame.
    EXPECT_NEAR(a.state("open")->time(), 0.5f, 0.02f);
    run(1);
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"step", "hit"}));
}

// ---- loops and ping-pong ------------------------------------------------------------------------------

struct LoopCase {
    const char* label;
    const char* wrap;
    // Seconds into the clip, not since play was called; in a loop it is met once in every pass.
    float eventTime;
    float step;
    // Number of calls to engine.frame, so the time covered is frames times step.
    int frames;
    int expected;
};
// The cases pair small steps with steps longer than the clip. Events skipped over by a long step
// have to be delivered once for each pass it covers, not once for each frame.
class LoopingClip : public AnimFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingClip, FiresOncePerPassWhateverTheFrameStep) {
    const LoopCase& c = GetParam();
    Json clip = Json::parse(R"({"name": "walk", "length": 1,
        "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]})");
    // Wrap and event time are filled in per case, then the clip is turned back into text so that
    // it takes the same parsing route as in the other tests.
    clip["wrap"] = c.wrap;
    clip["events"] = Json::array({{{"time", c.eventTime}, {"function", "step"}}});
    Animation& a = animated(Json::array({clip}).dump());
    auto* ears = a.object().addComponent<ClipListener>();
    a.play("walk");
    for (int i = 0; i < c.frames; ++i) engine.frame(c.step);
    EXPECT_EQ(ears->count("step"), c.expected);
    EXPECT_TRUE(a.isPlaying("walk"));
}

// With the event at 0.5, 68 steps of 0.05 reach 3.4 s and one step reaches 3.5 s; both meet it at
// 0.5, 1.5 and 2.5, so both expect 3. Two steps of 2.25 reach 4.5 s and add 3.5, which makes 4. An
// event lying exactly where the last step stops, at 3.5 or 4.5 here, is not counted yet. Ping-pong
// has a period of 2 s, out and back.
INSTANTIATE_TEST_SUITE_P(
    Passes, LoopingClip,
    ::testing::Values(
        // 3.5 s of a 1 s loop: passes start at 0, 1, 2, 3.
        LoopCase{"smallSteps", "loop", 0.5f, 0.05f, 68, 3}, LoopCase{"oneHugeStep", "loop", 0.5f, 3.5f, 1, 3},
        LoopCase{"stepsOverTwoLoops", "loop", 0.5f, 2.25f, 2, 4}, LoopCase{"atTheStart", "loop", 0.0f, 0.05f, 68, 4},
        LoopCase{"atTheStartHugeStep", "loop", 0.0f, 3.5f, 1, 4}, LoopCase{"atTheEnd", "loop", 1.0f, 0.3f, 10, 3},
        // Ping-pong crosses 0.25 going out and coming back: 0.25, 1.75, 2.25 within 2.5 s.
        LoopCase{"pingPong", "pingpong", 0.25f, 0.05f, 50, 3}, LoopCase{"pingPongHugeStep", "pingpong", 0.25f, 2.5f, 1, 3},
        // Its turning points are met once per turn: 1 and 3 within 3.5 s.
        LoopCase{"pingPongTurn", "pingpong", 1.0f, 0.1f, 35, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimFixture, LoopAndPingPongPoses) {
    Animation& a = animated(R"([
        {"name": "loop", "length": 1, "wrap": "loop",
         "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]},
        {"name": "pp", "length": 1, "wrap": "pingpong",
         "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]},
        {"name": "clamp", "length": 1, "wrap": "clampforever",
         "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]}])");
    a.play("loop");
    // 2.25 s into a 1 s loop leaves 0.25 s of the third pass, so x is 2.5.
    engine.frame(2.25f);
    EXPECT_NEAR(a.transform().localPosition().x, 2.5f, 1e-3);
    a.play("pp");
    // On the way back the clip time is 2 - 1.75 = 0.25, which gives the same x of 2.5. A plain
    // loop would give 7.5, so the two wraps cannot be confused.
    engine.frame(1.75f);
    EXPECT_NEAR(a.transform().localPosition().x, 2.5f, 1e-3);
    a.play("clamp");
    engine.frame(3.0f);
    // Unlike a once clip, this one still counts as playing 2 s after its end while it holds the
    // last key.
    EXPECT_TRUE(a.isPlaying("clamp"));
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);
}

// ---- cross-fade ---------------------------------------------------------------------------------------

const char* kTwoPoses = R"([
    {"name": "idle", "length": 1, "wrap": "loop", "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]]]}]},
    {"name": "walk", "length": 1, "wrap": "loop", "tracks": [{"property": "position", "keys": [[0, [10, 0, 0]]]}]}])";

TEST_F(AnimFixture, CrossFadeBlendsBothClipsAndEndsOnTheTarget) {
    Animation& a = animated(kTwoPoses);
    a.play("idle");
    run(0.1f);
    a.crossFade("walk", 1.0f);
    run(0.5f);
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"idle", "walk"}));
    // The clips hold x at 0 and at 10, so x is ten times the weight of walk. Halfway through a 1 s
    // fade that is 5; one frame moves it by about 0.17, and the tolerance allows nearly two
    // frames.
    EXPECT_NEAR(a.transform().localPosition().x, 5.0f, 0.3f);
    EXPECT_NEAR(a.state("walk")->weight + a.state("idle")->weight, 1.0f, 1e-4);
    run(0.6f);
    // The fade is over after 1.1 s, and the faded-out clip must leave the playing list, not linger
    // in it with weight 0.
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"walk"}));
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(a.state("walk")->weight, 1.0f);
}

TEST_F(AnimFixture, CrossFadeAskedForEveryFrameStillEndsInItsTime) {
    // The chaser asks for its walk in every update; the old clip must still stop.
    Animation& a = animated(kTwoPoses);
    a.play("idle");
    for (int i = 0; i < 40; ++i) {
        // 40 frames are about 0.67 s, longer than the 0.5 s fade. If each call started the fade
        // again, its end would keep moving away and idle would never stop.
        a.crossFade("walk", 0.5f);
        engine.frame(kFrame);
    }
    EXPECT_FALSE(a.isPlaying("idle"));
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);
}

TEST_F(AnimFixture, CrossFadeFromNothingFadesInFromThePoseItHas) {
    Animation& a = animated(kTwoPoses);
    a.crossFade("walk", 0.5f);
    run(0.25f);
    // No other clip is there to blend with, so the object's own position, x = 0, is the starting
    // side. The wide bounds only require a value between the two poses, ruling out a jump straight
    // to 10.
    const float half = a.transform().localPosition().x;
    EXPECT_GT(half, 0.5f);
    EXPECT_LT(half, 9.5f);
    run(0.3f);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 10.0f);
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"walk"}));
}

// ---- speed --------------------------------------------------------------------------------------------

TEST_F(AnimFixture, SpeedChangedMidPlayTakesEffectAtOnce) {
    Animation& a = animated(kSlide);
    a.play("slide");
    run(0.5f);
    EXPECT_NEAR(a.transform().localPosition().x, 5.0f, 1e-3);
    // Speed applies from the current time on: 0.5 s plus 0.1 s at double speed is 0.7 s, so x is
    // 7. Applying it to the whole time played would give 1.2 s, past the end.
    a.state("slide")->speed = 2;
    run(0.1f);
    EXPECT_NEAR(a.transform().localPosition().x, 7.0f, 1e-3);
    a.state("slide")->speed = 0;
    run(1);
    // A speed of 0 holds the clip without ending it, so a script can resume it by setting the
    // speed again.
    EXPECT_TRUE(a.isPlaying("slide"));
    EXPECT_NEAR(a.transform().localPosition().x, 7.0f, 1e-3);
    a.state("slide")->speed = -1;  // backwards, back through the event to the start
    // Added only now, so that the event's forward pass at 0.5 is not in the count; the single call
    // expected is the one met on the way back from 0.7 to 0.
    auto* ears = a.object().addComponent<ClipListener>();
    run(1);
    EXPECT_FALSE(a.isPlaying("slide"));
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0.0f);
    EXPECT_EQ(ears->count("step"), 1);
}

TEST_F(AnimFixture, StateTimeAndNormalizedTime) {
    Animation& a = animated(kSlide);
    a.play("slide");
    AnimationState* s = a.state("slide");
    s->setNormalizedTime(0.75f);
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
    // A frame is needed for the pose to be brought up to the new time. It is so short that x moves
    // by only 0.001, well inside the tolerance of 0.01.
    engine.frame(0.0001f);
    EXPECT_NEAR(a.transform().localPosition().x, 7.5f, 1e-2);
    // A lookup of an unknown name gives null, so callers that take names from data must check
    // before using the state.
    EXPECT_EQ(a.state("nope"), nullptr);
}

// ---- queue, stop, rewind ------------------------------------------------------------------------------

TEST_F(AnimFixture, QueuedClipPlaysWhenTheCurrentOneEnds) {
    Animation& a = animated(R"([
        {"name": "attack", "length": 0.5, "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [0.5, [1, 0, 0]]]}],
         "events": [{"time": 0.25, "function": "hit"}]},
        {"name": "idle", "length": 1, "wrap": "loop", "tracks": [{"property": "scale", "keys": [[0, [2, 2, 2]]]}]}])");
    auto* ears = a.object().addComponent<ClipListener>();
    a.crossFade("attack", 0.1f);
    // The clip queued is the one already playing. It must run a second time, whereas calling play
    // for a playing clip changes nothing.
    a.playQueued("attack");  // one more bite
    a.playQueued("idle");
    // The two attacks fill 0 to 0.5 and 0.5 to 1.0, with hits at 0.25 and 0.75. The checks at 0.3,
    // 0.8 and 1.1 s therefore fall in the first attack, the second attack and idle.
    run(0.3f);
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"attack"}));
    run(0.5f);
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"attack"}));
    EXPECT_EQ(ears->count("hit"), 2);
    run(0.3f);
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"idle"}));
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 2.0f);
}

TEST_F(AnimFixture, QueueStartsAtOnceWhenIdleAndPlayOrStopDropsIt) {
    Animation& a = animated(kTwoPoses);
    a.playQueued("walk");
    EXPECT_TRUE(a.isPlaying("walk"));
    // A queued clip starts when the current one ends, and a loop never does, so idle is still
    // waiting after 2 s.
    a.playQueued("idle");  // behind a loop: waits
    run(2);
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"walk"}));
    a.stop();
    // Frames run after the stop show that the waiting clip was dropped too; otherwise idle would
    // start here.
    run(0.1f);
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(AnimFixture, StopRewindsAndKeepsThePoseRewindRestartsEvents) {
    Animation& a = animated(kSlide);
    auto* ears = a.object().addComponent<ClipListener>();
    a.play("slide");
    run(0.6f);
    EXPECT_EQ(ears->count("step"), 1);
    // Rewinding keeps the clip playing but sends it back to 0, so the event at 0.5 lies ahead
    // again and fires a second time.
    a.rewind("slide");
    EXPECT_TRUE(a.isPlaying("slide"));
    run(0.6f);
    EXPECT_EQ(ears->count("step"), 2);
    const float x = a.transform().localPosition().x;
    a.stop("slide");
    EXPECT_FALSE(a.isPlaying("slide"));
    // The state's time goes back to 0 while the object stays where it was, near x = 6: stopping
    // does not apply the first key.
    EXPECT_FLOAT_EQ(a.state("slide")->time(), 0.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, x);
}

// ---- what tracks move ---------------------------------------------------------------------------------

TEST_F(AnimFixture, TrackOnAChildMovesTheChildByRotation) {
    SceneObject& safe = scene().createObject("Safe");
    SceneObject& hinge = scene().createObject("Hinge", &safe);
    SceneObject& leaf = scene().createObject("Leaf", &hinge);
    // Track paths start below the object that carries the Animation, so the leaf is "Hinge/Leaf"
    // and Safe itself is not named. The second track shows that parent and child can be driven by
    // one clip.
    Animation& a = animated(R"([{"name": "OpenSafe", "length": 1,
        "tracks": [{"path": "Hinge/Leaf", "property": "euler", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
                   {"path": "Hinge", "property": "position", "keys": [[0, [0, 1, 0]], [1, [0, 1, 0]]]}]}])",
                           &safe);
    a.play("OpenSafe");
    run(0.5f);
    EXPECT_NEAR(leaf.transform().localEulerAngles().y, 45.0f, 0.01f);
    EXPECT_FLOAT_EQ(hinge.transform().localPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(safe.transform().localPosition().y, 0.0f);
    run(0.6f);
    EXPECT_NEAR(leaf.transform().localEulerAngles().y, 90.0f, 0.01f);

    // Keys 350 -> 10 are a turn of 20 degrees through 0, not 340 the long way.
    Animation& b = animated(R"([{"name": "wobble", "length": 1,
        "tracks": [{"property": "euler", "keys": [[0, [0, 350, 0]], [1, [0, 10, 0]]]}]}])");
    b.play("wobble");
    run(0.5f);
    const float y = b.transform().localEulerAngles().y;
    // The halfway point is 0 degrees, and rounding may leave it on either side, reading as just
    // above 0 or just below 360. Going the long way round would give 180.
    EXPECT_TRUE(y < 0.01f || y > 359.99f) << y;
}

TEST_F(AnimFixture, TracksOnReflectedFloatColourAndVectorFields) {
    SceneObject& lamp = scene().createObject("Lamp");
    auto* glow = lamp.addComponent<Glow>();
    Animation& a = animated(R"([{"name": "flicker", "length": 1, "tracks": [
        {"property": "Glow.intensity", "keys": [[0, 2], [1, 0]]},
        {"property": "Glow.color", "keys": [[0, [1, 0, 0]], [1, [0, 0, 1]]]},
        {"property": "Glow.offset.y", "keys": [[0, 0], [1, 4]], "ease": "step"}]},
      {"name": "fade", "length": 1, "tracks": [{"property": "Glow.color.a", "keys": [[0, 1], [1, 0]]}]}])",
                           &lamp);
    // A value found in no key, so that it can only survive if the three-number colour track does
    // not write alpha.
    glow->color.a = 0.3f;
    a.play("flicker");
    run(0.5f);
    EXPECT_NEAR(glow->intensity, 1.0f, 1e-3);
    EXPECT_NEAR(glow->color.r, 0.5f, 1e-3);
    EXPECT_NEAR(glow->color.b, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(glow->color.a, 0.3f);  // three numbers leave alpha alone
    EXPECT_FLOAT_EQ(glow->offset.y, 0.0f);  // step holds the first key
    run(0.6f);
    // The clip has run past its last key at 1 s, and only there does the stepped track change from
    // 0 to 4, with nothing in between.
    EXPECT_FLOAT_EQ(glow->offset.y, 4.0f);
    a.play("fade");
    run(1.1f);
    EXPECT_FLOAT_EQ(glow->color.a, 0.0f);
    // Blue was left at 1 by the end of flicker. A track on "Glow.color.a" must write that one
    // channel and leave the others as they are.
    EXPECT_FLOAT_EQ(glow->color.b, 1.0f);
}

// ---- game time ----------------------------------------------------------------------------------------

TEST_F(AnimFixture, TimeScaleZeroFreezesClipsFadesAndEvents) {
    Animation& a = animated(kSlide);
    auto* ears = a.object().addComponent<ClipListener>();
    a.play("slide");
    run(0.25f);
    const float x = a.transform().localPosition().x;
    // The frames that follow still pass real time to the engine; the clip has to advance by scaled
    // time, or it would finish during these 2 s.
    engine.time().timeScale = 0;
    run(2);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, x);
    EXPECT_TRUE(a.isPlaying("slide"));
    EXPECT_EQ(ears->count("step"), 0);
    engine.time().timeScale = 1;
    // Only 0.75 s of the clip were left, so one more second ends it, and the event at 0.5 fires
    // now for the first time.
    run(1);
    EXPECT_FALSE(a.isPlaying("slide"));
    EXPECT_EQ(ears->count("step"), 1);
}

// ---- events -------------------------------------------------------------------------------------------

TEST_F(AnimFixture, EventsReachEveryBehaviourOnTheObjectInTimeOrderWithTheirArgument) {
    // The later event is written first on purpose: the order of delivery must come from the times,
    // not from the order in the data.
    Animation& a = animated(R"([{"name": "walk", "length": 1, "events": [
        {"time": 0.6, "function": "withArg", "arg": 1.5}, {"time": 0.2, "function": "step"}]}])");
    auto* one = a.object().addComponent<ClipListener>();
    auto* two = a.object().addComponent<ClipListener>();
    a.play("walk");
    engine.frame(1.0f);  // one step over both events
    EXPECT_EQ(one->heard, (std::vector<std::string>{"step", "withArg"}));
    EXPECT_EQ(two->heard, one->heard);
    EXPECT_FLOAT_EQ(one->lastArg, 1.5f);
}

TEST_F(AnimFixture, HandlersMayStopSwitchOffOrDestroyTheAnimatedObject) {
    for (const char* handler : {"stopAll", "switchOff", "goAway"}) {
        SCOPED_TRACE(handler);
        // The clip has no tracks at all; a clip may consist of events alone.
        Json clip = Json::parse(R"({"name": "c", "length": 1, "wrap": "loop"})");
        clip["events"] = Json::array({{{"time", 0.1}, {"function", handler}}, {{"time", 0.2}, {"function", "step"}}});
        Animation& a = animated(Json::array({clip}).dump());
        std::vector<std::string> heard;
        // The sink is a local list because the goAway handler destroys the object, listener
        // included, before the results are read. For the same reason the animation is not touched
        // again after the frame.
        a.object().addComponent<ClipListener>()->sink = &heard;
        a.play("c");
        // Three passes would give six events. Once the first handler has run, neither the later
        // event of that pass nor anything from the next passes may be delivered.
        engine.frame(3.0f);  // many passes in one step: the first handler ends them all
        EXPECT_EQ(heard, std::vector<std::string>{handler});
        run(0.5f);
        EXPECT_EQ(heard.size(), 1u);
    }
    // Ending playback from inside a handler is ordinary use and must not be logged as a problem.
    EXPECT_EQ(engine.log().problems(), 0);
}

// ---- bad clip data ------------------------------------------------------------------------------------

struct BadCase {
    const char* label;
    const char* badTrack;  // "" for a bad event instead
    const char* badEvent;
    // A piece of the message that must appear in the log, so a case fails if the clip is refused
    // for a different reason than the one it sets up.
    const char* logged;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }
// Each case adds one broken entry to a clip that is otherwise good, so the test can check both the
// complaint and that the good track and event carry on.
class BadClipData : public AnimFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadClipData, LogsOneLineNamingTheClipAndTheRestStillPlays) {
    const BadCase& c = GetParam();
    SceneObject& door = scene().createObject("Door");
    // Leaf exists but has no Glow, while Door has one. The cases for a missing child, an unknown
    // property and a missing component depend on this arrangement.
    scene().createObject("Leaf", &door);
    door.addComponent<Glow>();
    auto* ears = door.addComponent<ClipListener>();
    Json clip = Json::parse(R"({"name": "doorOpen", "length": 1, "wrap": "loop",
        "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}],
        "events": [{"time": 0.5, "function": "step"}]})");
    if (*c.badTrack) clip["tracks"].push_back(Json::parse(c.badTrack));
    if (*c.badEvent) clip["events"].push_back(Json::parse(c.badEvent));
    Animation& a = animated(Json::array({clip}).dump(), &door);

    a.play("doorOpen");
    run(0.25f);
    EXPECT_NEAR(door.transform().localPosition().x, 2.5f, 1e-3);
    run(3);  // several loops, replays: still one line
    a.stop();
    a.play("doorOpen");
    run(1);
    // Playback reaches 3.25 s, meeting the event at 0.5, 1.5 and 2.5, and the second play adds one
    // more, which makes 4.
    EXPECT_EQ(ears->count("step"), 4);
    EXPECT_EQ(engine.log().problems(), 1);
    const std::string log = logText();
    EXPECT_NE(log.find("clip 'doorOpen'"), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find("'Door'"), std::string::npos) << log;
    // The animation keeps the problem itself as well, so the cause can be read from the component
    // without searching the log.
    ASSERT_EQ(a.problems().size(), 1u);
}

// The track cases go through a property name from left to right: the child it is on, the property,
// the component type, the component on that object, the field, whether that field can be animated,
// and finally the shape of the keys. The last two cases break an event instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadClipData,
    ::testing::Values(
        BadCase{"missingChild", R"({"path": "Hinge/Leaf", "property": "euler", "keys": [[0, [0, 0, 0]]]})", "",
                "no child 'Hinge/Leaf'"},
        BadCase{"unknownProperty", R"({"path": "Leaf", "property": "eulr", "keys": [[0, [0, 0, 0]]]})", "",
                "unknown property 'eulr'"},
        BadCase{"unknownComponentType", R"({"property": "Lampshade.intensity", "keys": [[0, 1]]})", "",
                "unknown component type 'Lampshade'"},
        BadCase{"componentMissingThere", R"({"path": "Leaf", "property": "Glow.intensity", "keys": [[0, 1]]})", "",
                "'Leaf' has no Glow"},
        BadCase{"unknownField", R"({"property": "Glow.brightness", "keys": [[0, 1]]})", "",
                "Glow has no field 'brightness'"},
        BadCase{"fieldThatDoesNotAnimate", R"({"property": "Glow.count", "keys": [[0, 1]]})", "", "is a int"},
        BadCase{"wrongKeyWidth", R"({"property": "scale", "keys": [[0, 1]]})", "", "keys need [x, y, z]"},
        BadCase{"mixedKeys", R"({"property": "Glow.intensity", "keys": [[0, 1], [1, [1, 2]]]})", "", "key 1"},
        BadCase{"unknownEventOperation", "", R"({"time": 0.3, "function": "attackHitt"})",
                "event 'attackHitt'"},
        BadCase{"eventWithoutItsArgument", "", R"({"time": 0.3, "function": "withArg"})", "needs an \"arg\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimFixture, BrokenSpeedsAndTimesNeitherHangNorPoisonThePose) {
    // The very short loop makes the steps extreme: 0.3 s at a speed of 1e6 is 300000 s, or 300
    // million passes of 0.001 s. Delivering events pass by pass without a limit would hang here.
    Animation& a = animated(R"([{"name": "walk", "length": 0.001, "wrap": "loop",
        "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [0.001, [1, 0, 0]]]}],
        "events": [{"time": 0.0005, "function": "step"}]}])");
    a.object().addComponent<ClipListener>();
    a.play("walk");
    AnimationState* s = a.state("walk");
    // NaN and infinity are the values that spread: once in the clip time they would reach the
    // position and stay there, so it must be finite after every round.
    for (float speed : {std::nanf(""), INFINITY, -INFINITY, 1e30f, -1e30f, 1e6f}) {
        SCOPED_TRACE(speed);
        s->speed = speed;
        engine.frame(0.3f);
        // Sets the bad value directly as the time, a second way in that checks on the speed alone
        // would not cover.
        s->setTime(std::nanf(""));
        engine.frame(0.3f);
        EXPECT_TRUE(std::isfinite(a.transform().localPosition().x));
    }
    EXPECT_TRUE(a.isPlaying("walk"));
}

TEST_F(AnimFixture, UnknownClipNamesLogOncePerNameAndChangeNothing) {
    Animation& a = animated(kTwoPoses);
    a.play("idle");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(a.play("Idle"));
        // Refused before anything changes: the fade must not begin to weaken idle when its target
        // does not exist.
        EXPECT_FALSE(a.crossFade("walkk", 0.3f));
        a.stop("nothing");
    }
    EXPECT_TRUE(a.isPlaying("idle"));
    EXPECT_FALSE(a.isPlaying("Idle"));
    // Three rounds of three wrong names make nine calls but three log lines, so asking every frame
    // does not flood the log. Names are case-sensitive, and asking isPlaying about an unknown one
    // logs nothing.
    EXPECT_EQ(engine.log().problems(), 3);
    EXPECT_NE(logText().find("no clip 'walkk'"), std::string::npos);
}

TEST_F(AnimFixture, MalformedClipsAreRefusedByTheFieldWithAReason) {
    SceneObject& o = scene().createObject("Door");
    auto* a = o.addComponent<Animation>();
    FieldContext ctx{&engine, nullptr, nullptr};
    const FieldInfo* f = a->type().field("clips");
    // In order: an object where a list is expected, a clip without a name, an unknown wrap, a time
    // that is text, and a negative length.
    for (const char* bad : {R"({"name": "x"})", R"([{"length": 1}])", R"([{"name": "x", "wrap": "bounce"}])",
                            R"([{"name": "x", "events": [{"time": "late", "function": "f"}]}])",
                            R"([{"name": "x", "length": -1}])"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(f->set(*a, Json::parse(bad), ctx), FieldError);
    }
    // A refused value leaves the field as it was, with no half-read clips in it.
    EXPECT_TRUE(a->clips.empty());
}

// ---- reflection, copies, automatic play ----------------------------------------------------------------

TEST_F(AnimFixture, ReflectedPlayingPropertyOperationsAndCopiesOfTemplates) {
    Animation& a = animated(kSlide);
    a.clip = "slide";
    const TypeInfo& t = a.type();
    EXPECT_EQ(t.field("playing")->get(a), Json::array());
    // The operation is called without an argument, so it plays the clip named in the clip field;
    // that is why the field is set above.
    t.operation("play")->call(a, Json());
    EXPECT_EQ(t.field("playing")->get(a), Json::array({"slide"}));
    t.operation("stop")->call(a, Json());
    EXPECT_FALSE(a.isPlaying());

    // The clip list writes back as it reads, so a copy plays the same way.
    const Json written = t.field("clips")->get(a);
    // Reading back what was written must give identical JSON, otherwise each copy or save could
    // alter the clip a little.
    EXPECT_EQ(AnimationClip::fromJson(written[0]).toJson(), written[0]);
    // Puts the template at the origin before copying, so the x of 10 checked on the copy can only
    // come from the copy's own playback.
    a.transform().setLocalPosition({0, 0, 0});
    SceneObject& copy = scene().instantiate(a.object());
    auto* b = copy.getComponent<Animation>();
    ASSERT_NE(b, nullptr);
    auto* ears = copy.addComponent<ClipListener>();
    b->play("slide");
    run(1.1f);
    EXPECT_FLOAT_EQ(copy.transform().localPosition().x, 10.0f);
    EXPECT_EQ(ears->count("step"), 1);
}

TEST_F(AnimFixture, PlayAutomaticallyStartsTheDefaultClipWhenEnabled) {
    SceneObject& o = scene().createObject("Spider");
    // Switched off first, so that the clips and the default name are in place before the object is
    // enabled; enabling is the moment at which automatic play starts. The flag itself is not set
    // here, so it must be on by default.
    o.setActive(false);
    Animation& a = animated(R"([{"name": "SpiderMove", "length": 1, "wrap": "loop",
        "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 0, 4]]]}]}])", &o);
    a.clip = "SpiderMove";
    o.setActive(true);
    EXPECT_TRUE(a.isPlaying("SpiderMove"));
    run(0.5f);
    EXPECT_NEAR(o.transform().localPosition().z, 2.0f, 1e-3);
    o.setActive(false);  // switched off: not advanced
    run(0.25f);
    EXPECT_NEAR(o.transform().localPosition().z, 2.0f, 1e-3);
}

TEST_F(AnimFixture, ReplacingTheClipListWhilePlayingKeepsGoing) {
    Animation& a = animated(kTwoPoses);
    a.play("walk");
    run(0.2f);
    // The new list holds new clip objects under the same names, so the playing state must find its
    // clip again by name and not hold on to the old one.
    animated(kTwoPoses, &a.object());  // the script harness may set the list anew
    EXPECT_TRUE(a.isPlaying("walk"));
    AnimationClip extra = AnimationClip::fromJson(Json::parse(R"({"name": "run", "length": 1})"));
    a.addClip(extra);
    EXPECT_TRUE(a.isPlaying("walk"));
    // Playing the added clip replaces walk without a fade, so run alone is left in the list.
    EXPECT_TRUE(a.play("run"));
    run(0.2f);
    EXPECT_EQ(a.playingNames(), (std::vector<std::string>{"run"}));
}

// The level designer's way: clips written in a scene file, with comments, on an object and its child.
TEST(AnimationSceneFile, ClipsInASceneFilePlayOnLoad) {
    const std::string dir = ::testing::TempDir() + "anim_scene_data";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/Scen.json") << R"({"objects": [
      {"name": "Cabinet", "children": [{"name": "Door"}],
       "components": [
         {"type": "ClipListener"},
         {"type": "Animation", "clip": "OpenDoorV", "playAutomatically": true,
          "clips": [
            // swings the door, then knocks
            {"name": "OpenDoorV", "length": 0.5,
             "tracks": [{"path": "Door", "property": "euler", "keys": [[0, [0, 0, 0]], [0.5, [0, -80, 0]]], "ease": "smooth"}],
             "events": [{"time": 0.5, "function": "hit"}]}]}]}]})";
    Engine engine;
    engine.log().setEcho(false);
    engine.addSystem(std::make_unique<AnimationSystem>(engine));
    std::vector<std::string> problems;
    // The lambda runs inside loadNow below, while the folder name and the problem list it refers
    // to are still alive. The report is local to it, so its lines are copied out for the checks.
    engine.scenes().setLoader([&](Scene& scene) {
        SceneLoader loader(engine, dir);
        LoadReport report;
        const bool ok = loader.loadScene(scene, report);
        problems = report.problems;
        return ok;
    });
    ASSERT_TRUE(engine.scenes().loadNow("Scen"));
    // The message after << is evaluated only when the check fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    SceneObject* cabinet = engine.scenes().find("Cabinet");
    ASSERT_NE(cabinet, nullptr);
    auto* a = cabinet->getComponent<Animation>();
    ASSERT_NE(a, nullptr);
    // No frame has run yet: automatic play starts with the load itself.
    EXPECT_TRUE(a->isPlaying("OpenDoorV"));
    EXPECT_TRUE(a->problems().empty());
    for (int i = 0; i < 40; ++i) engine.frame(kFrame);
    EXPECT_FALSE(a->isPlaying());
    // The last key is -80 degrees, which reads back as 280 because the angles are reported from 0
    // to 360.
    EXPECT_NEAR(cabinet->transform().find("Door")->localEulerAngles().y, 280.0f, 0.01f);
    EXPECT_EQ(cabinet->getComponent<ClipListener>()->heard, std::vector<std::string>{"hit"});
    EXPECT_EQ(engine.log().problems(), 0);
    std::filesystem::remove_all(dir);
}

TEST(AnimationSharedClips, ClipFilesAreSharedByNameAndAMissingOneStandsInEmpty) {
    const std::string dir = ::testing::TempDir() + "anim_shared_data";
    std::filesystem::create_directories(dir + "/clips");
    // The file holds no name; the clip is known by the file's name, and that is what components
    // list in sharedClips and pass to play.
    std::ofstream(dir + "/clips/DoorSwing.json") << R"(// both doors of the hall
      {"length": 1, "tracks": [{"path": "Leaf", "property": "euler", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]})";
    EngineConfig config;
    config.dataDir = dir;
    Engine engine(config);
    engine.log().setEcho(false);
    engine.addSystem(std::make_unique<AnimationSystem>(engine));
    engine.scenes().setLoader([](Scene&) { return true; });
    engine.scenes().loadNow("Scen");
    FieldContext ctx{&engine, nullptr, nullptr};

    std::vector<Animation*> doors;
    // The first door has only the shared clip. The second also has one of its own under the same
    // name that turns the other way, so the final angle tells which of the two was played.
    for (const char* own : {"[]", R"([{"name": "DoorSwing", "length": 1,
            "tracks": [{"path": "Leaf", "property": "euler", "keys": [[0, [0, 0, 0]], [1, [0, -90, 0]]]}]}])"}) {
        SceneObject& door = engine.scenes().current().createObject("Door");
        engine.scenes().current().createObject("Leaf", &door);
        auto* a = door.addComponent<Animation>();
        a->type().field("clips")->set(*a, Json::parse(own), ctx);
        a->type().field("sharedClips")->set(*a, Json::array({"DoorSwing", "Nope"}), ctx);
        doors.push_back(a);
    }
    // Compares addresses, not contents: both doors must hold the very same clip, read once.
    EXPECT_EQ(doors[0]->sharedClips[0].get(), doors[1]->sharedClips[0].get());
    EXPECT_EQ(engine.log().problems(), 1);  // "Nope", once for both doors

    for (Animation* a : doors) {
        EXPECT_TRUE(a->play("DoorSwing"));
        // The missing file still gives a clip that can be played, so scripts naming it carry on,
        // and the problem is reported only in the log.
        EXPECT_TRUE(a->play("Nope"));  // empty: ends at once
        a->play("DoorSwing");
    }
    // 70 frames are about 1.17 s, enough for the 1 s swing to finish, so the checks see the last
    // key.
    for (int i = 0; i < 70; ++i) engine.frame(kFrame);
    EXPECT_NEAR(doors[0]->transform().find("Leaf")->localEulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(doors[1]->transform().find("Leaf")->localEulerAngles().y, 270.0f, 0.01f);  // its own clip wins
    EXPECT_EQ(engine.log().problems(), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
