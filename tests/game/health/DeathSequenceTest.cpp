// What happens from the first frame at 0 health: every control stops, the body falls and can no longer
// be found by the house's triggers, the screen goes black, the game-over text shows, and the road to
// the menu starts at 9 s through the advertising layer.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/AdBackend.h"
#include "engine/ads/AdEventQueue.h"
#include "engine/ads/AdsSystem.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/ads/PlayAds.h"
#include "game/antagonists/AIfollow.h"
#include "game/health/PlayerHealth.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

/// An advertising back-end that only counts what it is asked and never has anything to show.
class CountingBackend : public AdBackend {
public:
    // The count lives outside the back-end because the back-end is moved into the ads system and
    // then into the engine, where the test has no pointer to it.
    explicit CountingBackend(int& loads) : loads_(loads) {}
    const char* name() const override { return "counting"; }
    void initialise(const std::string&, AdEventQueue&) override {}
    void requestAdvertiserId() override {}
    void loadInterstitial() override { ++loads_; }
    // Never ready, so the road to the menu must get by without an advertisement;
    // TheEndComesAtItsMomentsAndTheRoadToTheMenuAtNine times that path.
    bool interstitialReady() const override { return false; }
    void showInterstitial() override {}
    bool showing() const override { return false; }
    void setConsent(bool) override {}
    void setApplicationPaused(bool) override {}

private:
    int& loads_;
};

// Builds a clip that carries only what these tests look at: its name, length and wrap mode, under
// a serial of its own. It has no curves, so playing it moves nothing.
AnimationClip clip(const std::string& name, float length, WrapMode wrap) {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.wrap = wrap;
    c.serial = AnimationClip::newSerial();
    return c;
}

/// The level's pieces that the death reaches: the walking body with its head-bob and footsteps, the
/// look behaviour, the on-screen controls, the black image, the game-over text and the game controller.
struct DyingPlayer {
    // Owns the engine, the scene and every object below; the raw pointers only look into it.
    // Declared first, so it is ready before the constructor body fills them.
    BehaviourWorld w;
    int adLoads = 0;
    SceneObject* player = nullptr;
    SceneObject* headBob = nullptr;
    SceneObject* joystick = nullptr;
    SceneObject* swipe = nullptr;
    SceneObject* options = nullptr;
    SceneObject* gameOverText = nullptr;
    Image* black = nullptr;
    game::FPSControllerNEW* walk = nullptr;
    game::CameraFollowExample* look = nullptr;
    game::NewJoystickScript* stick = nullptr;
    Animation* clips = nullptr;
    game::PlayerHealth* health = nullptr;

    DyingPlayer() {
        // Added before the game controller is made, so that the controller's early load already
        // reaches the counting back-end.
        auto ads = std::make_unique<AdsSystem>(w.engine(), std::make_unique<CountingBackend>(adLoads));
        ads->initialise("0123abcd");
        w.engine().addSystem(std::move(ads));
        w.addScene("Menu", [](Scene&) {});
        // The menu has to be loadable by name, since the death sequence ends there. It is an empty
        // scene: only its name is checked.
        w.engine().scenes().setBuildList({"Menu", "World"});

        joystick = &w.element("Joystick", {-400, -200}, {160, 160});
        stick = w.add<game::NewJoystickScript>(*joystick);
        swipe = &w.element("LookPad", {300, 0}, {600, 720});
        options = &w.element("OptionButton", {560, 300}, {80, 80});
        gameOverText = &w.element("GameOverText", {0, 0}, {800, 120});
        // Starts hidden, and the black image starts fully transparent, so whatever shows later was
        // brought up by the death sequence.
        gameOverText->setActive(false);
        auto& blackObject = w.element("BlackScreenEnd", {0, 0}, {1280, 720});
        black = blackObject.addComponent<Image>();
        black->color = Color(0, 0, 0, 0);
        SceneObject& controller = w.make("GameController");
        w.add<game::PlayAds>(controller);

        player = &w.player({0, 0, 0});
        walk = w.add<game::FPSControllerNEW>(*player);
        // Hangs under the player and carries both clips. The head-bob loops, so it would still be
        // playing after death unless something stopped it.
        headBob = &w.make("HeadBob", {0, 1.6f, 0}, [&](SceneObject& o) {
            clips = o.addComponent<Animation>();
            clips->addClip(clip(game::kHeadBobClip, 0.72f, WrapMode::Loop));
            clips->addClip(clip("PlayerDie", 1.5f, WrapMode::Once));
            o.addComponent<game::Footsteps>();
        }, player);
        // The name matters: PlayerHealth finds the look behaviour through an object called "Main
        // Camera".
        w.make("Main Camera", {0, 1.6f, 0}, [&](SceneObject& o) {
            look = o.addComponent<game::CameraFollowExample>();
        }, headBob);
        // The references are filled in the setup callback, before the first frame runs. One
        // joystick object serves both joystick references, so it must have its input zeroed as
        // well as be switched off.
        health = w.add<game::PlayerHealth>(*player, [&](game::PlayerHealth& h) {
            h.stopWalk.reset(player);
            h.animationHolder.reset(headBob);
            h.joystickReset.reset(joystick);
            h.joystickMovement.reset(joystick);
            h.swipeMovement.reset(swipe);
            h.OptionButton.reset(options);
            h.gameOverText.reset(gameOverText);
            h.blackScreenEnd.reset(black);
            h.gameController.reset(&controller);
        });
        // The start-up work needs a frame before the test sets its own state. Then the head-bob
        // plays and the stick is pushed forward, so death has something to stop.
        w.frames(1);
        clips->play(game::kHeadBobClip);
        stick->inputDir = {0, 1};
    }
};

