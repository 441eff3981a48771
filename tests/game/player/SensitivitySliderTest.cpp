// The options menu's look-sensitivity slider: where it starts from the stored setting and the holder
// that carries the value across loads, and what a touch on it writes back.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/player/SensitivitySlider.h"
#include "game/session/KeptSensitivity.h"
#include "game/support/SettingsKeys.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// As in the level's options menu: 600 by 40 in the middle of the screen, 30 to 400.
constexpr float kMin = 30, kMax = 400, kWidth = 600;

struct Options {
    Slider* slider = nullptr;
    game::SensitivitySlider* behaviour = nullptr;
    game::saveSensitivityData* holder = nullptr;
};

Options optionsMenu(BehaviourWorld& w, float held) {
    Options o;
    SceneObject& holder = w.make("SaveSensitivity");
    o.holder = w.add<game::saveSensitivityData>(holder, [&](game::saveSensitivityData& h) { h.sliderValue = held; });
    SceneObject& bar = w.element("Sensitivity", {0, 0}, {kWidth, 40});
    w.add<Image>(bar);
    o.slider = w.add<Slider>(bar, [&](Slider& s) {
        s.minValue = kMin;
        s.maxValue = kMax;
        s.setValueWithoutNotify(150);
        UiBinding drag;
        drag.target.reset(&bar);
        drag.component = "SensitivitySlider";
        drag.operation = "DragSlider";
        s.onValueChanged = {drag};
    });
    o.behaviour = w.add<game::SensitivitySlider>(bar, [&](game::SensitivitySlider& b) {
        b.slider.reset(o.slider);
        b.savedValue.reset(&holder);
    });
    w.frames(1);
    return o;
}

TEST(SensitivitySlider, StartsFromTheStoredSettingAndShowsTheHoldersValue) {
    struct Case {
        int stored;         // 0 = nothing stored
        float held;         // the holder's value, carried from the last level
        float expectOwn;    // hSliderValue
        int expectStored;   // the setting afterwards
    } cases[] = {
        {0, 150, 150, 150},  // a first start stores the default
        {75, 75, 75, 75},
        {320, 200, 320, 320},  // the slider shows the holder, its own value the setting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        BehaviourWorld w;
        if (c.stored) w.engine().prefs().setInt(game::settings::kLookSensitivity, c.stored);
        const Options o = optionsMenu(w, c.held);
        EXPECT_FLOAT_EQ(o.behaviour->hSliderValue, c.expectOwn);
        EXPECT_EQ(w.engine().prefs().getInt(game::settings::kLookSensitivity), c.expectStored);
        EXPECT_FLOAT_EQ(o.slider->value(), c.held);
        EXPECT_FLOAT_EQ(o.holder->sliderValue, c.held) << "showing the value does not write it back";
    }
}

TEST(SensitivitySlider, ATouchOnTheBarWritesItsValueIntoTheHolder) {
    struct Case {
        float along;  // 0 = left end, 1 = right end
    } cases[] = {{0.1f}, {0.5f}, {0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.along);
        BehaviourWorld w;
        const Options o = optionsMenu(w, 150);
        const float x = BehaviourWorld::kWidth / 2.0f + (c.along - 0.5f) * kWidth;
        w.tap({x, BehaviourWorld::kHeight / 2.0f});
        const float expected = kMin + c.along * (kMax - kMin);
        EXPECT_NEAR(o.slider->value(), expected, 1.0f);
        EXPECT_FLOAT_EQ(o.holder->sliderValue, o.slider->value());
        EXPECT_FLOAT_EQ(o.behaviour->hSliderValue, o.slider->value());
        // Saving stores it, truncated toward zero.
        o.holder->SaveData();
        EXPECT_EQ(w.engine().prefs().getInt(game::settings::kLookSensitivity), static_cast<int>(o.slider->value()));
    }
}

TEST(SensitivitySlider, WithoutAHolderATouchStillMovesTheSlider) {
    BehaviourWorld w;
    const Options o = optionsMenu(w, 150);
    w.scene().destroy(o.holder->object());
    w.frames(1);
    w.tap({BehaviourWorld::kWidth / 2.0f + 0.4f * kWidth, BehaviourWorld::kHeight / 2.0f});
    EXPECT_NEAR(o.slider->value(), kMin + 0.9f * (kMax - kMin), 1.0f);
    EXPECT_FLOAT_EQ(o.behaviour->hSliderValue, o.slider->value());
}

}  // namespace
