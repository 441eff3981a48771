// What the endings show coming and going: the family's overlays closing in at their rate and held
// once the sound dies away, and the diary page's words rising with the sheet, the hidden cross left
// alone.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/FadeUpDiaryPage.h"
#include "game/endings/LookAtHexmorraFamily.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Returns a pointer to an image that starts fully transparent; the scene object holding it belongs
// to `w`, so the pointer must not outlive that world.
Image* overlay(BehaviourWorld& w, const char* name) {
    Image* image = nullptr;
    w.make(name, Vector3(0), [&](SceneObject& o) {
        image = o.addComponent<Image>();
        image->color = Color(1, 1, 1, 0);
    });
    return image;
}

TEST(EndOverlays, GrowAtTheRateWhileTheEndLastsAndStayWhereTheyAreOnceItFades) {
    BehaviourWorld w;
    Image* blood = overlay(w, "EndScreenEffectBlood");
    Image* bruise = overlay(w, "EndScreenEffectBrus");
    auto& holder = w.make("ScriptHolder");
    auto* family = w.add<game::LookAtHexmorraFamily>(holder, [](game::LookAtHexmorraFamily& f) { f.healthDecayRate = 20; });
    w.advance(0.5f);
    // Half a second at this rate would already show 0.1, so an exact 0 proves nothing grows before
    // `ifEnd` is set.
    EXPECT_FLOAT_EQ(blood->alpha(), 0);
    family->ifEnd = true;
    struct Case {
        // Seconds since the previous case, not since the start: at 20 points of 100 a second, 2.5
        // s gives 0.5 and the next 2.5 s gives 1.
        float after;
        float alpha;
    };
    for (const Case c : {Case{2.5f, 0.5f}, Case{2.5f, 1.0f}}) {
        w.advance(c.after);
        EXPECT_NEAR(blood->alpha(), c.alpha, 0.02f);
        EXPECT_NEAR(bruise->alpha(), c.alpha, 0.02f);
    }
    family->ifEnd = false;
    family->ifEndfadeDown = true;
    // Read before another frame runs, so it is the level the end left behind.
    const float held = blood->alpha();
    w.advance(2);
    EXPECT_FLOAT_EQ(blood->alpha(), held);
}

TEST(DiaryPage, ItsWordsRiseWithTheSheetAndTheHiddenCrossIsLeftAlone) {
    BehaviourWorld w;
    auto& page = w.make("Page");
    // Off while it is built, so the children and their colours are in place before the fade
    // begins.
    page.setActive(false);
    auto* sheet = page.addComponent<Image>();
    sheet->color = Color(0.9f, 0.9f, 0.9f, 1);
    auto& words = w.make("Writing", Vector3(0), nullptr, &page);
    auto* text = words.addComponent<Text>();
    text->color = Color(0.2f, 0.2f, 0.2f, 0.8f);
    auto& cross = w.make("Cross", Vector3(0), nullptr, &page);
    auto* crossImage = cross.addComponent<Image>();
    crossImage->color = Color(1, 1, 1, 0.9f);
    cross.setActive(false);
    w.add<game::FadeUpDiaryPage>(page, [](game::FadeUpDiaryPage& f) { f.fadeBlackSpeed = 0.5f; });
    page.setActive(true);
    w.advance(0.05f);
    EXPECT_LT(sheet->color.a, 0.1f);
    EXPECT_LT(text->color.a, 0.1f);
    w.advance(1.0f);
    // About 1.05 s at 0.5 a second is 0.525 of each one's own alpha: 0.525 for the sheet, 0.8 *
    // 0.525 = 0.42 for the words.
    EXPECT_NEAR(sheet->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(text->color.a, 0.4f, 0.05f);
    w.advance(1.5f);
    // By 2.55 s the rise would have passed 1, so this also checks that each stops at its authored
    // alpha.
    EXPECT_FLOAT_EQ(sheet->color.a, 1);
    EXPECT_FLOAT_EQ(text->color.a, 0.8f);
    EXPECT_FLOAT_EQ(crossImage->color.a, 0.9f);
}

}  // namespace
