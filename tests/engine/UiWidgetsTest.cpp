// Buttons and sliders calling game operations, image cross-fades, texts, the look pad, the overlay
// they draw, and the immediate-mode controls of onGUI.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

using namespace hex;

namespace {

/// Stands in for the game's press handlers and value receivers.
class UiReceiver : public Behaviour {
public:
    // Counts calls, so that a binding run twice or not at all shows up as a number.
    int clicks = 0;
    // Keeps each value in the order it arrived, so a test can check both how often a slider called
    // and with what.
    std::vector<float> values;
    void clickPlay() { ++clicks; }
    void DragSlider(float v) { values.push_back(v); }
    static void reflect(TypeBuilder<UiReceiver>& t) {
        // Bindings, in code and in the scene text further down, find these methods by the strings
        // given here. Renaming one breaks them at run time, not when compiling.
        t.op("clickPlay", &UiReceiver::clickPlay).op("DragSlider", &UiReceiver::DragSlider);
    }
};
HEX_REGISTER(UiReceiver, Behaviour)

/// Draws an immediate-mode slider each interface pass, as the options menu does.
class GuiSliderUser : public Behaviour {
public:
    float value = 150;
    // GUI y counts down from the top of the screen, while touches and quads count up from the
    // bottom. The rect is not registered below, so a scene file can't move it.
    Rect rect{100, 100, 400, 40};  // GUI coordinates
    GuiStyle track, thumb;
    // The result is stored and passed in again on the next pass, so the value lives in this
    // component. The slider runs from 10 to 600.
    void onGUI() override { value = Gui::horizontalSlider(rect, value, 10, 600, track, thumb); }
    static void reflect(TypeBuilder<GuiSliderUser>& t) {
        t.field("value", &GuiSliderUser::value).field("track", &GuiSliderUser::track).field("thumb", &GuiSliderUser::thumb);
    }
};
HEX_REGISTER(GuiSliderUser, Behaviour)

class UiWidgets : public ::testing::Test {
protected:
    // The UI system is added before the scene is loaded, and the objects are made after loadNow
    // because they belong to the scene it makes current. Handlers stands outside the canvas: a
    // binding's target need not be a UI element.
    void SetUp() override {
        engine.addSystem(std::make_unique<UiSystem>(engine));
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
        root = &scene().createObject("Canvas");
        root->addComponent<RectTransform>();
        root->addComponent<Canvas>();
        receiverObj = &scene().createObject("Handlers");
        receiver = receiverObj->addComponent<UiReceiver>();
    }
    Scene& scene() { return engine.scenes().current(); }
    UiSystem& ui() { return *engine.system<UiSystem>(); }
    SceneObject& element(SceneObject& parent, const char* name, Vector2 centre, Vector2 size) {
        auto& o = scene().createObject(name, &parent);
        auto* rt = o.addComponent<RectTransform>();
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        return o;
    }
    // Neither name is checked here, which lets a test build a binding that cannot be resolved. The
    // target is the Handlers object unless the caller resets it.
    UiBinding bind(const char* component, const char* operation) {
        UiBinding b;
        b.target.reset(receiverObj);
        b.component = component;
        b.operation = operation;
        return b;
    }
    // At the default step 60 frames make one second of engine time.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // A refused press ends only this helper, not the test that called it, though the test is still
    // marked as failed. The two frames let the press and its release both be handled.
    void press(SceneObject& o) {
        std::string error;
        ASSERT_TRUE(pressElement(engine, o, error)) << error;
        frames(2);
    }
    Engine engine;
    SceneObject* root = nullptr;
    SceneObject* receiverObj = nullptr;
    UiReceiver* receiver = nullptr;
};

TEST_F(UiWidgets, ButtonClickCallsItsBindingsThroughTheTypeRegistry) {
    auto& o = element(*root, "Play", {0, 0}, {200, 80});
    o.addComponent<Image>();
    auto* button = o.addComponent<Button>();
    // The same binding twice: entries are not merged, so one click counts two.
    button->onClick = {bind("UiReceiver", "clickPlay"), bind("UiReceiver", "clickPlay")};
    press(o);
    EXPECT_EQ(receiver->clicks, 2);
    // The press itself is still accepted by the driver; only the calls are held back, and the
    // count stays at 2.
    button->interactable = false;
    press(o);
    EXPECT_EQ(receiver->clicks, 2);
    // Binding to an object that is gone does nothing, and the rest still run.
    button->interactable = true;
    auto& doomed = scene().createObject("Doomed");
    // Its target is then destroyed while the binding is kept, which leaves a reference to an
    // object that no longer exists.
    UiBinding gone = bind("UiReceiver", "clickPlay");
    gone.target.reset(&doomed);
    scene().destroy(doomed);
    frames(1);
    // The dead binding comes first, so the count can only reach 3 if the list goes on after it.
    button->onClick = {gone, bind("UiReceiver", "clickPlay")};
    press(o);
    EXPECT_EQ(receiver->clicks, 3);
    // What a behaviour adds for itself at run time works the same way.
    button->onClick = {bindingTo(*receiver, "clickPlay")};
    press(o);
    EXPECT_EQ(receiver->clicks, 4);
}

TEST_F(UiWidgets, BrokenBindingsAreReportedOnceAndSkipped) {
    auto& o = element(*root, "Play", {0, 0}, {200, 80});
    o.addComponent<Image>();
    auto* button = o.addComponent<Button>();
    // One unknown operation on a component that exists, one unknown component, and a good binding
    // last to show that the bad ones don't stop the list.
    button->onClick = {bind("UiReceiver", "noSuchOperation"), bind("NoSuchComponent", "clickPlay"),
                       bind("UiReceiver", "clickPlay")};
    const int before = engine.log().problems();
    press(o);
    press(o);
    EXPECT_EQ(receiver->clicks, 2);
    // Two presses meet two broken bindings, four failures in all, but each binding is reported
    // once.
    EXPECT_EQ(engine.log().problems(), before + 2);
}

TEST_F(UiWidgets, ButtonTintsItsGraphicWhilePressed) {
    auto& o = element(*root, "Play", {0, 0}, {200, 80});
    o.addComponent<Image>();
    auto* button = o.addComponent<Button>();
    // The touch is made by hand instead of with press(), so that a frame can be looked at while
    // the finger is still down.
    engine.input().touchDown(1, elementCentre(o));
    frames(1);
    // The single quad is the button's image. Its own colour was left at the default, so the quad
    // shows the button's tint unchanged.
    ASSERT_EQ(ui().drawList().quads.size(), 1u);
    EXPECT_EQ(ui().drawList().quads[0].color, button->pressedColor);
    engine.input().touchUp(1, elementCentre(o));
    frames(1);
    EXPECT_EQ(ui().drawList().quads[0].color, button->normalColor);
    button->interactable = false;
    // The disabled tint needs no touch, only the next frame's draw.
    frames(1);
    EXPECT_EQ(ui().drawList().quads[0].color, button->disabledColor);
}

TEST_F(UiWidgets, SliderDragMovesTheValueAndCallsItsBindingWithIt) {
    auto& o = element(*root, "Sens", {0, 0}, {400, 40});
    o.addComponent<Image>();
    // Has no size of its own: what it covers comes from the anchors the slider gives it.
    auto& fill = element(o, "Fill", {0, 0}, {0, 0});
    fill.addComponent<Image>();
    auto* slider = o.addComponent<Slider>();
    slider->minValue = 10;
    slider->maxValue = 610;
    // From here the slider drives this rect's anchors from its value.
    slider->fillRect.reset(fill.getComponent<RectTransform>());
    slider->onValueChanged = {bind("UiReceiver", "DragSlider")};
    const Rect r = o.getComponent<RectTransform>()->screenRect();
    const float y = r.center().y;
    // Down a quarter in, dragged to three quarters, then off the right end.
    engine.input().touchDown(1, {r.x + r.width * 0.25f, y});
    frames(1);
    engine.input().touchMove(1, {r.x + r.width * 0.75f, y});
    frames(1);
    // Far outside the bar both ways. The slider keeps the finger that pressed it, ignores the
    // height and holds the value at the end of its range.
    engine.input().touchMove(1, {r.x + r.width * 2.0f, y + 200});
    frames(1);
    engine.input().touchUp(1, {r.x + r.width * 2.0f, y + 200});
    frames(1);
    // Down and two moves give one call each; lifting at the last position adds none. The range is
    // 600 wide, so 0.25 gives 10 + 150 = 160, 0.75 gives 460, and 2.0 is held at 1 and gives 610.
    ASSERT_EQ(receiver->values.size(), 3u);
    EXPECT_NEAR(receiver->values[0], 160, 1e-3);
    EXPECT_NEAR(receiver->values[1], 460, 1e-3);
    EXPECT_NEAR(receiver->values[2], 610, 1e-3);
    EXPECT_NEAR(slider->value(), 610, 1e-3);
    // The fill reaches the value: it is drawn right across.
    EXPECT_EQ(fill.getComponent<RectTransform>()->anchorMax, Vector2(1, 1));
    // Setting the same value again does not call anyone.
    slider->setValue(610);
    EXPECT_EQ(receiver->values.size(), 3u);
}

TEST_F(UiWidgets, SliderValuesAreClampedAndRoundedForWholeNumbers) {
    auto& o = element(*root, "S", {0, 0}, {100, 20});
    auto* s = o.addComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 10;
    struct Case {
        // Whether the slider keeps to whole numbers: with it 2.6 becomes 3, without it 2.4 stays
        // 2.4. Values outside 0 to 10 go to the nearer end, and NaN goes to the minimum.
        bool whole;
        float in, out;
    } cases[] = {{false, 2.4f, 2.4f}, {true, 2.4f, 2.0f}, {true, 2.6f, 3.0f}, {false, -5, 0}, {false, 50, 10},
                 {false, std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        s->wholeNumbers = c.whole;
        // Starts each case from 5, which no case expects, so a setValue that did nothing would be
        // noticed.
        s->setValueWithoutNotify(5);
        s->setValue(c.in);
        EXPECT_FLOAT_EQ(s->value(), c.out) << c.in;
    }
}

TEST_F(UiWidgets, CrossFadeReachesItsAlphaAfterItsTimeAndHonoursTheTimeScale) {
    struct Case {
        const char* what;
        float timeScale;
        bool ignoreTimeScale;
        // Expected after one and two seconds of a two-second fade from 1 to 0. At half speed only
        // 0.5 s and 1 s of game time have passed, hence 0.75 and 0.5.
        float alphaAtHalf, alphaAtEnd;
    } cases[] = {
        {"game time", 1, false, 0.5f, 0.0f},
        {"paused", 0, false, 1.0f, 1.0f},
        {"paused but real time", 0, true, 0.5f, 0.0f},
        {"half speed", 0.5f, false, 0.75f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& o = element(*root, "Black", {0, 0}, {100, 100});
        auto* img = o.addComponent<Image>();
        engine.time().timeScale = c.timeScale;
        img->crossFadeAlpha(0, 2.0f, c.ignoreTimeScale);
        frames(60);  // 1 s of frames
        // One frame moves the alpha by 1/120, about 0.008, so the tolerance allows for a frame or
        // two of difference in when the fade starts.
        EXPECT_NEAR(img->alpha(), c.alphaAtHalf, 0.02);
        frames(60);
        EXPECT_NEAR(img->alpha(), c.alphaAtEnd, 0.02);
        // More than three further seconds. A fade that ran on past its end would leave an alpha
        // below 0.
        frames(200);
        // A fade ends at its target exactly, never past it.
        if (c.alphaAtEnd == 0.0f) {
            EXPECT_EQ(img->alpha(), 0.0f);
        }
        // The engine is shared by all cases, so the scale is put back before the next one starts.
        engine.time().timeScale = 1;
        scene().destroy(o);
        frames(1);
    }
}

TEST_F(UiWidgets, AlphaWrittenDuringAFadeWinsAndZeroDurationIsImmediate) {
    auto& o = element(*root, "Blood", {0, 0}, {100, 100});
    auto* img = o.addComponent<Image>();
    img->color = Color(0.5f, 0, 0, 0);
    // Fades up from 0, the alpha set in the colour above, over one second.
    img->crossFadeAlpha(1, 1.0f, false);
    frames(10);
    // A write after 10 of the 60 frames cancels the fade. The 60 frames that follow would be
    // enough to finish it, so an alpha still at 0.25 shows it is gone.
    img->setAlpha(0.25f);
    frames(60);
    EXPECT_FLOAT_EQ(img->alpha(), 0.25f);
    EXPECT_EQ(img->color.r, 0.5f);  // only the alpha moves
    // No frame runs before the check: with zero duration the alpha is set inside the call.
    img->crossFadeAlpha(0.9f, 0, false);
    EXPECT_FLOAT_EQ(img->alpha(), 0.9f);
}

TEST_F(UiWidgets, OverlayIsDrawnInHierarchyAndSortOrder) {
    auto& back = element(*root, "Back", {0, 0}, {400, 400});
    back.addComponent<Image>()->color = Color(1, 0, 0, 1);
    // Each image gets its own colour, so a quad in the list can be told by colour alone. The child
    // has to come after its parent and before the parent's next sibling.
    auto& child = element(back, "Child", {0, 0}, {100, 100});
    child.addComponent<Image>()->color = Color(0, 1, 0, 1);
    auto& front = element(*root, "Front", {0, 0}, {50, 50});
    front.addComponent<Image>()->color = Color(0, 0, 1, 1);
    // A canvas made first but sorted above.
    auto& top = scene().createObject("Top");
    top.addComponent<RectTransform>();
    top.addComponent<Canvas>()->sortOrder = 3;
    top.transform().setParent(nullptr);
    auto& veil = element(top, "Veil", {0, 0}, {10, 10});
    veil.addComponent<Image>()->color = Color(1, 1, 1, 0.5f);
    auto& low = scene().createObject("Low");
    low.addComponent<RectTransform>();
    // Made last but sorted at -1, so its quad has to be the first in the list.
    low.addComponent<Canvas>()->sortOrder = -1;
    element(low, "Floor", {0, 0}, {10, 10}).addComponent<Image>()->color = Color(0, 0, 0, 1);
    frames(1);
    const auto& q = ui().drawList().quads;
    // One quad for each of the five images; the canvases themselves draw nothing.
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(q[0].color, Color(0, 0, 0, 1));
    EXPECT_EQ(q[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(q[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(q[3].color, Color(0, 0, 1, 1));
    EXPECT_EQ(q[4].color, Color(1, 1, 1, 0.5f));
    // Back is 400 by 400 around the screen centre (640, 360): x from 440 to 840, y from 160 to
    // 560.
    EXPECT_EQ(q[1].min, Vector2(440, 160));
    EXPECT_EQ(q[1].max, Vector2(840, 560));
    // The renderer's list gets the same quads.
    OverlayDrawList renderer;
    ui().setOverlayTarget(&renderer);
    frames(1);
    EXPECT_EQ(renderer.quads.size(), 5u);
    // The target is a local variable, so it is taken back before it goes out of scope.
    ui().setOverlayTarget(nullptr);
}

TEST_F(UiWidgets, MissingSpriteDrawsPlainWhiteWithOneWarning) {
    auto& o = element(*root, "Icon", {0, 0}, {64, 64});
    auto* img = o.addComponent<Image>();
    img->sprite.name = "NoSuchTexture";
    const int before = engine.log().problems();
    // Three frames look for the same missing sprite, and only the first may add a problem.
    frames(3);
    EXPECT_EQ(engine.log().problems(), before + 1);
    ASSERT_EQ(ui().drawList().quads.size(), 1u);
    // A null texture means a plain quad in the image's colour, so the element stays visible.
    EXPECT_EQ(ui().drawList().quads[0].texture, nullptr);
    EXPECT_EQ(ui().drawList().quads[0].color, Color(1, 1, 1, 1));
}

TEST_F(UiWidgets, TextIsRenderedOnceWhileUnchangedAndAlignedInItsRect) {
    auto& o = element(*root, "Title", {0, 0}, {600, 100});
    auto* text = o.addComponent<Text>();
    text->text = "Du har hittat 8 sidor!!";
    text->fontSize = 24;
    text->alignment = "MiddleCenter";
    text->color = Color(1, 0, 0, 1);
    // Three frames draw the text, yet it is rendered once: the texture is kept until something
    // that affects it changes.
    frames(3);
    ASSERT_NE(text->texture(), nullptr);
    EXPECT_EQ(text->renderCount(), 1);
    const Texture& tex = *text->texture();
    EXPECT_GT(tex.width, 100);
    EXPECT_GT(tex.height, 20);
    // Four bytes for each pixel, with no padding at the row ends.
    EXPECT_EQ(tex.pixels.size(), static_cast<size_t>(tex.width * tex.height * 4));
    int inked = 0;
    // Starts at 3 and steps by 4 to read only the alpha bytes, counting pixels more than half
    // opaque. An empty texture of the right size would fail here.
    for (size_t i = 3; i < tex.pixels.size(); i += 4) inked += tex.pixels[i] > 128;
    EXPECT_GT(inked, 50);
    const auto& q = ui().drawList().quads.at(0);
    EXPECT_EQ(q.color, Color(1, 0, 0, 1));
    // Centred on the element's centre, within a pixel.
    EXPECT_NEAR((q.min.x + q.max.x) * 0.5f, 640, 1);
    EXPECT_NEAR((q.min.y + q.max.y) * 0.5f, 360, 1);
    // A bigger screen renders it again at the new pixel size; a new string too.
    const int firstHeight = tex.height;
    // Double the earlier size in both directions, so the same font size covers more pixels and the
    // old texture would look blurred.
    engine.app().screenWidth = 2560;
    engine.app().screenHeight = 1440;
    frames(2);
    EXPECT_EQ(text->renderCount(), 2);
    EXPECT_GT(text->texture()->height, firstHeight);
    // String and weight change before the same frame, so together they cost one render: the count
    // goes from 2 to 3.
    text->text = "GAME OVER";
    text->bold = true;
    frames(2);
    EXPECT_EQ(text->renderCount(), 3);
}

TEST_F(UiWidgets, MissingFontsLogOnceAndDrawABoxPerCharacter) {
    // Both files are missing, so there is no other font to fall back on.
    ui().text().setFontFiles("/nonexistent/font.ttf", "/nonexistent/font-bold.ttf");
    auto& a = element(*root, "A", {0, 0}, {200, 50});
    auto* first = a.addComponent<Text>();
    first->text = "first";
    auto& b = element(*root, "B", {0, 100}, {200, 50});
    auto* second = b.addComponent<Text>();
    // Five characters, as in "first", but with a space. Boxes of one width for each character make
    // both textures equally wide.
    second->text = "fi st";
    const int before = engine.log().problems();
    frames(3);
    EXPECT_EQ(engine.log().problems(), before + 2) << "one line for each missing file, not one per frame";
    ASSERT_TRUE(first->texture() && second->texture());
    // The texture's name is how the tests tell boxes from real glyphs, which are named "text".
    EXPECT_EQ(first->texture()->name, "text stand-in");
    EXPECT_EQ(first->texture()->width, second->texture()->width) << "as wide as its characters, space included";
    EXPECT_FALSE(ui().drawList().quads.empty()) << "the stand-in is drawn where the text goes";
}

TEST_F(UiWidgets, MissingRegularFontFallsBackToTheBoldOne) {
    // Needs the bold font to be present on the machine that runs the test, since real glyphs are
    // expected from it.
    ui().text().setFontFiles("/nonexistent/font.ttf", TextRenderer::kBoldFont);
    auto& a = element(*root, "A", {0, 0}, {200, 50});
    auto* t = a.addComponent<Text>();
    t->text = "first";
    frames(1);
    ASSERT_TRUE(t->texture());
    EXPECT_EQ(t->texture()->name, "text") << "real glyphs, not the boxes";
}

TEST_F(UiWidgets, LookPadAxesFollowTheFingerOffsetSinceThePress) {
    auto& o = element(*root, "LookPad", {300, 0}, {400, 400});
    o.addComponent<Image>();
    auto* pad = o.addComponent<TouchJoystick>();
    // In UI units, not pixels, so the distance for full deflection grows with the screen.
    pad->radius = 100;
    engine.app().screenWidth = 2560;  // scale 2: 200 pixels for full deflection
    engine.app().screenHeight = 1440;
    // Read after the screen size was changed, since touch positions are in pixels of the new size.
    const Vector2 start = elementCentre(o);
    struct Step {
        Vector2 offset;
        float h, v;
    } steps[] = {{{0, 0}, 0, 0}, {{100, 0}, 0.5f, 0}, {{0, -200}, 0, -1}, {{600, 0}, 1, 0}, {{120, 160}, 0.6f, 0.8f}};
    // Sets the point from which all offsets are measured. The first step then moves by nothing in
    // the same frame and must read zero on both axes.
    engine.input().touchDown(5, start);
    for (const Step& s : steps) {
        engine.input().touchMove(5, start + s.offset);
        frames(1);
        // The offset is divided by 200 pixels: 100 gives 0.5, and 600 is cut to 1. (120, 160) is
        // exactly 200 long, so it reads 0.6 and 0.8 without being shortened.
        EXPECT_NEAR(pad->getAxis("Horizontal"), s.h, 1e-4) << s.offset.x << "," << s.offset.y;
        EXPECT_NEAR(pad->getAxis("Vertical"), s.v, 1e-4) << s.offset.x << "," << s.offset.y;
    }
    // A second finger on the pad does not take it over; held still, the reading stays.
    engine.input().touchDown(6, start + Vector2(-150, 0));
    frames(2);
    EXPECT_NEAR(pad->getAxis("Horizontal"), 0.6f, 1e-4);
    // An axis name the pad doesn't know reads as zero.
    EXPECT_EQ(pad->getAxis("Sideways"), 0.0f);
    engine.input().touchUp(5, start + Vector2(120, 160));
    frames(1);
    // Lifting the finger that owns the pad centres it, although finger 6 is still down.
    EXPECT_EQ(pad->getAxis("Horizontal"), 0.0f);
    EXPECT_EQ(pad->getAxis("Vertical"), 0.0f);
}

TEST_F(UiWidgets, LookPadExternalAxesAddToTheFingerAndAreClamped) {
    auto& o = element(*root, "LookPad", {0, 0}, {400, 400});
    o.addComponent<Image>();
    auto* pad = o.addComponent<TouchJoystick>();
    // Works with no finger on the pad, and the values pass through unchanged while they are in
    // range.
    pad->setExternalAxes(0.25f, -0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(pad->getAxis("Horizontal"), 0.25f);
    EXPECT_FLOAT_EQ(pad->getAxis("Vertical"), -0.5f);
    const Vector2 c = elementCentre(o);
    engine.input().touchDown(1, c);
    frames(1);
    // Full deflection to the right, so together with the external 0.25 the sum would be 1.25 and
    // is cut to 1.
    engine.input().touchMove(1, c + Vector2(100, 0));
    frames(1);
    EXPECT_FLOAT_EQ(pad->getAxis("Horizontal"), 1.0f);
    // An infinite value must not stick: the finger still gives 1 now, and after it lifts the axis
    // reads 0, not a clamped 1.
    pad->setExternalAxes(std::numeric_limits<float>::infinity(), 0);
    EXPECT_FLOAT_EQ(pad->getAxis("Horizontal"), 1.0f);
    engine.input().touchUp(1, c + Vector2(100, 0));
    frames(1);
    EXPECT_FLOAT_EQ(pad->getAxis("Horizontal"), 0.0f);
}

TEST_F(UiWidgets, TouchHoldDrivesAStickAtARectLocalPoint) {
    auto& o = element(*root, "Stick", {-400, -200}, {200, 200});
    o.addComponent<Image>();
    auto* pad = o.addComponent<TouchJoystick>();
    // Holds one finger down across frames until release, unlike pressElement, which presses and
    // lets go.
    TouchHold hold(kStickFinger);
    std::string error;
    // The first call puts the finger down in the middle. The pad measures from that point, so the
    // call with an offset has to come second, with a frame in between.
    ASSERT_TRUE(hold.hold(engine, o, {0, 0}, error)) << error;
    frames(1);
    // The same call now moves the finger that is already down. The offset is about 111.8 long,
    // more than the radius, so it is shortened to length 1: 50 / 111.8 = 0.447 and 100 / 111.8 =
    // 0.894.
    ASSERT_TRUE(hold.hold(engine, o, {50, 100}, error)) << error;
    frames(1);
    EXPECT_NEAR(pad->getAxis("Horizontal"), 0.4472f, 1e-3);  // (50, 100) / 100 scaled to length 1
    EXPECT_NEAR(pad->getAxis("Vertical"), 0.8944f, 1e-3);
    hold.release(engine);
    frames(1);
    // The release is seen by the pad in the frame after it, so the frame has to come before this
    // check.
    EXPECT_FALSE(pad->touched());
}

TEST_F(UiWidgets, ImmediateModeSliderMovesWithADrag) {
    auto& o = scene().createObject("Options");
    auto* user = o.addComponent<GuiSliderUser>();
    // Half of this width is kept free at each end of the 400-wide track, which leaves the thumb's
    // centre 360 pixels to travel.
    user->thumb.fixedWidth = 40;
    frames(1);
    ASSERT_EQ(ui().drawList().quads.size(), 2u);  // track, thumb
    // GUI (100, 100, 400x40) is screen y 720 - 100 - 40 = 580.
    EXPECT_EQ(ui().drawList().quads[0].min, Vector2(100, 580));
    EXPECT_EQ(ui().drawList().quads[0].max, Vector2(500, 620));
    // The middle of the track's height, which runs from 580 to 620.
    const float y = 600;
    // The thumb's centre travels from x 120 to x 480.
    struct Step {
        const char* what;
        Vector2 at;
        // At x 300 the thumb is (300 - 120) / 360 = 0.5 along, so the value is 10 + 0.5 * 590 =
        // 305; x 390 is 0.75 along and gives 452.5. Positions past either end give the end values.
        float value;
    } steps[] = {{"down mid-way", {300, y}, 305}, {"dragged right", {390, y}, 452.5f},
                 {"dragged off the bar", {900, 100}, 600}, {"back left of it", {0, 100}, 10}};
    // The starting value 150 puts the thumb's centre near x 205, so this lands on bare track: a
    // press there brings the thumb to the finger.
    engine.input().touchDown(2, steps[0].at);
    for (const Step& s : steps) {
        engine.input().touchMove(2, s.at);
        frames(1);
        EXPECT_NEAR(user->value, s.value, 1e-2) << s.what;
    }
    engine.input().touchUp(2, {0, 100});
    frames(1);
    // Let go: a touch elsewhere no longer moves it, and one that slides onto it does not either.
    engine.input().touchDown(3, {300, 300});
    frames(1);
    engine.input().touchMove(3, {300, y});
    frames(1);
    // If finger 3 had taken the slider by sliding onto it at x 300, the value would be 305 again.
    EXPECT_NEAR(user->value, 10, 1e-2);
    // The centre is at x 120 for the lowest value, and half the thumb's width of 40 is taken off.
    EXPECT_EQ(ui().drawList().quads[1].min.x, 100);  // thumb at the left end
}

TEST_F(UiWidgets, GuiOutsideOnGuiIsIgnoredWithOneWarning) {
    frames(1);  // a pass has run, so there is somewhere to report
    GuiStyle s;
    const int before = engine.log().problems();
    // Nothing can be dragged here, but the value handed in is still brought into range: 700
    // becomes 600.
    EXPECT_EQ(Gui::horizontalSlider({0, 0, 100, 10}, 700, 10, 600, s, s), 600);
    EXPECT_FALSE(Gui::button({0, 0, 100, 10}, "OK", s));
    // Two calls of different kinds outside a pass share a single warning.
    EXPECT_EQ(engine.log().problems(), before + 1);
}

/// A menu written as a scene file: bindings and styles come through the same reflection as the game's.
class UiSceneFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() / ("hexhouse-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine.addSystem(std::make_unique<UiSystem>(engine));
        // Called from loadNow, once for each load. The report is local to the call, so its
        // problems are copied out and replace those of the load before.
        engine.scenes().setLoader([this](Scene& s) {
            SceneLoader loader(engine, dir.string());
            LoadReport report;
            const bool ok = loader.loadScene(s, report);
            problems = report.problems;
            return ok;
        });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, so the file is closed and complete when the statement ends and
    // can be loaded straight away. Its name has to match the scene name "Menu".
    void write(const std::string& text) { std::ofstream(dir / "Menu.json") << text; }
    std::filesystem::path dir;
    std::vector<std::string> problems;
    Engine engine;
};

TEST_F(UiSceneFile, BindingsAndStylesLoadAndWork) {
    // Handlers is listed last, after the bindings that name it, so the load only works if targets
    // are looked up once every object exists.
    write(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 1}],
       "children": [
         {"name": "Play", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [300, 80]},
            {"type": "Image", "color": [0.2, 0.2, 0.2, 1]},
            {"type": "Button", "onClick": [{"target": "Handlers", "component": "UiReceiver", "operation": "clickPlay"}]}]},
         {"name": "Sens", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [400, 40]},
            {"type": "Image"},
            {"type": "Slider", "minValue": 10, "maxValue": 610, "value": 150,
             "onValueChanged": [{"target": "Handlers", "component": "UiReceiver", "operation": "DragSlider"}]}]}]},
      {"name": "Options", "components": [{"type": "GuiSliderUser",
         "track": {"color": [0, 0, 0, 0.5], "fontSize": 12}, "thumb": {"fixedWidth": 30, "alignment": "MiddleLeft"}}]},
      {"name": "Handlers", "components": [{"type": "UiReceiver"}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    // front() is evaluated only when the check fails, and then the list has at least one entry.
    ASSERT_TRUE(problems.empty()) << problems.front();
    Scene& scene = engine.scenes().current();
    auto* receiver = scene.find("Handlers")->getComponent<UiReceiver>();
    auto* slider = scene.findPath("Canvas/Sens")->getComponent<Slider>();
    EXPECT_EQ(slider->value(), 150);
    EXPECT_EQ(scene.find("Options")->getComponent<GuiSliderUser>()->thumb.fixedWidth, 30);
    std::string error;
    ASSERT_TRUE(pressElement(engine, *scene.findPath("Canvas/Play"), error)) << error;
    // Both presses are requested before any frame runs, and the three frames below are enough to
    // finish the two of them.
    ASSERT_TRUE(pressElement(engine, *scene.findPath("Canvas/Sens"), error)) << error;
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(receiver->clicks, 1);
    // One value, from the press. Loading the slider with 150 must not call the binding.
    ASSERT_EQ(receiver->values.size(), 1u);
    EXPECT_NEAR(receiver->values[0], 310, 1e-3);  // the middle of 10..610
}

TEST_F(UiSceneFile, BadBindingsAndStylesAreProblemsNamingTheField) {
    struct Case {
        // Put into the scene as the canvas's third component. Each one has a single mistake, which
        // is why exactly one problem is expected.
        const char* component;
        const char* mustMention;
    } cases[] = {
        {R"({"type": "Button", "onClick": [{"target": "Nobody", "component": "UiReceiver", "operation": "clickPlay"}]})",
         "Nobody"},
        {R"({"type": "Button", "onClick": [{"target": "Canvas", "component": "UiReceiver"}]})", "operation"},
        {R"({"type": "Button", "onClick": [{"target": "Canvas", "component": "A", "operation": "b", "arg": 1}]})", "arg"},
        {R"({"type": "GuiSliderUser", "track": {"colour": [1, 1, 1, 1]}})", "colour"},
        {R"({"type": "GuiSliderUser", "thumb": {"alignment": "Middle"}})", "alignment"},
    };
    for (const Case& c : cases) {
        // The text is cut open inside the component list, the case goes in there, and the brackets
        // are closed after it.
        write(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, )") +
              c.component + "]}]}");
        // A single bad field makes the whole load fail; the scene is not accepted with the
        // component left out.
        EXPECT_FALSE(engine.scenes().loadNow("Menu"));
        ASSERT_EQ(problems.size(), 1u) << c.component;
        EXPECT_NE(problems[0].find(c.mustMention), std::string::npos) << problems[0];
        // The message has to name the object as well as the field, so that an author can find the
        // place in a large scene.
        EXPECT_NE(problems[0].find("Canvas"), std::string::npos) << problems[0];
    }
}

}  // namespace
