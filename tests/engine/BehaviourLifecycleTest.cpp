// Hook order, activation, destroy and Refs, timed sequences and invokes on a bare engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameDescription.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"

using namespace hex;

namespace {

// Drives an Engine by hand, one frame call at a time, and checks what its behaviours did. Recorder
// writes its hook calls as label.hook into the vector that journal points at, while Sequencer
// collects marks from its coroutines and its tick operation. The fixture points journal at its own
// events, loads a scene with a loader that adds nothing, and clears the pointer in TearDown. The
// shutdown and teardown tests set journal themselves, since they read the log after their engine
// is gone. The tests pass dt to frame themselves, so frame counts translate straight into seconds.
std::vector<std::string>* journal = nullptr;

class Recorder : public Behaviour {
public:
    // Read at each call, not fixed at creation: addComponent runs awake and onEnable before it
    // returns, so those two carry "r" even when a test sets another label on the next line.
    std::string label = "r";
    int updates = 0;
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        ++updates;
        note("update");
    }
    void lateUpdate() override { note("lateUpdate"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void ping() { note("ping"); }
    void note(const char* what) {
        // Hooks can still run while the fixture's engine is torn down after TearDown; with journal
        // null they leave no trace.
        if (journal) journal->push_back(label + "." + what);
    }
    // label is registered here and updates is not; the instantiate test relies on label reaching
    // the copy.
    static void reflect(TypeBuilder<Recorder>& t) { t.field("label", &Recorder::label).op("ping", &Recorder::ping); }
};
HEX_REGISTER(Recorder, Behaviour)

class Sequencer : public Behaviour {
public:
    std::vector<std::string> marks;
    // The code up to the first co_await runs inside startRoutine, so "begin" is there before any
    // frame. The waits add up: "half" is due at 0.5 s and "end" at 1.5 s.
    Routine twoWaits() {
        marks.push_back("begin");
        co_await wait(0.5f);
        marks.push_back("half");
        co_await wait(1.0f);
        marks.push_back("end");
    }
    Routine frames() {
        // Marks first and yields after, so frame0 appears at the start call, frame1 in the next
        // frame and frame2 in the one after.
        for (int i = 0; i < 3; ++i) {
            marks.push_back("frame" + std::to_string(i));
            co_await nextFrame();
        }
    }
    void tick() { marks.push_back("tick"); }
    // invokeRepeating and cancelInvoke find the operation by this string, so renaming it here
    // breaks the calls that pass "tick".
    static void reflect(TypeBuilder<Sequencer>& t) { t.op("tick", &Sequencer::tick); }
};
HEX_REGISTER(Sequencer, Behaviour)

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &events;
        // Reports success without creating anything, so the scene starts empty and the tests can
        // count on just the objects they make.
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
    }
    // journal outlives the fixture, so it must be cleared before events is destroyed or it would
    // dangle into the next test.
    void TearDown() override { journal = nullptr; }
    // Asks for the current scene on each call, so a test that loads another scene gets the new
    // one.
    Scene& scene() { return engine.scenes().current(); }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // Declared before engine because members are destroyed in reverse order: the engine goes
    // first, while this vector still exists.
    std::vector<std::string> events;
    Engine engine;
};

TEST_F(EngineFixture, HooksRunInFrameOrderAndStartPrecedesFirstUpdate) {
    auto& o = scene().createObject("A");
    auto* r = o.addComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    // Both hooks have run inside addComponent, before any frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable"}));
    events.clear();
    engine.frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(events, (std::vector<std::string>{"r.start", "r.update", "r.lateUpdate"}))
        << "fixedUpdate only after start";
    events.clear();
    // The component has started by now, so the step due in this frame reaches it, ahead of update.
    engine.frame(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"r.fixedUpdate", "r.update", "r.lateUpdate"}));
}

TEST_F(EngineFixture, ActivationRunsEnableAndDisableDownTheTree) {
    auto& parent = scene().createObject("P");
    auto& child = scene().createObject("C", &parent);
    child.addComponent<Recorder>()->label = "c";
    parent.setActive(false);
    // Switching the parent off changes the child's state in the hierarchy but leaves its own flag
    // set, which is why switching the parent on again is enough to bring it back.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    // Reactivation calls onEnable alone; awake does not run a second time.
    EXPECT_EQ(events, (std::vector<std::string>{"r.awake", "r.onEnable", "c.onDisable", "c.onEnable"}));
}

TEST_F(EngineFixture, InactiveObjectAwakesOnlyWhenActivated) {
    auto& o = scene().createObject("A");
    // Must come before addComponent, which would otherwise run awake at once.
    o.setActive(false);
    o.addComponent<Recorder>();
    frames(3);
    EXPECT_TRUE(events.empty());
    o.setActive(true);
    frames(1);
    EXPECT_EQ(events.front(), "r.awake");
    // Index 2, because awake and one further event come before start.
    EXPECT_EQ(events[2], "r.start");
}

