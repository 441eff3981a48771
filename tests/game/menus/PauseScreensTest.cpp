// The level's pause screens: what each opener, closer and answer shows, hides and does to the clock and
// the sound; the back key and when it is left alone; the press handlers that act only while their
// button is on screen; and the immediate-mode sensitivity slider.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/ads/PlayAds.h"
#include "game/ads/ShowAds.h"
#include "game/atmosphere/StopAllSound.h"
#include "game/health/PlayerHealth.h"
#include "game/menus/AreYouSureNo.h"
#include "game/menus/AreYouSureYes.h"
#include "game/menus/BackToMenu.h"
#include "game/menus/ClickCancelButton.h"
#include "game/menus/ClickOkQuitButton.h"
#include "game/menus/ClickOptionButton.h"
#include "game/menus/ClickOptionButtun.h"
#include "game/menus/CloseOptionMenu.h"
#include "game/menus/OptionMenuSlider.h"
#include "game/menus/PressBackButton.h"
#include "game/menus/ResumeGame.h"
#include "game/menus/closeOptionMenuButton.h"
#include "game/player/CameraFollowExample.h"
#include "game/session/KeptSensitivity.h"
#include "game/session/SaveSensitivityData.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// The screens and controls of the level's HUD, by name, with the sound stopper and the sensitivity.
struct Hud {
    BehaviourWorld w;
    std::map<std::string, SceneObject*> o;
    SceneObject* sounds = nullptr;
    // This type, with a small first letter, is a component whose value belongs to one object.
    // SaveSensitivityData, used by the slider test at the end, is a different type with a static
    // value.
    game::saveSensitivityData* sensitivity = nullptr;

    Hud() {
        // An empty scene under this name gives the roads to the menu somewhere to land, so a test
        // can tell that one was taken by comparing the current scene's name.
        w.addScene("Menu", [](Scene&) {});
        w.engine().scenes().setBuildList({"Menu", "World"});
        for (const char* name : {"OptionsButton", "Joystick", "Ring", "FireButton", "ReloadButton"})
            o[name] = &w.element(name, {500, 250}, {90, 90});
        // The screens start hidden and the controls above stay on, as during play. A test turns on
        // just the screens it starts from.
        for (const char* name : {"OptionMenu", "AreYouSure", "QuitGameMenu"}) {
            o[name] = &w.element(name, {0, 0}, {1280, 720});
            o[name]->setActive(false);
        }
        sounds = &w.make("AudioStop", Vector3(0), [](SceneObject& s) { s.addComponent<game::StopAllSound>(); });
        w.make("SaveSensitivity", Vector3(0), [&](SceneObject& s) {
            sensitivity = s.addComponent<game::saveSensitivityData>();
            // The fraction is deliberate: the tests expect 149 in the preferences, so a change
            // from cutting to rounding would show up as 150.
            sensitivity->sliderValue = 149.7f;
        });
    }
    // at() throws on a name that was never made, whereas the map's own operator[] would quietly
    // add a null pointer for it.
    SceneObject& operator[](const char* name) { return *o.at(name); }
    Ref<SceneObject> ref(const char* name) { return Ref<SceneObject>(o.at(name)); }
    bool paused() { return w.engine().system<AudioSystem>()->paused(); }
    float timeScale() { return w.engine().time().timeScale; }
    /// A button inside a screen, carrying T.
    template <class T>
    T* buttonIn(const char* screen, const std::function<void(T&)>& setup) {
        // The button is a child of its screen, so hiding the screen takes the button off the
        // screen too, which the press handlers are tested against. Two buttons on one screen get
        // the same name; keep the returned pointer rather than looking them up.
        SceneObject& b = w.element(std::string(screen) + "Button", {0, -200}, {300, 90}, o.at(screen));
        return w.add<T>(b, setup);
    }
};

struct Shown {
    const char* name;
    bool active;
};

