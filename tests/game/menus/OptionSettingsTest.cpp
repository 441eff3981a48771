// The options' own settings: a switch shows and acts as "on" only for a stored 1, whatever else the file
// holds, and the brightness reads a value outside its slider's range as the default.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Brightness.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/BrightnessSlider.h"
#include "game/menus/SettingSwitch.h"
#include "game/support/DisplayBrightness.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Each row pairs a stored value with the word it shows and the value one press leaves. A stored 7
// shows "Off" and the press writes 1; a stored 2 with shownOnWhenSet false shows "On" and the
// press also writes 1. The flag turns the label round but not the press, which goes to 0 only from
// a stored 1.
TEST(SettingSwitch, OnlyAStoredOneIsOnAndAPressWritesAGoodValueOverAnyOther) {
    struct Case {
        int stored;
        bool present;
        bool shownOnWhenSet;
        const char* shows;
        int afterPress;
    };
    const Case cases[] = {
        {0, false, true, "Off", 1}, {1, true, true, "On", 0},    {0, true, true, "Off", 1},
        {7, true, true, "Off", 1},  {-1, true, true, "Off", 1},  {1, true, false, "Off", 0},
        {2, true, false, "On", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << (c.present ? "" : " (absent)") << (c.shownOnWhenSet ? "" : " inverted"));
        BehaviourWorld w;
        // Written before the switch exists, so its first read already meets the case's value. An
        // absent case skips the write, and its 0 then serves just as a label in the trace.
        if (c.present) w.engine().prefs().setInt("Captions", c.stored);
        SceneObject& button = w.element("Switch", {0, 0}, {160, 76});
        SceneObject& value = w.element("Value", {0, 0}, {160, 76}, &button);
        Text* text = w.add<Text>(value);
        auto* sw = w.add<game::SettingSwitch>(button, [&](game::SettingSwitch& s) {
            s.key = "Captions";
            s.valueText.reset(text);
            s.shownOnWhenSet = c.shownOnWhenSet;
        });
        w.frames(1);
        EXPECT_EQ(text->text, c.shows);
        sw->toggle();
        // The fallback -99 lies outside the table, so a key that was never written cannot be
        // mistaken for a stored 0 or 1.
        EXPECT_EQ(w.engine().prefs().getInt("Captions", -99), c.afterPress);
        EXPECT_NE(text->text, c.shows);
        // Hidden, the switch does not answer a press that arrives in the same frame.
        button.setActive(false);
        sw->toggle();
        // By now the stored value is 0 or 1, so a second press that counted would have flipped it
        // and the comparison would fail.
        EXPECT_EQ(w.engine().prefs().getInt("Captions", -99), c.afterPress);
    }
}

TEST(Brightness, AStoredValueOutsideTheRangeReadsAsTheDefaultAndTheSliderStoresWithinIt) {
    struct Case {
        int stored;
        bool present;
        int reads;
    };
    // 60 and 180 belong to the range, while 59 and 181 are the first values outside it. The last
    // case is the smallest int, spelled as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    for (const Case& c : {Case{0, false, 100}, Case{60, true, 60}, Case{180, true, 180}, Case{59, true, 100},
                          Case{181, true, 100}, Case{-2147483647 - 1, true, 100}}) {
        SCOPED_TRACE(c.stored);
        BehaviourWorld w;
        if (c.present) w.engine().prefs().setInt("Brightness", c.stored);
        EXPECT_EQ(game::brightness::storedPercent(w.engine()), c.reads);
    }
    BehaviourWorld w;
    w.engine().addSystem(std::make_unique<RenderSystem>(w.engine()));  // headless: keeps the value, draws nothing
    SceneObject& bar = w.element("Brightness", {0, 0}, {520, 44});
    Slider* slider = w.add<Slider>(bar, [](Slider& s) {
        s.minValue = 60;
        s.maxValue = 180;
    });
    Image* figure = w.add<Image>(w.element("Figure", {0, -120}, {64, 128}));
    auto* b = w.add<game::BrightnessSlider>(bar, [&](game::BrightnessSlider& s) {
        s.slider.reset(slider);
        s.referenceFigure.reset(figure);
    });
    w.frames(1);
    EXPECT_EQ(slider->value(), 100.0f);
    EXPECT_FLOAT_EQ(figure->color.r, game::brightness::kReferenceTone);  // at 100 % the tone as drawn
    // 149.6 tells rounding from cutting: the nearest percent is 150, where dropping the fraction
    // would store 149. The renderer takes the same value as a factor, 150 / 100 = 1.5.
    b->DragSlider(149.6f);
    EXPECT_EQ(w.engine().prefs().getInt("Brightness"), 150);
    EXPECT_FLOAT_EQ(w.engine().system<RenderSystem>()->brightness(), 1.5f);
    EXPECT_FLOAT_EQ(figure->color.r, brightened(game::brightness::kReferenceTone, 1.5f));
    b->DragSlider(1e9f);
    EXPECT_EQ(w.engine().prefs().getInt("Brightness"), 180);
    // The 180 left by the drag before must still stand. NaN has no percent, and converting it to
    // int is undefined in C++, so it must not reach the stored value.
    b->DragSlider(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(w.engine().prefs().getInt("Brightness"), 180);
}

TEST(Brightness, TheCurveLeavesBlackWhiteAndTheDefaultAloneAndTheRendererKeepsToItsRange) {
    EXPECT_EQ(brightened(0.3f, 1), 0.3f);
    EXPECT_EQ(brightened(0, 1.8f), 0.0f);
    EXPECT_FLOAT_EQ(brightened(1, 0.6f), 1.0f);
    // Plain multiplication would give 0.05 * 1.5 = 0.075, below the 0.1 asked for here, and 0.05 *
    // 0.6 = 0.03, above the 0.025 of the next check. Dark tones must therefore move further than a
    // linear scale would take them.
    EXPECT_GT(brightened(0.05f, 1.5f), 0.05f * 2);
    EXPECT_LT(brightened(0.05f, 0.6f), 0.05f / 2);
    BehaviourWorld w;
    w.engine().addSystem(std::make_unique<RenderSystem>(w.engine()));
    RenderSystem& r = *w.engine().system<RenderSystem>();
    // NaN compares false with both limits, so it needs an answer of its own, the neutral 1, while
    // 100 and -1 end at the nearer limit.
    r.setBrightness(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(r.brightness(), 1.0f);
    r.setBrightness(100);
    EXPECT_EQ(r.brightness(), kMaxBrightness);
    r.setBrightness(-1);
    EXPECT_EQ(r.brightness(), kMinBrightness);
}

}  // namespace
