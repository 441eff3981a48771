// The player's health under a stalker's gaze, the baby's bites and a syringe: how long each difficulty
// lets the player live, what the two overlays show, the pull toward the ghost, and odd frame times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/health/PlayerHealth.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

/// A stalker that sees the player every frame while `seeing`, as the ghosts call it: rate first, then
/// the pull and the drain; unseen it ends the gaze.
class GazeProbe : public Behaviour {
public:
    Ref<game::PlayerHealth> health;
    float rate = 25;
    bool seeing = false;
    bool pulls = false;
    void update() override {
        auto* h = health.get();
        if (!h) return;
        if (seeing) {
            h->healthDecayRate = rate;
            if (pulls) h->faceGhost();
            h->HealthDecreaseBlood();
        } else {
            h->HealthIncreaseBlood();
        }
    }
};
HEX_REGISTER(GazeProbe, Behaviour)

/// The player with its health, both overlays and the slider, and a stalker that has not seen it yet.
struct HealthWorld {
    BehaviourWorld w;
    Image* blood = nullptr;
    Image* bite = nullptr;
    Slider* slider = nullptr;
    game::PlayerHealth* health = nullptr;
    GazeProbe* gaze = nullptr;

    explicit HealthWorld(const std::function<void(game::PlayerHealth&)>& setup = nullptr) {
        blood = w.element("BloodScreen", {0, 0}, {1280, 720}).addComponent<Image>();
        bite = w.element("BiteScreen", {0, 0}, {1280, 720}).addComponent<Image>();
        auto& bar = w.element("HealthBar", {0, 300}, {300, 20});
        slider = w.add<Slider>(bar, [](Slider& s) { s.maxValue = 100; });
        SceneObject& player = w.player({0, 0, 0});
        health = w.add<game::PlayerHealth>(player, [&](game::PlayerHealth& h) {
            h.bloodScreenHexmorra.reset(blood);
            h.biteScreen.reset(bite);
            h.healthSlider.reset(slider);
            h.stopWalk.reset(&player);
            h.hexmorraActive = true;
            if (setup) setup(h);
        });
        gaze = w.add<GazeProbe>(w.make("Stalker", {0, 0, 5}), [&](GazeProbe& g) { g.health.reset(health); });
        w.frames(1);
    }
    /// Seconds from now until the death sequence has begun, looked at from full health; -1 if it never
    /// began within `limit` seconds.
    float secondsToDeath(float limit) {
        const double from = w.engine().time().time;
        for (int f = 0; f < limit * BehaviourWorld::kFps; ++f) {
            w.frames(1);
            if (health->deadPlayer) return static_cast<float>(w.engine().time().time - from);
        }
        return -1;
    }
};

constexpr float kFrame = 1.0f / BehaviourWorld::kFps;

