// The dot at the screen's centre: there exactly when a tap there would reach something that answers.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "game/interaction/TapHint.h"
#include "game/support/SettingsKeys.h"
#include "tests/game/interaction/TapWorld.h"

using namespace hex;
using hex::test::TapWorld;

namespace {

// Looks straight ahead at a tagged box and checks whether the dot is switched on. HintWorld adds
// the dot and a TapHint to the room from TapWorld and points the hint at that room's dispatcher.
// The dot follows within a frame of a change, with no finger down.
struct HintWorld : TapWorld {
    HintWorld() {
        dot = &w.make("Dot");
        hint = w.add<game::TapHint>(w.make("Hint"), [&](game::TapHint& h) {
            h.hint.reset(dot);
            h.dispatcher.reset(w.find("OpenDoor"));
        });
        w.frames(1);
    }
    SceneObject* dot = nullptr;
    game::TapHint* hint = nullptr;
};

TEST(TapHint, ShowsWithinTheReachOfTheTapThatWouldAnswer) {
    // Reach depends on the tag: doorkey still shows at 3.8, where dooropenL at 4.0 and cabinet at
    // 3.6 do not.
    const struct Case {
        const char* tag;
        float distance;
        bool shown;
    } cases[] = {
        {"dooropenL", 3.0f, true},     {"dooropenL", 4.0f, false},  {"safedoor", 3.0f, true},
        {"ExitDoor", 3.0f, true},      {"doorkey", 3.8f, true},     {"doorkey", 4.5f, false},
        {"MetalCan", 3.8f, true},      {"cabinet", 2.8f, true},     {"cabinet", 3.6f, false},
        {"Untagged", 2.0f, false},     {"Player", 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.distance));
        HintWorld h;
        h.door(c.tag, "", c.distance);
        h.w.frames(1);
        EXPECT_EQ(h.dot->activeSelf(), c.shown);
    }
}

TEST(TapHint, GoesWhenTheObjectIsHandledOrTheSettingIsOffAndNeverTapsAnything) {
    HintWorld h;
    SceneObject& drawer = h.door("byroloda", "ByroLodaAnim", 2.0f);
    h.w.box("Wall", {0, TapWorld::kEye, 4.0f}, {3, 3, 0.2f});
    h.w.frames(5);
    EXPECT_TRUE(h.dot->activeSelf());
    EXPECT_EQ(drawer.tag(), "byroloda");  // looking is not tapping
    EXPECT_EQ(h.source->oneShotsPlayed(), 0);

    // The setting is changed in mid-run to show that the hint follows it without being built anew.
    h.w.engine().prefs().setInt(game::settings::kTapHint, 0);
    h.w.frames(1);
    EXPECT_FALSE(h.dot->activeSelf());
    h.w.engine().prefs().setInt(game::settings::kTapHint, 1);
    h.w.frames(1);
    EXPECT_TRUE(h.dot->activeSelf());

    h.tap(drawer);
    EXPECT_EQ(drawer.tag(), "Untagged");
    // The box is still in view; its tag is now Untagged, and that alone takes the dot away.
    EXPECT_FALSE(h.dot->activeSelf());
}

}  // namespace