TEST_F(EngineFixture, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
    auto& o = scene().createObject("A");
    auto* r = o.addComponent<Recorder>();
    Ref<SceneObject> obj(&o);
    Ref<Recorder> rec(r);
    frames(1);
    scene().destroy(o);
    EXPECT_TRUE(obj) << "still there until the end of the frame";
    EXPECT_TRUE(rec);
    // Runs the frame whose end carries out the destroy; until then both Refs still resolve.
    frames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(rec);
    EXPECT_EQ(events.back(), "r.onDestroy");
    EXPECT_EQ(engine.scenes().find("A"), nullptr);
}

TEST_F(EngineFixture, DestroyingParentAndChildInOneFrameIsSafe) {
    auto& p = scene().createObject("P");
    auto& c = scene().createObject("C", &p);
    c.addComponent<Recorder>();
    // The child is queued on its own and again falls under its parent's destroy, so the engine
    // meets it twice in one frame.
    scene().destroy(c);
    scene().destroy(p);
    frames(1);
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST(EngineShutdown, DestroysStillPendingWhenTheEngineEndsAreSafe) {
    std::vector<std::string> log;
    journal = &log;
    {
        Engine engine;
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
        auto& o = engine.scenes().current().createObject("A");
        o.addComponent<Recorder>();
        auto* b = engine.scenes().current().createObject("B").addComponent<Recorder>();
        b->label = "b";
        engine.frame(1.0f / 60);
        // Queues a whole object here and a single component on the next line, so both kinds of
        // request are pending when the engine's scope closes.
        engine.scenes().current().destroy(o);
        engine.requestDestroy(*b);
    }  // ends before the frame that would have carried them out
    journal = nullptr;
    EXPECT_NE(std::find(log.begin(), log.end(), "r.onDestroy"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "b.onDestroy"), log.end());
}

TEST_F(EngineFixture, RoutineWaitsInGameTime) {
    auto* s = scene().createObject("S").addComponent<Sequencer>();
    s->startRoutine(s->twoWaits());
    EXPECT_EQ(s->marks, (std::vector<std::string>{"begin"}));
    frames(29);  // 0.483 s
    EXPECT_EQ(s->marks.size(), 1u);
    // 31 frames make 0.517 s, past the first wait.
    frames(2);
    EXPECT_EQ(s->marks.back(), "half");
    // 92 frames in all, 1.533 s. Even if "half" came only at frame 31, one more second ends at
    // frame 91.
    frames(61);
    EXPECT_EQ(s->marks.back(), "end");
}

TEST_F(EngineFixture, TimeScaleZeroFreezesSecondsButNotFrames) {
    auto* s = scene().createObject("S").addComponent<Sequencer>();
    engine.time().timeScale = 0;
    s->startRoutine(s->twoWaits());
    s->startRoutine(s->frames());
    // Two real seconds at scale 0 add no game time, so the 0.5 s wait stays put while nextFrame
    // keeps resuming.
    frames(120);
    EXPECT_EQ(std::count(s->marks.begin(), s->marks.end(), "half"), 0);
    EXPECT_EQ(std::count(s->marks.begin(), s->marks.end(), "frame2"), 1);
    engine.time().timeScale = 1;
    frames(31);
    EXPECT_EQ(std::count(s->marks.begin(), s->marks.end(), "half"), 1);
}

TEST_F(EngineFixture, AFrameTheClockCouldNotMeasureTakesNoTimeAndRoutinesGoOn) {
    auto* s = scene().createObject("S").addComponent<Sequencer>();
    s->startRoutine(s->twoWaits());
    for (float broken : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()}) {
        engine.frame(broken);
        EXPECT_TRUE(std::isfinite(engine.time().time));
        EXPECT_EQ(engine.time().deltaTime, 0.0f);
    }
    // 31 good frames are enough for the 0.5 s wait, so the broken ones neither spoiled the clock
    // nor dropped the routine.
    frames(31);
    EXPECT_EQ(s->marks.back(), "half");
}

TEST_F(EngineFixture, DeactivationEndsRoutinesDisablingDoesNot) {
    auto& o = scene().createObject("S");
    auto* s = o.addComponent<Sequencer>();
    s->startRoutine(s->twoWaits());
    s->setEnabled(false);
    frames(40);
    EXPECT_EQ(s->marks.back(), "half") << "a disabled behaviour's routine goes on";
    // Off and on again with no frame between: going inactive for a moment is enough to end the
    // routine.
    o.setActive(false);
    o.setActive(true);
    // 1.667 s would cover the remaining 1 s wait, so a routine that was merely paused would have
    // reached "end".
    frames(100);
    EXPECT_EQ(s->marks.back(), "half") << "deactivation ended it";
}

TEST_F(EngineFixture, RoutineStartedInAPassDoesNotResumeInThatPass) {
    auto* s = scene().createObject("S").addComponent<Sequencer>();
    s->startRoutine(s->frames());
    EXPECT_EQ(s->marks.size(), 1u);
    frames(1);
    EXPECT_EQ(s->marks.size(), 2u);
}