TEST(PlayerHealth, AGazeKillsInTheTimeOfItsDifficulty) {
    struct Case {
        const char* what;
        float rate;
        float seconds;
    };
    const Case cases[] = {
        {"easy near", 10, 10},  {"easy far", 5, 20},   {"medium near", 25, 4},
        {"medium far", 12.5f, 8}, {"hard near", 50, 2}, {"hard far", 25, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HealthWorld h;
        h.gaze->rate = c.rate;
        h.gaze->seeing = true;
        const float t = h.secondsToDeath(c.seconds + 2);
        // The drain of the frame that empties it and the bounds check of the next are one frame apart.
        EXPECT_NEAR(t, c.seconds, 2.5f * kFrame);
        // Death set exactly 0; the gaze of the same frame, after it, goes on below.
        EXPECT_FLOAT_EQ(h.health->health, -c.rate * kFrame);
        EXPECT_FLOAT_EQ(h.blood->alpha(), 1.0f);
        h.w.advance(1);
        EXPECT_NEAR(h.health->health, -c.rate * (1 + kFrame), 1e-3f);
    }
}

TEST(PlayerHealth, BitesKillAfterTheirDifficultysCount) {
    struct Case {
        float damage;
        int bites;
    };
    for (const Case c : {Case{10, 10}, Case{25, 4}, Case{45, 3}}) {
        SCOPED_TRACE(c.damage);
        HealthWorld h([&](game::PlayerHealth& p) { p.BabyDamage = c.damage; });
        for (int i = 1; i < c.bites; ++i) {
            h.health->babyBitePlayer();
            h.w.advance(0.5f);
        }
        EXPECT_FALSE(h.health->deadPlayer);
        EXPECT_GT(h.health->health, 0);
        h.health->babyBitePlayer();
        EXPECT_FALSE(h.health->deadPlayer);  // the bounds check is in the next frame
        h.w.frames(1);
        EXPECT_TRUE(h.health->deadPlayer);
        EXPECT_EQ(h.health->health, 0.0f);
    }
}

TEST(PlayerHealth, ABiteShowsItsOverlayByTheSharedLevelAndFadesItOut) {
    struct Case {
        const char* what;
        float tempHealth;
        float damage;
        float alpha;
    };
    const Case cases[] = {
        {"easy from clear", 100, 10, 0.10f},
        {"medium from clear", 100, 25, 0.25f},
        {"hard from clear", 100, 45, 0.45f},
        {"medium over a half-dark blood overlay", 50, 25, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HealthWorld h([&](game::PlayerHealth& p) { p.BabyDamage = c.damage; });
        h.health->tempHealth = c.tempHealth;
        h.health->healthDecayRate = 25;
        h.health->babyBitePlayer();
        EXPECT_TRUE(h.bite->enabled());
        EXPECT_NEAR(h.bite->alpha(), c.alpha, 1e-5f);
        EXPECT_EQ(h.health->health, 100 - c.damage);
        // Held for 0.2 s, then it fades at the decay rate (twice as fast while the blood overlay, with
        // the same level, clears too) and switches off once clear.
        h.w.advance(0.2f - kFrame);
        EXPECT_FALSE(h.health->playerBitenFade);
        h.w.frames(2);
        EXPECT_TRUE(h.health->playerBitenFade);
        const float fadeSeconds = (100 - (c.tempHealth - c.damage)) / (2 * 25.0f);
        h.w.advance(fadeSeconds + 0.1f);
        EXPECT_FALSE(h.health->playerBitenFade);
        EXPECT_FALSE(h.bite->enabled());
        EXPECT_EQ(h.health->tempHealth, 100.0f);
        EXPECT_FLOAT_EQ(h.bite->alpha(), 0.0f);
    }
}

TEST(PlayerHealth, TheBloodOverlayFollowsTheHealthLostThenClearsAtTheDecayRate) {
    HealthWorld h;
    h.gaze->rate = 25;
    h.gaze->seeing = true;
    h.w.advance(2);  // half the health at medium
    EXPECT_NEAR(h.health->health, 50, 0.5f);
    EXPECT_NEAR(h.blood->alpha(), 1 - h.health->health / 100, 1e-5f);
    EXPECT_NEAR(h.slider->value(), h.health->health, 1e-5f);
    // Looking away: the drain stops and the overlay clears at 25 points a second of its own level.
    h.gaze->seeing = false;
    const float lost = h.health->health;
    h.w.advance(1);
    EXPECT_EQ(h.health->health, lost);
    EXPECT_NEAR(h.health->tempHealth, 50 + 25, 1.0f);
    EXPECT_NEAR(h.blood->alpha(), 1 - h.health->tempHealth / 100, 1e-5f);
    // Seen again: the overlay jumps back to the health lost.
    h.gaze->seeing = true;
    h.w.frames(1);
    EXPECT_NEAR(h.blood->alpha(), 1 - h.health->health / 100, 1e-5f);
    EXPECT_GT(h.blood->alpha(), 0.5f);
}

TEST(PlayerHealth, TheSecondStalkersDrainLastsOnlyWhileItCalls) {
    HealthWorld h([](game::PlayerHealth& p) { p.hexmorraActive = false; });
    h.health->HealthDecreaseBlood();
    EXPECT_TRUE(h.health->playerDamage);
    h.w.frames(1);
    EXPECT_FALSE(h.health->playerDamage);
}

TEST(PlayerHealth, ASyringeOverNinetyShowsAFullBarNextFrame) {
    HealthWorld h;
    h.health->health = 90;
    h.health->health += 60;  // what the pickup writes
    EXPECT_EQ(h.health->health, 150.0f);
    h.w.frames(1);
    EXPECT_EQ(h.health->health, 100.0f);
    EXPECT_TRUE(h.health->healthFull);
    EXPECT_EQ(h.slider->value(), 100.0f);
}

TEST(PlayerHealth, TheViewIsPulledForHalfASecondThenRestsTillTwoAndAHalf) {
    HealthWorld h([](game::PlayerHealth& p) { p.speed = 2; });
    SceneObject& player = *h.w.find("Player");
    SceneObject& head = h.w.make("Main Camera", {0, 1.6f, 0}, [](SceneObject& o) {
        o.setTag("MainCamera");
        o.addComponent<Camera>();
    }, &player);
    h.health->playerHead.reset(&head);
    // The ghost stands to the player's right.
    h.w.make("LookAt", {5, 1.6f, 0});
    h.gaze->pulls = true;
    h.gaze->seeing = true;
    auto yaw = [&] { return player.transform().eulerAngles().y; };
    h.w.frames(1);
    const float first = yaw();
    EXPECT_GT(first, 0.5f);
    h.w.advance(0.5f - 2 * kFrame);
    const float beforeFreeze = yaw();
    EXPECT_GT(beforeFreeze, first);
    EXPECT_FALSE(h.health->seeHexmorraFreeze);
    h.w.advance(3 * kFrame);
    EXPECT_TRUE(h.health->seeHexmorraFreeze);
    const float frozen = yaw();
    h.w.advance(1.8f);
    EXPECT_TRUE(h.health->seeHexmorraFreeze);
    EXPECT_FLOAT_EQ(yaw(), frozen);
    // The first sequence of the burst lets go at 2.5 s, and a new burst pulls until 3 s.
    h.w.advance(0.3f);
    EXPECT_FALSE(h.health->seeHexmorraFreeze);
    EXPECT_GT(yaw(), frozen);
    h.w.advance(0.5f);
    EXPECT_TRUE(h.health->seeHexmorraFreeze);
    EXPECT_LT(yaw(), 90.5f);
    // Without a "LookAt" nothing turns.
    h.w.scene().destroy(*h.w.find("LookAt"));
    h.w.advance(3);
    const float still = yaw();
    h.w.advance(1);
    EXPECT_EQ(yaw(), still);
}

TEST(PlayerHealth, NoFrameTimeOrRateMakesHealthNoNumber) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float frame;
        float timeScale;
        float rate;
    };
    const Case cases[] = {
        {"no-number frame", kNaN, 1, 25},   {"negative frame", -1, 1, 25},  {"zero frame", 0, 1, 25},
        {"huge frame", 1e30f, 1, 25},       {"huge time scale", kFrame, 1000, 25},
        {"infinite rate", kFrame, 1, kInf}, {"no-number rate", kFrame, 1, kNaN}, {"zero rate", kFrame, 1, 0},
        {"negative rate", kFrame, 1, -1e30f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HealthWorld h;
        h.gaze->rate = c.rate;
        h.gaze->seeing = true;
        h.w.engine().time().timeScale = c.timeScale;
        for (int f = 0; f < 30; ++f) {
            h.gaze->seeing = f % 10 < 6;  // seen and not, so both overlays' recoveries run too
            if (f == 3) h.health->babyBitePlayer();
            h.w.engine().frame(c.frame);
            ASSERT_TRUE(std::isfinite(h.health->health)) << "frame " << f;
            ASSERT_TRUE(std::isfinite(h.health->tempHealth)) << "frame " << f;
            ASSERT_GE(h.blood->alpha(), 0.0f);
            ASSERT_LE(h.blood->alpha(), 1.0f);
            ASSERT_GE(h.bite->alpha(), 0.0f);
            ASSERT_LE(h.bite->alpha(), 1.0f);
            if (h.health->deadPlayer) {
                ASSERT_LE(h.health->health, 0.0f);
            }
        }
        EXPECT_LE(h.health->health, 100.0f);
    }
}

}  // namespace