TEST(PauseScreens, EachOpenerAndCloserShowsHidesAndSetsTheClockAsTheLevelNeeds) {
    struct Case {
        const char* what;
        float timeScaleBefore;
        std::vector<const char*> shownBefore;
        // Adds the component under test, wires its references and triggers it, by a direct call or
        // by a tap. It runs after the world's first frame, with the case's clock and screens
        // already set.
        std::function<void(Hud&)> act;
        float timeScale;
        std::vector<Shown> after;
    };
    const std::vector<Case> cases = {
        {"options button", 1, {"OptionsButton", "Joystick"},
         [](Hud& h) {
             h.w.add<game::ClickOptionButton>(h["OptionsButton"], [&](game::ClickOptionButton& c) {
                 c.optionMenu = h.ref("OptionMenu");
                 c.joystick = h.ref("Joystick");
                 c.optionButton = h.ref("OptionsButton");
             })->clickOption();
         },
         0, {{"OptionMenu", true}, {"Joystick", false}, {"OptionsButton", false}}},
        {"any-touch opener", 1, {"Joystick", "Ring"},
         [](Hud& h) {
             h.w.add<game::ClickOptionButtun>(h["OptionsButton"], [&](game::ClickOptionButtun& c) {
                 c.optionMenu = h.ref("OptionMenu");
                 c.joystick = h.ref("Joystick");
                 c.joystickRing = h.ref("Ring");
             });
             // No handler is called here. This opener answers a touch anywhere, so the touch has
             // to come through the input.
             h.w.tap({30, 30});
         },
         0, {{"OptionMenu", true}, {"Joystick", false}, {"Ring", false}}},
        {"resume", 0, {"OptionMenu"},
         [](Hud& h) {
             // Hidden beforehand, because these controls start on: without this the expected
             // "true" would hold even if the press did nothing.
             h["OptionsButton"].setActive(false);
             h["Joystick"].setActive(false);
             h.buttonIn<game::ResumeGame>("OptionMenu", [&](game::ResumeGame& c) {
                 c.optionMenu = h.ref("OptionMenu");
                 c.optionsButton = h.ref("OptionsButton");
                 c.joystick = h.ref("Joystick");
             })->clickNo();
         },
         1, {{"OptionMenu", false}, {"OptionsButton", true}, {"Joystick", true}}},
        {"any-touch closer", 0, {"OptionMenu"},
         [](Hud& h) {
             h["Joystick"].setActive(false);
             h["Ring"].setActive(false);
             h.w.add<game::closeOptionMenuButton>(h["OptionMenu"], [&](game::closeOptionMenuButton& c) {
                 c.optionMenu = h.ref("OptionMenu");
                 c.joystick = h.ref("Joystick");
                 c.joystickRing = h.ref("Ring");
             });
             h.w.tap({30, 30});
         },
         1, {{"OptionMenu", false}, {"Joystick", true}, {"Ring", true}}},
        {"closer with fire and reload", 0, {"OptionMenu"},
         [](Hud& h) {
             for (const char* n : {"Joystick", "Ring", "FireButton", "ReloadButton"}) h[n].setActive(false);
             h.w.add<game::CloseOptionMenu>(h["OptionMenu"], [&](game::CloseOptionMenu& c) {
                 c.optionMenu = h.ref("OptionMenu");
                 c.fireButton = h.ref("FireButton");
                 c.reloadButton = h.ref("ReloadButton");
                 c.joystick = h.ref("Joystick");
                 c.joystickring = h.ref("Ring");
             });
             h.w.tap({30, 30});
         },
         1, {{"OptionMenu", false}, {"FireButton", true}, {"ReloadButton", true}, {"Joystick", true}, {"Ring", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hud h;
        for (const char* n : c.shownBefore) h[n].setActive(true);
        // A case that expects 1 starts from 0 and the other way round, so an action that forgets
        // the clock cannot pass.
        h.w.engine().time().timeScale = c.timeScaleBefore;
        h.w.frames(1);
        c.act(h);
        EXPECT_EQ(h.timeScale(), c.timeScale);
        // activeSelf is the object's own switch, so a hidden parent does not make a control count
        // as hidden here.
        for (const Shown& s : c.after) EXPECT_EQ(h[s.name].activeSelf(), s.active) << s.name;
        EXPECT_FALSE(h.paused());  // the options leave the sound playing
    }
}

TEST(PauseScreens, ThePressHandlersActOnlyWhileTheirButtonIsOnScreen) {
    Hud h;
    h["OptionMenu"].setActive(true);
    // Just the menu is wired. The options button and joystick references stay empty, and the press
    // must still close the menu and start the clock.
    auto* resume = h.buttonIn<game::ResumeGame>("OptionMenu", [&](game::ResumeGame& c) { c.optionMenu = h.ref("OptionMenu"); });
    auto* back = h.buttonIn<game::BackToMenu>("OptionMenu", [&](game::BackToMenu& c) {
        c.AreYouSureText = h.ref("AreYouSure");
        c.OptionMenu = h.ref("OptionMenu");
    });
    h.w.engine().time().timeScale = 0;
    h.w.frames(1);
    // Two fingers in one frame: resume acts, and the menu button, its screen gone, does not.
    resume->clickNo();
    // Had this press counted, it would have shown the "AreYouSure" screen on top of a game that is
    // already running again.
    back->backToMenu();
    EXPECT_EQ(h.timeScale(), 1.0f);
    EXPECT_FALSE(h["AreYouSure"].activeSelf());
    EXPECT_FALSE(h["OptionMenu"].activeSelf());
    // The options button, hidden by the back key in the same frame, does not open them over it.
    auto* options = h.w.add<game::ClickOptionButton>(h["OptionsButton"], [&](game::ClickOptionButton& c) {
        c.optionMenu = h.ref("OptionMenu");
    });
    h["OptionsButton"].setActive(false);
    options->clickOption();
    EXPECT_FALSE(h["OptionMenu"].activeSelf());
    // An accepted press would have stopped the clock at 0, so the 1 left by the resume shows that
    // the handler turned back before doing anything.
    EXPECT_EQ(h.timeScale(), 1.0f);
}

TEST(PauseScreens, BackToMenuStoresTheSensitivityNoKeepsItAndYesTakesTheRoadWithIt) {
    Hud h;
    SceneObject& controller = h.w.make("GameController");
    SceneObject& black = h.w.element("BlackScreen", {0, 0}, {1280, 720});
    black.setActive(false);
    game::PlayAds* ads = h.w.add<game::PlayAds>(controller, [&](game::PlayAds& a) { a.blackScreen.reset(&black); });
    h["OptionMenu"].setActive(true);
    auto* back = h.buttonIn<game::BackToMenu>("OptionMenu", [&](game::BackToMenu& c) {
        // The reference holds the scene object that carries the component, not the component
        // itself, hence the step through object().
        c.savedValue.reset(&h.sensitivity->object());
        c.AreYouSureText = h.ref("AreYouSure");
        c.OptionMenu = h.ref("OptionMenu");
    });
    auto* no = h.buttonIn<game::AreYouSureNo>("AreYouSure", [&](game::AreYouSureNo& c) {
        c.AreYouSureText = h.ref("AreYouSure");
        c.OptionMenu = h.ref("OptionMenu");
    });
    // btn1 names the button's own object, which exists only once buttonIn has returned. Both this
    // reference and the Button have to be in place before the screen gets its first frame on
    // display, because the click further down goes through the Button and calls no handler
    // directly.
    no->btn1.reset(&no->object());
    h.w.add<Button>(no->object());
    auto* yes = h.buttonIn<game::AreYouSureYes>("AreYouSure", [&](game::AreYouSureYes& c) {
        c.savedValue.reset(&h.sensitivity->object());
        c.gameController.reset(&controller);
        c.AreYouSureMenu = h.ref("AreYouSure");
    });
    h.w.engine().time().timeScale = 0;
    h.w.frames(1);
    Prefs& prefs = h.w.engine().prefs();

    back->backToMenu();
    EXPECT_TRUE(h["AreYouSure"].activeSelf());
    EXPECT_FALSE(h["OptionMenu"].activeSelf());
    // The slider's 149.7 is cut to 149 and stored on the way to the question, before any answer is
    // given.
    EXPECT_EQ(prefs.getInt("SensSlideData"), 149);
    // Swapping one screen for the other leaves the game paused; the clock starts again with "yes",
    // not with the question.
    EXPECT_EQ(h.timeScale(), 0.0f);

    // "No" is hooked to its button by itself.
    h.w.frames(1);
    no->object().getComponent<Button>()->click();
    EXPECT_TRUE(h["OptionMenu"].activeSelf());
    EXPECT_FALSE(h["AreYouSure"].activeSelf());
    EXPECT_EQ(h.timeScale(), 0.0f);
    EXPECT_EQ(prefs.getInt("SensSlideData"), 149);

    // "No" has closed the question, and "yes" needs its screen shown, so the question is opened a
    // second time first.
    back->backToMenu();
    yes->goBackToMenu();
    // This is a second key, separate from the "SensSlideData" written by the step to the question.
    // Both end up with the same 149.
    EXPECT_EQ(prefs.getInt("slideData"), 149);
    EXPECT_FALSE(h["AreYouSure"].activeSelf());
    EXPECT_TRUE(black.activeSelf());
    EXPECT_TRUE(ads->startTimer);
    EXPECT_EQ(h.timeScale(), 1.0f);
    // The press starts the timer and shows the black screen, but the scene changes later, so the
    // world runs on for 2.2 s before the scene's name is compared.
    h.w.advance(2.2f);
    EXPECT_EQ(h.w.scene().name(), "Menu");
}

// The back key's dialogue, with the roads it must not interrupt.
struct QuitDialogue : Hud {
    game::PressBackButton* back = nullptr;
    game::PlayAds* ads = nullptr;
    game::PlayerHealth* health = nullptr;
    SceneObject* holder = nullptr;

    // The Hud part is built first, so the screens and controls that ref() looks up by name already
    // exist here.
    QuitDialogue() {
        SceneObject& controller = w.make("GameController");
        ads = w.add<game::PlayAds>(controller);
        holder = &w.make("PlayAdsHolder");
        // Switched off before ShowAds is added, so the component does not act during the first
        // frame. Turning the holder on is what starts the road to the menu.
        holder->setActive(false);
        w.add<game::ShowAds>(*holder);
        health = w.add<game::PlayerHealth>(w.make("PlayerBody"));
        back = w.add<game::PressBackButton>(w.make("PauseScreens"), [&](game::PressBackButton& b) {
            b.quitGameMenu = ref("QuitGameMenu");
            b.audioStop.reset(sounds);
            b.optionsMenu = ref("OptionMenu");
            b.optionsButton = ref("OptionsButton");
            b.joystick = ref("Joystick");
            b.joystickRing = ref("Ring");
            b.AreYouSureText = ref("AreYouSure");
            b.gameController.reset(&controller);
            b.PlayAdsHolder.reset(holder);
            b.playerHealth.reset(&health->object());
        });
        // Lets the components start before a test changes their state, so a flag set by a test is
        // not overwritten by a first frame.
        w.frames(1);
    }
    // One complete press: down for a frame, then up for a frame. Without the release, two calls in
    // a row would look like one key held down, and the second would not count as a new press.
    void backKey() {
        w.engine().input().keyDown("Escape");
        w.frames(1);
        w.engine().input().keyUp("Escape");
        w.frames(1);
    }
};

TEST(QuitDialogue, TheBackKeyPausesTheGameAndItsSoundHidesEveryControlAndAsksAgainWhenPressedAgain) {
    QuitDialogue q;
    // Both screens are turned on, though play shows one at a time, so that a single press proves
    // that each gets hidden.
    q["OptionMenu"].setActive(true);
    q["AreYouSure"].setActive(true);
    q.backKey();
    EXPECT_TRUE(q["QuitGameMenu"].activeSelf());
    EXPECT_EQ(q.timeScale(), 0.0f);
    EXPECT_TRUE(q.paused());
    for (const char* n : {"OptionMenu", "OptionsButton", "Joystick", "Ring", "AreYouSure"}) EXPECT_FALSE(q[n].activeSelf()) << n;
    // The key is no toggle: a second press must leave the dialogue open and the clock at 0, and
    // must not drop the player back into the game.
    q.backKey();
    EXPECT_TRUE(q["QuitGameMenu"].activeSelf());
    EXPECT_EQ(q.timeScale(), 0.0f);
}

TEST(QuitDialogue, TheBackKeyIsLeftAloneBeforeControlOnTheRoadToTheMenuAndAfterDeath) {
    struct Case {
        const char* what;
        // Puts the finished dialogue into a state in which the key has to be ignored. Each case
        // gets a new QuitDialogue, so the flags do not add up.
        std::function<void(QuitDialogue&)> setup;
    };
    const Case cases[] = {
        {"black screen before the advertisement", [](QuitDialogue& q) { q.ads->toMainMenu(); }},
        {"advertisement decided", [](QuitDialogue& q) { q.ads->showingAds = true; }},
        {"holder road",
         [](QuitDialogue& q) {
             // Already acted (an advertisement on screen), so it loads nothing under the test.
             q.holder->getComponent<game::ShowAds>()->showingAds = true;
             q.holder->setActive(true);
         }},
        {"dead", [](QuitDialogue& q) { q.health->deadPlayer = true; }},
        {"before the player has control", [](QuitDialogue& q) { q.health->object().setActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuitDialogue q;
        c.setup(q);
        // Read after the setup and not assumed to be 1, since the setup may change the clock
        // itself. The check is that the key adds no change of its own.
        const float scale = q.timeScale();
        q.backKey();
        EXPECT_FALSE(q["QuitGameMenu"].activeSelf());
        EXPECT_EQ(q.timeScale(), scale);
        EXPECT_FALSE(q.paused());
    }
}

TEST(QuitDialogue, CancelPutsTheGameBackEvenFromTheOptionsAndLeaveTakesTheHolderRoad) {
    QuitDialogue q;
    // The dialogue is opened over the options on purpose: cancelling has to lead back to play, so
    // the options must still be hidden afterwards.
    q["OptionMenu"].setActive(true);
    q.backKey();
    auto* cancel = q.buttonIn<game::ClickCancelButton>("QuitGameMenu", [&](game::ClickCancelButton& c) {
        c.quitGameMenu = q.ref("QuitGameMenu");
        c.audioStop.reset(q.sounds);
        c.optionsButton = q.ref("OptionsButton");
        c.joystick = q.ref("Joystick");
        c.joystickRing = q.ref("Ring");
        c.reloadButton = q.ref("ReloadButton");
        c.fireButton = q.ref("FireButton");
    });
    // Disabled before its first frame, so that the touch rule never gets a turn before the stray
    // tap is sent.
    cancel->setEnabled(false);
    q.w.frames(1);
    q.w.tap({30, 30});  // disabled, its any-touch rule is off: a stray touch does not cancel
    EXPECT_TRUE(q["QuitGameMenu"].activeSelf());
    // The direct call still works while the component is disabled. Disabling turns off the touch
    // rule, whereas the press handler depends on the button being on screen.
    cancel->clickCancel();
    EXPECT_FALSE(q["QuitGameMenu"].activeSelf());
    EXPECT_EQ(q.timeScale(), 1.0f);
    EXPECT_FALSE(q.paused());
    for (const char* n : {"OptionsButton", "Joystick", "Ring"}) EXPECT_TRUE(q[n].activeSelf()) << n;
    EXPECT_FALSE(q["OptionMenu"].activeSelf());

    // Enabled, it is the any-touch panel of old.
    q.backKey();
    // Enabled once the dialogue is open again, so the next tap is the touch that closes it.
    cancel->setEnabled(true);
    q.w.tap({30, 30});
    EXPECT_FALSE(q["QuitGameMenu"].activeSelf());

    q.backKey();
    auto* leave = q.buttonIn<game::ClickOkQuitButton>("QuitGameMenu", [&](game::ClickOkQuitButton& c) {
        c.PlayAdsHolder.reset(q.holder);
    });
    // The cancel panel on this same screen is still enabled and would answer a tap, so leaving is
    // tested by a direct call with no touch sent.
    leave->setEnabled(false);
    q.w.frames(1);
    leave->clickOkQuit();
    EXPECT_TRUE(q.holder->activeSelf());
    EXPECT_EQ(q.timeScale(), 1.0f);
    // The press just turns the holder on. ShowAds needs this frame to act, and the change of scene
    // follows from it.
    q.w.frames(1);
    EXPECT_EQ(q.w.scene().name(), "Menu");  // no advertisement ready: the menu at once
}

TEST(OptionMenuSlider, StartsAtTheProcessValueOr150AndPushesItIntoTheLookEveryFrame) {
    struct Case {
        float kept;
        float starts;
    };
    // The lower limit is 10 and belongs to the range: 9.9 falls back to 150, while 10 is taken as
    // it is.
    for (const Case& c : {Case{0, 150}, Case{9.9f, 150}, Case{10, 10}, Case{75, 75}}) {
        SCOPED_TRACE(c.kept);
        BehaviourWorld w;
        // The value is static and outlives each world, so it has to be set again for every case;
        // otherwise a case would start from what the one before pushed.
        game::SaveSensitivityData::sliderValue = c.kept;
        game::CameraFollowExample* look = nullptr;
        w.make("Main Camera", Vector3(0), [&](SceneObject& o) { look = o.addComponent<game::CameraFollowExample>(); });
        auto* slider = w.add<game::OptionMenuSlider>(w.make("Options"));
        w.frames(1);
        EXPECT_EQ(slider->hSliderValue, c.starts);
        // The start value is also written back. With 9.9 kept, the process-wide value reads 150
        // after one frame.
        EXPECT_EQ(game::SaveSensitivityData::sliderValue, c.starts);
        // The look's own frame replaced the turn speed from its empty holder; the tilt is the slider's.
        EXPECT_EQ(look->PitchSpeed, c.starts * 0.5f);
    }
    // No camera: nothing is pushed, not even into the process-wide value.
    BehaviourWorld w;
    // The last case left 75 here. Without this reset the slider would start at 75 and the check
    // for 150 would fail.
    game::SaveSensitivityData::sliderValue = 0;
    auto* slider = w.add<game::OptionMenuSlider>(w.make("Options"));
    w.frames(2);
    EXPECT_EQ(slider->hSliderValue, 150.0f);
    EXPECT_EQ(game::SaveSensitivityData::sliderValue, 0.0f);
}

}  // namespace