TEST(Death, EveryControlStopsAtOnceAndTheBodyFalls) {
    DyingPlayer d;
    ASSERT_EQ(d.health->playerStopscript.get(), d.look);  // found on "Main Camera" at start
    // Puts a bite in progress when death comes. Its damage plays no part, as the next line
    // overwrites health.
    d.health->babyBitePlayer();
    d.health->health = 0;
    d.w.frames(1);
    EXPECT_TRUE(d.health->deadPlayer);
    EXPECT_EQ(d.health->health, 0.0f);
    EXPECT_TRUE(d.walk->playerDead);
    EXPECT_EQ(d.walk->forwardSpeed, 0.0f);
    EXPECT_EQ(d.walk->backwardSpeed, 0.0f);
    EXPECT_EQ(d.walk->sidestepSpeed, 0.0f);
    EXPECT_FALSE(d.look->enabled());
    EXPECT_EQ(d.stick->inputDir, Vector2(0));
    EXPECT_FALSE(d.joystick->activeSelf());
    EXPECT_FALSE(d.swipe->activeSelf());
    EXPECT_FALSE(d.options->activeSelf());
    EXPECT_EQ(d.player->tag(), "Untagged");
    EXPECT_FALSE(d.clips->isPlaying(game::kHeadBobClip));
    EXPECT_TRUE(d.clips->isPlaying("PlayerDie"));
    // At 0.8 speed the 1.5 s fall lasts 1.5 / 0.8 = 1.875 s.
    EXPECT_FLOAT_EQ(d.clips->state("PlayerDie")->speed, 0.8f);
    // Dead, the gaze no longer pulls the view, and more damage starts no second death.
    const Quaternion facing = d.player->transform().rotation();
    // Stands off to the player's right at eye height, so a pull would show as a turn. The
    // rotations are compared exactly: not even a small turn passes.
    d.w.make("LookAt", {5, 1.6f, 0});
    d.health->faceGhost();
    EXPECT_EQ(d.player->transform().rotation(), facing);
    // A second death would set health back to 0. Ending below -20 shows both that the bounds check
    // no longer acts and that a bite still subtracts.
    d.health->health = -20;
    d.w.frames(1);
    d.health->babyBitePlayer();
    d.w.advance(1);
    EXPECT_LT(d.health->health, -20.0f);
    EXPECT_FALSE(d.clips->isPlaying(game::kHeadBobClip));
}

