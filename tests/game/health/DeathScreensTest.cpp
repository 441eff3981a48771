// The small pieces around dying: the two any-touch panels, the heart beat that calms down, the lose
// screen's effect, and the two health keepers that count on their own.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/atmosphere/StopAllSound.h"
#include "game/health/ClickNoButton.h"
#include "game/health/ClickOK.h"
#include "game/health/HeartBeat.h"
#include "game/health/PlayerHealthNy.h"
#include "game/health/PlayerHealthOwn.h"
#include "game/health/SceneLoseEffect.h"
#include "game/player/FPSControllerNEW.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Puts the behaviours around dying into small worlds, drives them by taps, direct calls or plain
// passing time, and checks the screens, sounds and scene changes that follow. Tests that end in
// the menu call this first: it adds an empty "Menu" scene and a build list, so leaving shows as a
// change of the current scene's name. Delays are checked by advancing to just before the expected
// moment and then just past it. The steps add up, so changing one advance shifts the checks after
// it.
void withMenu(BehaviourWorld& w) {
    w.addScene("Menu", [](Scene&) {});
    w.engine().scenes().setBuildList({"Menu", "World"});
}

TEST(DeathPanels, AnyTouchOnTheOkPanelSilencesFadesAndLeavesForTheMenuFourSecondsLater) {
    BehaviourWorld w;
    withMenu(w);
    SceneObject& sounds = w.make("AudioStop", Vector3(0), [](SceneObject& o) { o.addComponent<game::StopAllSound>(); });
    SceneObject& fade = w.element("FadeOut", {0, 0}, {1280, 720});
    fade.setActive(false);
    SceneObject& panel = w.element("OkPanel", {0, 0}, {400, 200});
    w.add<game::ClickOK>(panel, [&](game::ClickOK& c) {
        // The panel silences the game through this separate object's StopAllSound, and the effect
        // is read below as the audio system's paused state.
        c.audioStop.reset(&sounds);
        c.fadeOut.reset(&fade);
        c.KlickLjud = w.clip("button_click");
    });
    w.advance(1);
    EXPECT_FALSE(fade.activeSelf());  // no touch, nothing
    w.tap({100, 600});                // anywhere on the screen
    EXPECT_TRUE(fade.activeSelf());
    EXPECT_TRUE(w.engine().system<AudioSystem>()->paused());
    // Brackets the delay: 0.1 s short of it the world is still loaded, and about 0.1 s past it the
    // menu is. The countdown goes on although the audio is paused.
    w.advance(game::ClickOK::kToMenuAfter - 0.1f);
    EXPECT_EQ(w.scene().name(), "World");
    w.advance(0.2f);
    EXPECT_EQ(w.scene().name(), "Menu");
}

TEST(DeathPanels, AnyTouchOnTheNoPanelPutsTheGameBack) {
    BehaviourWorld w;
    SceneObject& sounds = w.make("AudioStop", Vector3(0), [](SceneObject& o) { o.addComponent<game::StopAllSound>(); });
    SceneObject& question = w.element("QuitGameMenu", {0, 0}, {600, 300});
    SceneObject& options = w.element("OptionButton", {560, 300}, {80, 80});
    SceneObject& stick = w.element("Joystick", {-400, -200}, {160, 160});
    SceneObject& ring = w.element("Ring", {-400, -200}, {320, 320});
    for (SceneObject* o : {&options, &stick, &ring}) o->setActive(false);
    w.add<game::ClickNoButton>(question, [&](game::ClickNoButton& c) {
        // The behaviour sits on the very object it hides, so answering the question also switches
        // off its own panel.
        c.quitGameMenu.reset(&question);
        c.audioStop.reset(&sounds);
        c.optionsButton.reset(&options);
        c.joystick.reset(&stick);
        c.joystickRing.reset(&ring);
    });
    // Builds the paused state by hand. With the time scale at zero the panel still has to answer
    // the touch, so its handling can't depend on scaled time passing.
    w.engine().time().timeScale = 0;
    w.engine().system<AudioSystem>()->setPaused(true);
    // Close to a corner of the screen, far from the middle, so the touch counts without hitting
    // the panel.
    w.tap({1200, 50});
    EXPECT_EQ(w.engine().time().timeScale, 1.0f);
    EXPECT_FALSE(question.activeSelf());
    EXPECT_FALSE(w.engine().system<AudioSystem>()->paused());
    for (SceneObject* o : {&options, &stick, &ring}) EXPECT_TRUE(o->activeSelf()) << o->name();
}

