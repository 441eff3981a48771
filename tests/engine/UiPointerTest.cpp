// Touches turned into pointer events: which element a press lands on, fingers that slide off, two
// fingers at once, and presses through the test driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

using namespace hex;

namespace {

// Feeds touches to an engine's input, runs frames so that the UI system turns them into pointer
// events, and compares what probe components wrote down with an expected list. The probes write
// through one pointer shared by the whole file; the fixture aims it at its own vector in SetUp and
// clears it in TearDown. Tests place boxes around the screen centre and then alternate input calls
// with frames, so that press, move and lift are seen in separate frames. The order of the log
// entries is part of what is checked.
std::vector<std::string>* pointerLog = nullptr;

/// Writes "name.down#id", "name.drag#id", "name.up#id", "name.click#id".
class PointerProbe : public Behaviour {
public:
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onDrag(const PointerEvent& e) override {
        note("drag", e);
        // The log line holds only name, kind and finger id, so the whole event is kept for tests
        // that check its positions and delta.
        lastDrag = e;
    }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void note(const char* what, const PointerEvent& e) {
        // With no log set the event is dropped. A drag of finger 3 over the object "Pad" is
        // written as "Pad.drag#3".
        if (pointerLog) pointerLog->push_back(object().name() + "." + what + "#" + std::to_string(e.pointerId));
    }
    PointerEvent lastDrag;
    // Nothing to register: the tests add the probe by its C++ type and read its field directly.
    static void reflect(TypeBuilder<PointerProbe>&) {}
};
HEX_REGISTER(PointerProbe, Behaviour)

class UiPointer : public ::testing::Test {
protected:
    // The loader accepts any scene without filling it, so "Menu" starts empty. The canvas has to
    // be made after loadNow, because scene() hands out the scene that is current at that moment.
    void SetUp() override {
        pointerLog = &events;
        engine.addSystem(std::make_unique<UiSystem>(engine));
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
        root = &makeCanvas("Canvas", 0);
    }
    // The engine is destroyed only after this, with the fixture. Anything a probe reports from
    // then on finds a null log and is dropped.
    void TearDown() override { pointerLog = nullptr; }

public:
    Scene& scene() { return engine.scenes().current(); }
    UiSystem& ui() { return *engine.system<UiSystem>(); }
    // Makes a canvas as a root object of its own. Sort order ranks whole canvases against each
    // other, before the order of the elements inside them counts.
    SceneObject& makeCanvas(const char* name, int sort) {
        auto& o = scene().createObject(name);
        o.addComponent<RectTransform>();
        o.addComponent<Canvas>()->sortOrder = sort;
        return o;
    }
    /// A probed image centred at `centre` (UI units from the screen centre).
    SceneObject& box(SceneObject& parent, const char* name, Vector2 centre, Vector2 size, bool probe = true) {
        auto& o = scene().createObject(name, &parent);
        auto* rt = o.addComponent<RectTransform>();
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        o.addComponent<Image>();
        if (probe) o.addComponent<PointerProbe>();
        return o;
    }
    // Assumes a 1280x720 screen, where one UI unit is one pixel: {-300, 0} from the centre becomes
    // (340, 360). A test that changes the screen size can't use it as it stands.
    static Vector2 screenAt(Vector2 fromCentre) { return Vector2(640, 360) + fromCentre; }
    void frame() { engine.frame(1.0f / 60); }
    // Empties the log as it hands it over, so the next check sees only events that came after this
    // call.
    std::vector<std::string> take() {
        auto out = events;
        events.clear();
        return out;
    }
    using Log = std::vector<std::string>;
    // Declared before the engine and so destroyed after it: the vector outlives the objects that
    // write into it.
    std::vector<std::string> events;
    Engine engine;
    SceneObject* root = nullptr;
};

TEST_F(UiPointer, PressLandsOnTheTopmostElement) {
    struct Case {
        const char* what;
        // Runs after both boxes exist and before the touch, so a case differs from the plain
        // overlap only by what it does here. The lambdas must not capture anything, or they would
        // not convert to a function pointer.
        void (*arrange)(UiPointer&, SceneObject& first, SceneObject& second);
        const char* expected;  // object that gets the press, "" for none
    } cases[] = {
        {"later sibling on top", [](UiPointer&, SceneObject&, SceneObject&) {}, "Second"},
        {"a lower sort order lies below, though its canvas came later",
         [](UiPointer& t, SceneObject&, SceneObject& second) {
             auto& low = t.makeCanvas("Low", -5);
             // Second was made later and would win on Holder. On a canvas sorted at -5 it falls
             // below Holder, which has 0.
             second.transform().setParent(&low.transform(), false);
         },
         "First"},
        {"not a raycast target lets the press through",
         [](UiPointer&, SceneObject&, SceneObject& second) { second.getComponent<Image>()->raycastTarget = false; },
         "First"},
        {"inactive element takes nothing",
         [](UiPointer&, SceneObject&, SceneObject& second) { second.setActive(false); }, "First"},
        {"disabled graphic takes nothing",
         [](UiPointer&, SceneObject& first, SceneObject& second) {
             // Both have to go: with only one disabled, the other would still take the press.
             first.getComponent<Image>()->setEnabled(false);
             second.getComponent<Image>()->setEnabled(false);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh pair each time, overlapping at the screen centre.
        auto& holder = makeCanvas("Holder", 0);
        // First spans x -100 to 100 and Second -50 to 150, so the press at x 20 is inside both and
        // only the stacking decides.
        auto& first = box(holder, "First", {0, 0}, {200, 200});
        auto& second = box(holder, "Second", {50, 0}, {200, 200});
        c.arrange(*this, first, second);
        engine.input().touchDown(1, screenAt({20, 0}));
        frame();
        engine.input().touchUp(1, screenAt({20, 0}));
        frame();
        const Log got = take();
        if (*c.expected)
            EXPECT_EQ(got, (Log{std::string(c.expected) + ".down#1", std::string(c.expected) + ".up#1",
                                std::string(c.expected) + ".click#1"}));
        else
            EXPECT_TRUE(got.empty());
        // Clears every canvas of this case, also the extra "Low" one, so that no leftover box lies
        // under the next case's touch. The fixture's own canvas stays.
        for (auto* o : scene().roots())
            if (o != root) scene().destroy(*o);
        frame();
    }
}

TEST_F(UiPointer, PressOnALabelGoesToTheButtonAroundIt) {
    auto& button = box(*root, "Button", {0, 0}, {200, 80});
    auto& label = scene().createObject("Label", &button);
    auto* rt = label.addComponent<RectTransform>();
    // Anchors from 0 to 1 with a zero size delta stretch the label over the whole button, so a ray
    // at the centre meets the label first.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    label.addComponent<Text>()->text = "Play";
    // The two queries differ on purpose: raycast names the element that was hit, pressTargetAt the
    // object that will receive the events. The label has no pointer handler, so the press goes up
    // to its parent.
    EXPECT_EQ(ui().raycast(screenAt({0, 0})), &label);
    EXPECT_EQ(ui().pressTargetAt(screenAt({0, 0})), &button);
    std::string error;
    // The driver accepts an element whose press is received by an ancestor; it does not count as
    // covered.
    ASSERT_TRUE(pressElement(engine, label, error)) << error;
    frame();
    frame();
    ASSERT_EQ(events.size(), 3u);
    // The finger id is the driver's choice, so the comparison stops after the "#": 12 characters
    // for "Button.down#", 13 for "Button.click#".
    EXPECT_EQ(events[0].substr(0, 12), "Button.down#");
    EXPECT_EQ(events[2].substr(0, 13), "Button.click#");
}

TEST_F(UiPointer, AFingerThatSlidesOffKeepsDraggingItsElementUntilItLifts) {
    auto& pad = box(*root, "Pad", {-300, 0}, {200, 200});
    box(*root, "Other", {300, 0}, {200, 200});
    engine.input().touchDown(3, screenAt({-300, 0}));
    frame();
    // Out over empty screen, then over another element.
    engine.input().touchMove(3, screenAt({0, 0}));
    frame();
    frame();  // no movement: no drag
    engine.input().touchMove(3, screenAt({300, 0}));
    frame();
    // The press position stays where the finger first landed, while the delta covers the last move
    // only: 300 from x 0 to x 300, not the 600 since the press.
    EXPECT_EQ(pad.getComponent<PointerProbe>()->lastDrag.pressPosition, screenAt({-300, 0}));
    EXPECT_EQ(pad.getComponent<PointerProbe>()->lastDrag.delta, Vector2(300, 0));
    engine.input().touchUp(3, screenAt({300, 0}));
    frame();
    // Lifted over something else: up for the pressed element, no click for anyone.
    EXPECT_EQ(take(), (Log{"Pad.down#3", "Pad.drag#3", "Pad.drag#3", "Pad.up#3"}));
    EXPECT_EQ(ui().activePresses(), 0);
    // Once lifted the finger is forgotten.
    engine.input().touchDown(3, screenAt({0, 0}));
    // At x 0 the finger is between the boxes, which span -400 to -200 and 200 to 400. If the
    // earlier press were remembered, the next move would log a drag on Pad.
    frame();
    engine.input().touchMove(3, screenAt({10, 0}));
    frame();
    EXPECT_TRUE(take().empty());
}

TEST_F(UiPointer, TwoFingersOnTwoElementsWorkAtTheSameTime) {
    box(*root, "Stick", {-300, 0}, {200, 200});
    box(*root, "Look", {300, 0}, {200, 200});
    engine.input().touchDown(0, screenAt({-300, 0}));
    engine.input().touchDown(1, screenAt({300, 0}));
    frame();
    engine.input().touchMove(0, screenAt({-280, 10}));
    engine.input().touchMove(1, screenAt({320, -10}));
    frame();
    engine.input().touchUp(0, screenAt({-280, 10}));
    engine.input().touchMove(1, screenAt({340, -10}));
    frame();
    engine.input().touchUp(1, screenAt({340, -10}));
    frame();
    // In the third frame finger 0 lifts while finger 1 moves, and both show up in finger order.
    // Each finger lifts inside its own box, at x -280 and 340, so a click follows the up although
    // both were dragged.
    EXPECT_EQ(take(), (Log{"Stick.down#0", "Look.down#1", "Stick.drag#0", "Look.drag#1", "Stick.up#0",
                           "Stick.click#0", "Look.drag#1", "Look.up#1", "Look.click#1"}));
}

TEST_F(UiPointer, TouchesOnTheWorldAreLeftToTheGame) {
    box(*root, "Corner", {-500, -300}, {100, 100});
    engine.input().touchDown(4, screenAt({0, 0}));
    frame();
    EXPECT_TRUE(take().empty());
    // The interface must not swallow a touch that hits no element: after the frame the game still
    // finds it, in its first phase.
    ASSERT_EQ(engine.input().touchCount(), 1);
    EXPECT_EQ(engine.input().touch(0).phase, TouchPhase::Began);
}

TEST_F(UiPointer, ADestroyedElementUnderAHeldFingerIsLetGoQuietly) {
    auto& pad = box(*root, "Pad", {0, 0}, {200, 200});
    engine.input().touchDown(2, screenAt({0, 0}));
    frame();
    // The element goes while finger 2 is down. The move and the lift that follow must reach
    // nobody, and the press must not stay counted as active.
    scene().destroy(pad);
    frame();
    engine.input().touchMove(2, screenAt({30, 0}));
    frame();
    engine.input().touchUp(2, screenAt({30, 0}));
    frame();
    EXPECT_EQ(take(), (Log{"Pad.down#2"}));
    EXPECT_EQ(ui().activePresses(), 0);
}

TEST_F(UiPointer, PressElementRefusesWhatCannotBePressed) {
    auto& under = box(*root, "Under", {0, 0}, {200, 200});
    // Made after Under with the same centre, so it lies over the point where Under would be
    // pressed.
    auto& cover = box(*root, "Cover", {0, 0}, {400, 400});
    auto& hidden = box(*root, "Hidden", {-500, 0}, {100, 100});
    hidden.setActive(false);
    auto& bare = scene().createObject("Bare", root);
    std::string error;
    EXPECT_FALSE(pressElement(engine, under, error));
    EXPECT_NE(error.find("covered"), std::string::npos) << error;
    EXPECT_NE(error.find("Cover"), std::string::npos) << error;
    EXPECT_FALSE(pressElement(engine, hidden, error));
    EXPECT_NE(error.find("not active"), std::string::npos) << error;
    EXPECT_FALSE(pressElement(engine, bare, error));
    EXPECT_NE(error.find("RectTransform"), std::string::npos) << error;
    EXPECT_TRUE(pressElement(engine, cover, error)) << error;
    frame();
    frame();
    // Down, up and click of Cover alone: the three refused presses have left no touch behind.
    EXPECT_EQ(events.size(), 3u);
}

}  // namespace