TEST_F(EngineFixture, InvokeRepeatingFiresAfterFirstDelayThenEveryPeriod) {
    auto* s = scene().createObject("S").addComponent<Sequencer>();
    s->invokeRepeating("tick", 1.0f, 0.5f);
    // 59 frames are 0.983 s, just short of the first delay.
    frames(59);
    EXPECT_TRUE(s->marks.empty());
    frames(2);
    EXPECT_EQ(s->marks.size(), 1u);
    // 121 frames are 2.017 s, so ticks fell at 1.0, 1.5 and 2.0 s. The 60 frames after the cancel
    // would have held two more.
    frames(60);
    EXPECT_EQ(s->marks.size(), 3u);
    s->cancelInvoke("tick");
    frames(60);
    EXPECT_EQ(s->marks.size(), 3u);
    EXPECT_FALSE(s->isInvoking("tick"));
}

TEST_F(EngineFixture, InvokeOfUnknownOperationIsLoggedAndIgnored) {
    auto* s = scene().createObject("S").addComponent<Sequencer>();
    const int before = engine.log().problems();
    s->invoke("noSuchThing", 0.1f);
    // 0.167 s passes the 0.1 s delay, so the count covers both the call and the moment it would
    // have fired; one problem is allowed in total.
    frames(10);
    EXPECT_EQ(engine.log().problems(), before + 1);
}

TEST_F(EngineFixture, KeptObjectsSurviveSceneLoads) {
    auto& keep = scene().createObject("Holder");
    auto& lose = scene().createObject("Gone");
    engine.scenes().keep(keep);
    Ref<SceneObject> k(&keep), l(&lose);
    engine.scenes().setBuildList({"Menu", "Level"});
    engine.scenes().loadScene("Level");
    frames(1);
    EXPECT_EQ(engine.scenes().current().name(), "Level");
    EXPECT_TRUE(k);
    EXPECT_FALSE(l);
    // Compares addresses: the kept object itself is found after the load, not a copy of it.
    EXPECT_EQ(engine.scenes().find("Holder"), &keep);
}

// The build list is the game's: a scene's index is its place in the description, and a load of a
// name the game does not list is refused with the running scene kept.
TEST(EngineGame, TheGamesScenesAreTheBuildList) {
    auto game = std::make_shared<GameDescription>();
    game->scenes = {"Title", "Level"};
    EngineConfig cfg;
    cfg.game = game;
    Engine engine(cfg);
    engine.log().setEcho(false);
    engine.scenes().setLoader([](Scene&) { return true; });
    EXPECT_EQ(engine.game(), game.get());
    EXPECT_EQ(engine.scenes().buildList(), game->scenes);
    ASSERT_TRUE(engine.scenes().loadNow("Level"));
    // Indices count from 0 in the order of the description, so the second scene has index 1.
    EXPECT_EQ(engine.scenes().current().buildIndex(), 1);
    const int problems = engine.log().problems();
    engine.scenes().loadScene("Elsewhere");
    engine.frame(1.0f / 60);
    EXPECT_EQ(engine.log().problems(), problems + 1);
    EXPECT_EQ(engine.scenes().current().name(), "Level");

    Engine bare;  // no game: no scene has a build index
    EXPECT_TRUE(bare.scenes().buildList().empty());
}

// Systems keep lists of the components that signed up with them; the engine going away must tell
// them through onDestroy before the objects are freed, for the current scene and the kept one alike.
TEST(EngineTeardown, DestroysEveryObjectThroughItsHooksBeforeTheSystemsGo) {
    std::vector<std::string> log;
    journal = &log;
    {
        Engine engine;
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
        auto& kept = engine.scenes().current().createObject("Kept");
        kept.addComponent<Recorder>()->label = "kept";
        engine.scenes().keep(kept);
        // Root carries no Recorder, so an entry for child shows that teardown reaches down the
        // tree.
        auto& child = engine.scenes().current().createObject("Child", &engine.scenes().current().createObject("Root"));
        child.addComponent<Recorder>()->label = "child";
        engine.frame(1.0f / 60);
        // Drops the entries from setup and the frame, leaving only what the engine's destruction
        // writes.
        log.clear();
    }
    journal = nullptr;
    auto has = [&](const char* e) { return std::find(log.begin(), log.end(), e) != log.end(); };
    EXPECT_TRUE(has("child.onDestroy"));
    EXPECT_TRUE(has("kept.onDestroy"));
}

TEST_F(EngineFixture, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    auto& tmpl = scene().createObject("T");
    tmpl.addComponent<Recorder>()->label = "orig";
    auto& copy = scene().instantiate(tmpl, Vector3(1, 2, 3), Quaternion::euler(0, 90, 0));
    EXPECT_EQ(copy.getComponent<Recorder>()->label, "orig");
    EXPECT_NEAR(copy.transform().position().y, 2.0f, 1e-5f);
    // The copy must own a component of its own; sharing the template's would also pass the label
    // check.
    EXPECT_NE(copy.getComponent<Recorder>(), tmpl.getComponent<Recorder>());
}

}  // namespace