TEST(HeartBeat, ASightingRacesThePulseWhichCalmsByTwoHundredthsEveryThreeSeconds) {
    BehaviourWorld w;
    AudioSource* source = nullptr;
    game::HeartBeat* heart = nullptr;
    w.make("Heart", Vector3(0), [&](SceneObject& o) {
        source = o.addComponent<AudioSource>();
        heart = o.addComponent<game::HeartBeat>();
    });
    w.frames(1);
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);
    heart->seeGhost();
    // The sighting sets the pitch at once, before any frame runs. The audio source is compared
    // only after time has passed.
    EXPECT_FLOAT_EQ(heart->pitch, 1.3f);
    // Just past the first three seconds, so exactly one step has been taken: 1.3 - 0.02 = 1.28.
    w.advance(3.05f);
    EXPECT_NEAR(heart->pitch, 1.28f, 1e-5f);
    EXPECT_NEAR(source->pitch, 1.28f, 1e-5f);
    // Thirteen steps down to 1.04, then it rests there.
    w.advance(12 * 3 + 0.5f);  // each step begins in the frame after the last one ended
    EXPECT_NEAR(heart->pitch, 1.04f, 1e-4f);
    // Ten seconds would hold three more steps and bring the pitch to 0.98 if it didn't stop at
    // 1.04.
    w.advance(10);
    EXPECT_NEAR(heart->pitch, 1.04f, 1e-4f);
    EXPECT_NEAR(source->pitch, 1.04f, 1e-4f);
}