TEST(Death, TheEndComesAtItsMomentsAndTheRoadToTheMenuAtNine) {
    DyingPlayer d;
    // Taken as a baseline, so the table counts only the loads that come after death.
    const int loadsBefore = d.adLoads;  // the game controller's early load
    d.health->health = 0;
    d.w.frames(1);  // the first frame at 0: the moments are counted from here
    struct Moment {
        float at;
        float blackAlpha;  // within 0.05
        bool text;
        int loads;
        bool blackScreenOfTheRoad;
    };
    // Most rows sit 0.05 s either side of a change: text at 4 s, first load at 7 s, road at 9 s.
    // The black fades in from 2 s to 4 s, so 2.5 s gives (2.5 - 2) / 2 = 0.25 and 3.95 s gives
    // 0.975, within the tolerance of 1.
    const Moment moments[] = {
        {1.9f, 0, false, 0, false},    {2.5f, 0.25f, false, 0, false}, {3.0f, 0.5f, false, 0, false},
        {3.95f, 1, false, 0, false},   {4.05f, 1, true, 0, false},     {6.95f, 1, true, 0, false},
        {7.05f, 1, true, 1, false},    {8.95f, 1, true, 1, false},
        {9.05f, 1, true, 3, true},  // the second load, and the road's own
    };
    float now = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // The table holds times since death but advance() takes a duration, so each row steps by
        // the difference: 1.9 s, then 0.6 s. Rows must stay in rising order.
        d.w.advance(m.at - now);
        now = m.at;
        EXPECT_NEAR(d.black->alpha(), m.blackAlpha, 0.05f);
        EXPECT_EQ(d.gameOverText->activeSelf(), m.text);
        EXPECT_EQ(d.adLoads - loadsBefore, m.loads);
        auto* road = d.w.find("GameController")->getComponent<game::PlayAds>();
        EXPECT_EQ(road->startTimer, m.blackScreenOfTheRoad);
    }
    // Nothing to show: just over 2 s later the menu.
    d.w.advance(2.1f);
    // 9.05 + 2.1 = 11.15 s after death. The stored object pointers belong to the level's scene, so
    // only the world itself is read from here on.
    EXPECT_EQ(d.w.scene().name(), "Menu");
    EXPECT_EQ(d.w.engine().time().timeScale, 1.0f);
}

TEST(Death, TheBabyLetsGoOnlyWhileTheGhostGirlIsInPlay) {
    // Each value gets a fresh player, because death happens once per PlayerHealth.
    for (const bool hexmorraActive : {true, false}) {
        SCOPED_TRACE(hexmorraActive ? "the ghost girl in play" : "the second stalker in play");
        DyingPlayer d;
        game::AIfollow* chaser = nullptr;
        SceneObject& baby = d.w.make("BabyMonster", {4, 0, 4}, [&](SceneObject& o) {
            o.addComponent<Animation>()->addClip(clip("idle", 1, WrapMode::Loop));
            chaser = o.addComponent<game::AIfollow>();
        });
        d.w.frames(1);
        // Assigned after the first frame, which works because the death sequence reads these
        // references when it runs. One object is both the chaser and the holder of the animation.
        d.health->baby.reset(&baby);
        d.health->babyAnimHolder.reset(&baby);
        d.health->hexmorraActive = hexmorraActive;
        chaser->havePlayedRoar = true;  // stopping the chase forgets the roar
        d.health->health = 0;
        d.w.frames(1);
        // The roar flag stands in for the chase: cleared when the ghost girl is in play, since the
        // chase was stopped, and still true otherwise, since the baby was left chasing.
        EXPECT_EQ(chaser->havePlayedRoar, !hexmorraActive);
        EXPECT_TRUE(baby.getComponent<Animation>()->isPlaying("idle"));  // cross-faded either way
    }
}

TEST(Death, WithoutAGameControllerTheBlackGameOverScreenStays) {
    DyingPlayer d;
    d.health->gameController.reset();
    // Below 0 starts the sequence just as exactly 0 does.
    d.health->health = -3;
    // Longer than the 11.15 s by which the menu is up when there is a game controller, so a late
    // scene change would be caught. The text and the full black must also outlast their own
    // fade-in.
    d.w.advance(12);
    EXPECT_EQ(d.w.scene().name(), "World");
    EXPECT_TRUE(d.gameOverText->activeSelf());
    EXPECT_FLOAT_EQ(d.black->alpha(), 1.0f);
}

}  // namespace
