// The flashlight's random faltering over a long stretch of play, and the outage from the moment the
// player walks in to the moment they can walk again; each with reduced flicker off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/atmosphere/FlashlightBasicFlicker.h"
#include "game/atmosphere/FlashlightOff.h"
#include "game/player/FPSControllerNEW.h"
#include "game/support/SettingsKeys.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

/// The most changes that fall in any one second of `times`.
int busiestSecond(const std::vector<double>& times) {
    int most = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        size_t j = i;
        while (j < times.size() && times[j] - times[i] < 1.0 - 1e-6) ++j;
        most = std::max(most, static_cast<int>(j - i));
    }
    return most;
}

TEST(Flashlight, TenMinutesOfFlickerKeepTheirDelaysAndEndOnTheLightsOwnIntensity) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced flicker" : "full flicker");
        BehaviourWorld w;
        w.engine().prefs().setInt(game::settings::kReducedFlicker, reduced ? 1 : 0);
        Light* light = nullptr;
        game::FlashlightBasicFlicker* flicker = nullptr;
        w.make("Flashlight", Vector3(0), [&](SceneObject& o) {
            light = o.addComponent<Light>();
            light->intensity = 4;
            flicker = o.addComponent<game::FlashlightBasicFlicker>();
        });
        std::vector<double> starts, changes;
        float last = light->intensity;
        int seen = 0;
        bool neverNegative = true;
        for (int f = 0; f < 600 * 60; ++f) {
            w.frames(1);
            const double now = f / 60.0;
            if (flicker->effectsPlayed != seen) {
                seen = flicker->effectsPlayed;
                starts.push_back(now);
            }
            if (light->intensity != last) {
                changes.push_back(now);
                last = light->intensity;
            }
            neverNegative &= light->intensity >= 0;
        }
        // Let the last effect finish before reading the end state.
        w.advance(5);
        ASSERT_GE(starts.size(), 7u);
        EXPECT_GT(starts[0], 40.0);
        for (size_t i = 1; i < starts.size(); ++i) {
            EXPECT_GT(starts[i] - starts[i - 1], 40.0);
            EXPECT_LE(starts[i] - starts[i - 1], 80.0 + 2.0 / 60);
        }
        EXPECT_FLOAT_EQ(light->intensity, 4.0f);
        EXPECT_FLOAT_EQ(flicker->currentIntensity, 4.0f);
        EXPECT_TRUE(neverNegative);
        if (reduced)
            EXPECT_LE(busiestSecond(changes), 3);
        else
            EXPECT_GT(busiestSecond(changes), 3);  // off, the effects run as made: far more than three
    }
}

TEST(Flashlight, TheOutageHoldsThePlayerInTheDarkShowsTheFaceAndGivesControlBack) {
    // The house's own dark ambient: the light comes back to it, and the dim step keeps the ratio of the
    // outage's dim colour (0.29, 0.33, 0.38) to its bright one (0.74, 0.87, 1).
    const Color house{0.06f, 0.065f, 0.09f, 1};
    const Color bright = house, black{0, 0, 0, 1};
    const Color dim{house.r * (0.29f / 0.74f), house.g * (0.33f / 0.87f), house.b * (0.38f / 1.0f), 1};
    struct Case {
        bool reduced;
        std::vector<Color> ambients;  // in order, from the entry
    };
    const Case cases[] = {{false, {dim, bright, dim, black, bright}}, {true, {dim, black, bright}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduced ? "reduced flicker" : "full flicker");
        BehaviourWorld w;
        w.engine().addSystem(std::make_unique<RenderSystem>(w.engine()));
        w.engine().prefs().setInt(game::settings::kReducedFlicker, c.reduced ? 1 : 0);
        w.floor();
        SceneObject& body = w.player({0, 0, 0});
        auto* walk = w.add<game::FPSControllerNEW>(body);
        SceneObject& moon = w.make("Moonlight");
        SceneObject& pad = w.make("LookPad");
        SceneObject& face = w.make("Face", {0, 1.6f, 6});
        face.setActive(false);
        Light* torch = nullptr;
        w.make("Flashlight", Vector3(0), [&](SceneObject& o) { torch = o.addComponent<Light>(); });
        SceneObject& zone = w.trigger("Outage", {0, 1, 3}, {2, 2, 1});
        w.add<game::FlashlightOff>(zone, [&](game::FlashlightOff& off) {
            off.stopMovement.reset(&body);
            off.directionalLight.reset(&moon);
            off.touchArea.reset(&pad);
            off.face.reset(&face);
            off.flashlight.reset(torch);
            // soundHolder and animationHolder left empty: those steps do nothing, the rest still run.
        });
        auto* render = w.engine().system<RenderSystem>();
        render->setAmbient(house);
        // Sampled before every frame from the start: the entry comes somewhere along the walk in.
        const Color before = render->ambient();
        std::vector<Color> ambients{before};
        double entry = -1, faceFrom = -1, faceTo = -1, backAt = -1;
        bool heldThroughout = true;
        w.everyFrame([&] {
            const double t = w.engine().time().time;
            if (render->ambient() != ambients.back()) ambients.push_back(render->ambient());
            if (entry < 0 && render->ambient() != before) entry = t;
            if (entry < 0) return;
            if (t - entry < 8.4) heldThroughout &= !walk->enabled() && !pad.activeSelf() && !moon.activeSelf();
            if (face.activeSelf() && faceFrom < 0) faceFrom = t - entry;
            if (!face.activeSelf() && faceFrom >= 0 && faceTo < 0) faceTo = t - entry;
            if (walk->enabled() && backAt < 0) backAt = t - entry;
        });
        const Ref<SceneObject> zoneRef(&zone);
        ASSERT_TRUE(w.enter(zone));
        w.advance(10);
        EXPECT_TRUE(heldThroughout);
        ambients.erase(ambients.begin());
        EXPECT_EQ(ambients, c.ambients);
        EXPECT_NEAR(faceFrom, 5.5, 0.1);
        EXPECT_NEAR(faceTo, 8.5, 0.1);
        EXPECT_NEAR(backAt, 8.5, 0.1);
        EXPECT_TRUE(pad.activeSelf());
        EXPECT_TRUE(moon.activeSelf());
        EXPECT_TRUE(torch->enabled());
        EXPECT_FALSE(zoneRef.get());  // fired once and gone
    }
}

TEST(Flashlight, TheOutageIgnoresABodyNotTaggedPlayer) {
    BehaviourWorld w;
    SceneObject& body = w.player({0, 0, 0});
    body.setTag("Untagged");
    auto* walk = w.add<game::FPSControllerNEW>(body);
    SceneObject& zone = w.trigger("Outage", {0, 1, 3}, {2, 2, 1});
    w.add<game::FlashlightOff>(zone, [&](game::FlashlightOff& off) { off.stopMovement.reset(&body); });
    ASSERT_TRUE(w.enter(zone));
    w.advance(1);
    EXPECT_TRUE(walk->enabled());
    EXPECT_FALSE(w.logged("outage"));
}

}  // namespace