TEST(SceneLoseEffect, FindsItsPiecesByNameAndRunsToTheMenuInFiveAndAHalfSeconds) {
    BehaviourWorld w;
    SceneObject& golem = w.make("golem", {0, 0, 3});
    MeshRenderer* noise = nullptr;
    w.make("StaticObject", {0, 0, 1}, [&](SceneObject& o) { noise = o.addComponent<MeshRenderer>(); });
    std::vector<MeshRenderer*> items;
    for (const char* name : {"BtnMainMenu", "BtnOptions", "BtnQuit", "Title"})
        w.make(name, Vector3(0), [&](SceneObject& o) {
            items.push_back(o.addComponent<MeshRenderer>());
            // The title has no collider, so the effect also has to cope with a menu item that
            // lacks one.
            if (std::string(name) != "Title") o.addComponent<BoxCollider>();
        });
    // Added after the named objects, so that they exist when the effect looks for them.
    game::SceneLoseEffect* effect = w.add<game::SceneLoseEffect>(w.make("LoseScreen"));
    w.frames(1);
    // Each reference left unset gives a warning that names the field, yet the run goes on with the
    // objects found by name.
    for (const char* field : {"enemyObject", "staticObject", "btnMainMenu", "btnOptions", "btnQuit", "labelTitle"})
        EXPECT_TRUE(w.logged(std::string("warning: SceneLoseEffect: ") + field)) << field;
    for (MeshRenderer* r : items) EXPECT_FALSE(r->enabled());
    EXPECT_FALSE(items[0]->object().getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(effect->currState, game::loseMenuState::EnemyAppear);
    // The figure comes at the camera, 1.5 m a second, for 1.5 s.
    w.advance(1.4f);
    // 3 - 1.5 * 1.4 = 0.9. The tolerance of 0.05 takes up the rounding to whole frames.
    EXPECT_NEAR(golem.transform().localPosition().z, 3 - 1.5f * 1.4f, 0.05f);
    w.advance(0.2f);
    // When its 1.5 s are over the figure is put at exactly z = -10 rather than left where it
    // arrived.
    EXPECT_EQ(golem.transform().localPosition().z, -10.0f);
    EXPECT_EQ(effect->currState, game::loseMenuState::StaticGoRed);
    w.advance(1.5f);
    // About three quarters of the two-second reddening have passed, so green and blue have dropped
    // together to about a quarter while red stays full.
    EXPECT_NEAR(noise->color.g, 0.25f, 0.05f);
    EXPECT_EQ(noise->color.g, noise->color.b);
    EXPECT_EQ(noise->color.r, 1.0f);
    w.advance(0.6f);
    EXPECT_EQ(effect->currState, game::loseMenuState::StaticFadeAway);
    EXPECT_EQ(noise->object().transform().localScale(), Vector3(0.2f, 1, 0.15f));
    // The menu items and their colliders return when the fade begins, not when it ends.
    for (MeshRenderer* r : items) EXPECT_TRUE(r->enabled());
    EXPECT_TRUE(items[2]->object().getComponent<BoxCollider>()->enabled());
    w.advance(1.5f);
    // About 1.7 s into the two-second fade: 1 - 1.7 / 2 = 0.15.
    EXPECT_NEAR(noise->color.a, 0.15f, 0.05f);
    // 5.45 s in all, still short of the 5.5 s total; the next step passes it.
    w.advance(0.25f);
    EXPECT_EQ(effect->currState, game::loseMenuState::StaticFadeAway);
    w.advance(0.15f);  // 1.5 + 2 + 2 s and a few frames
    EXPECT_EQ(effect->currState, game::loseMenuState::WaitingForInput);
}

TEST(SecondaryHealth, AMonsterHandKnocksTenOffTheOwnCountAndNothingElseDoes) {
    BehaviourWorld w;
    game::PlayerHealthNy* ny = w.add<game::PlayerHealthNy>(w.make("Body"));
    BoxCollider* hand = nullptr;
    BoxCollider* wall = nullptr;
    w.make("Hand", Vector3(0), [&](SceneObject& o) {
        o.setTag("monsterHand");
        hand = o.addComponent<BoxCollider>();
    });
    w.make("Wall", Vector3(0), [&](SceneObject& o) { wall = o.addComponent<BoxCollider>(); });
    // The handler is called directly, without physics. Two hands cost ten each and the wall
    // between them nothing, so 80 is left of 100.
    ny->onTriggerEnter(*hand);
    ny->onTriggerEnter(*wall);
    ny->onTriggerEnter(*hand);
    EXPECT_EQ(ny->PlayerHealth, 80.0f);
}

TEST(SecondaryHealth, TheOwnKeeperDrainsToItsOwnEnding) {
    BehaviourWorld w;
    withMenu(w);
    SceneObject& body = w.player();
    auto* walk = w.add<game::FPSControllerNEW>(body);
    SceneObject& touch = w.make("TouchArea");
    SceneObject& stalker = w.make("Thornel");
    SceneObject& over = w.make("HexmorraOverPlayer");
    SceneObject& black = w.make("BlackScreen");
    SceneObject& text = w.make("GameOver");
    SceneObject& option = w.make("OptionButton");
    for (SceneObject* o : {&over, &black, &text}) o->setActive(false);
    Image* blood = w.element("Blood", {0, 0}, {1280, 720}).addComponent<Image>();
    auto* own = w.add<game::PlayerHealthOwn>(body, [&](game::PlayerHealthOwn& h) {
        // Fifty a second empties the count in about two seconds. After one second half is gone and
        // the blood is half opaque.
        h.healthDecayRate = 50;
        h.bloodScreenHexmorra.reset(blood);
        // The body carries the walking controller, which is how death comes to disable it.
        h.stopMovement.reset(&body);
        h.touchArea.reset(&touch);
        h.stopThornel.reset(&stalker);
        h.hexmorraOverPlayer.reset(&over);
        h.BlackScreen.reset(&black);
        h.gameOver.reset(&text);
        h.optionButton.reset(&option);
    });
    w.frames(1);
    // The keeper goes with its scene when the menu loads.
    Ref<game::PlayerHealthOwn> keeper(own);
    w.everyFrame([&] {
        if (auto* k = keeper.get(); k && !k->dead) k->DecreaseHealth();
    });
    w.advance(1);
    EXPECT_NEAR(own->health, 50, 1);
    EXPECT_NEAR(blood->alpha(), 0.5f, 0.01f);
    // Stops in the very frame of death, so the delays below count from there. The limit of 120
    // frames keeps a keeper that never dies from hanging the test.
    for (int f = 0; f < 120 && !own->dead; ++f) w.frames(1);
    ASSERT_TRUE(own->dead);
    EXPECT_EQ(own->health, 0.0f);
    EXPECT_FALSE(walk->enabled());
    EXPECT_FALSE(touch.activeSelf());
    // Counted from death: the figure over the player appears between 1.75 and 1.85 s, the black
    // screen and text between 4.15 and 4.25 s, and the menu loads between 11.15 and 11.35 s.
    w.advance(1.75f);
    EXPECT_FALSE(over.activeSelf());
    w.advance(0.1f);
    EXPECT_FALSE(stalker.activeSelf());
    EXPECT_TRUE(over.activeSelf());
    w.advance(2.3f);
    EXPECT_FALSE(black.activeSelf());
    w.advance(0.1f);
    EXPECT_TRUE(black.activeSelf());
    EXPECT_TRUE(text.activeSelf());
    EXPECT_FALSE(option.activeSelf());
    w.advance(6.9f);
    EXPECT_EQ(w.scene().name(), "World");
    w.advance(0.2f);
    EXPECT_EQ(w.scene().name(), "Menu");
}

}  // namespace
