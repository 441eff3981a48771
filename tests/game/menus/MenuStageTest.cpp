// The menu's stage signs and its whole-screen panels: which sign is live when, what a tap that is no
// press does, and the privacy question's stored answer read back in every form a settings file holds.
#include <gtest/gtest.h>

#include "engine/ads/AdsSystem.h"
#include "engine/ads/LocalAdBackend.h"
#include "engine/ads/LocalAdMode.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/atmosphere/SoundHolder.h"
#include "game/menus/CheckingGDPR.h"
#include "game/menus/ClickBackButton2.h"
#include "game/menus/ClickOkButton.h"
#include "game/menus/MenuBackKey.h"
#include "game/menus/NewGameLink.h"
#include "game/menus/PressBack1.h"
#include "game/menus/PressBack2.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressHighscoreOk.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/QuitApplication.h"
#include "game/support/SettingsKeys.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// The clip has a name and a length but no tracks, so playing it moves nothing. That is enough for
// tests that ask which move is playing, and the camera stays put, so the signs keep their screen
// positions.
AnimationClip still(const std::string& name) {
    AnimationClip c;
    c.name = name;
    c.length = 1.6f;
    return c;
}

// A camera looking along +z at five signs in a row, the board with its "ok" above them, and the rig
// with the four moves and the press sound.
struct Stage {
    BehaviourWorld w;
    SceneObject* rig = nullptr;
    SceneObject *play = nullptr, *help = nullptr, *scores = nullptr, *back1 = nullptr, *back2 = nullptr;
    SceneObject *board = nullptr, *ok = nullptr, *quit = nullptr;
    AudioSource* press = nullptr;

    // The distance is the signs' z, and the camera stands at z 0, so it is also how deep they lie
    // in front of it: 5 by default, 120 in the test for a sign out of reach.
    explicit Stage(float distance = 5) {
        w.make("Main Camera", Vector3(0, 1.6f, 0), [](SceneObject& o) {
            // onScreen() gets its camera through Camera::main, so this object has to be the main
            // one.
            o.setTag("MainCamera");
            o.addComponent<Camera>();
        });
        rig = &w.make("Rig", Vector3(0), [&](SceneObject& o) {
            auto* a = o.addComponent<Animation>();
            // Nothing may play before the first tap, or the checks that no move is running would
            // fail from the start.
            a->playAutomatically = false;
            for (const char* c : {"MenuCamera", "MenuCameraBack", "MenuCameraHelp", "MenuCameraHelpBack"})
                a->addClip(still(c));
            press = o.addComponent<AudioSource>();
            press->clip = w.clip("button_click");
            o.addComponent<game::SoundHolder>();
        });
        // Kept ten units below the floor, away from the signs the tests aim at. It has no collider
        // here and is present for its enabled state, the 'q' in live().
        quit = &w.make("QuitButton", Vector3(0, -10, 0), [](SceneObject& o) { o.addComponent<game::PressQuit>(); });
        play = &sign("PlaySign", "play", {-1.2f, 1.6f, distance});
        help = &sign("HelpSign", "help", {1.2f, 1.6f, distance});
        scores = &sign("ScoresSign", "highscore", {0, 2.6f, distance});
        back1 = &sign("Back1", "back1", {-1.2f, 0.6f, distance});
        back2 = &sign("Back2", "back2", {1.2f, 0.6f, distance});
        board = &w.make("Board");
        // A child of the board, so showing or hiding the board does the same to the sign; live()
        // depends on that.
        ok = &sign("OkSign", "ok", {0, 0.8f, distance}, board);
        board->setActive(false);
        // Links the four room signs for the three behaviours that lead back to the room: the
        // board's ok and the two back signs. Being generic, it accepts any type that has these
        // four members.
        const auto wireRoom = [&](auto& b) {
            b.quitButton.reset(quit);
            b.helpButton.reset(help);
            b.playButton.reset(play);
            b.highscoreKnapp.reset(scores);
        };
        w.add<game::PressPlay>(*play, [&](game::PressPlay& b) {
            b.cameraAnimation.reset(rig);
            b.quitButton.reset(quit);
            b.helpButton.reset(help);
            b.backButton1.reset(back1);
            b.highscoreKnapp.reset(scores);
        });
        w.add<game::PressHelp>(*help, [&](game::PressHelp& b) {
            b.cameraAnimation.reset(rig);
            b.quitButton.reset(quit);
            b.playButton.reset(play);
            b.backButton2.reset(back2);
            b.highscoreKnapp.reset(scores);
        });
        w.add<game::PressHighscore>(*scores, [&](game::PressHighscore& b) {
            b.quitButton.reset(quit);
            b.playButton.reset(play);
            b.helpButton.reset(help);
            b.highscoreTavla.reset(board);
            b.soundHolder.reset(rig);
        });
        w.add<game::PressHighscoreOk>(*ok, [&](game::PressHighscoreOk& b) {
            wireRoom(b);
            b.highscoreTavla.reset(board);
            b.soundHolder.reset(rig);
        });
        w.add<game::PressBack1>(*back1, [&](game::PressBack1& b) {
            wireRoom(b);
            b.cameraAnimation.reset(rig);
            // The back signs start switched off, which makes the opening state "phsq"; leaving one
            // on would add a '1' or a '2' to it.
            b.setEnabled(false);
        });
        w.add<game::PressBack2>(*back2, [&](game::PressBack2& b) {
            wireRoom(b);
            b.cameraAnimation.reset(rig);
            b.setEnabled(false);
        });
        w.frames(2);
    }

    SceneObject& sign(const std::string& name, const std::string& tag, Vector3 at, SceneObject* parent = nullptr) {
        return w.make(name, at, [&](SceneObject& o) {
            o.setTag(tag);
            o.transform().setLocalScale(Vector3(0.8f, 0.4f, 0.05f));
            o.addComponent<BoxCollider>();
        }, parent);
    }

    // Projects the sign's centre through the main camera and drops the depth, so a tap takes the
    // same way from screen to sign as a real finger. The sign has to be in front of the camera.
    Vector2 onScreen(SceneObject& o) {
        const Vector3 p = Camera::main(w.engine())->worldToScreenPoint(o.transform().position());
        return {p.x, p.y};
    }
    void tap(SceneObject& o) { w.tap(onScreen(o)); }
    // Comparing the whole list with a single name checks two things at once: that this move is
    // playing and that no other one is.
    std::vector<std::string> moving() { return rig->getComponent<Animation>()->playingNames(); }

    /// Which signs answer a tap now, as a string: p(lay) h(elp) s(cores) q(uit) 1 2 (backs) o(k).
    std::string live() {
        // Letters are added in the fixed order p, h, s, q, 1, 2, o, so the expected strings must
        // keep it: "phsq", not "pqhs". The first six report whether the behaviour is enabled; the
        // ok sign is judged by whether its object is showing, since it comes and goes with the
        // board.
        std::string s;
        if (play->getComponent<game::PressPlay>()->enabled()) s += 'p';
        if (help->getComponent<game::PressHelp>()->enabled()) s += 'h';
        if (scores->getComponent<game::PressHighscore>()->enabled()) s += 's';
        if (quit->getComponent<game::PressQuit>()->enabled()) s += 'q';
        if (back1->getComponent<game::PressBack1>()->enabled()) s += '1';
        if (back2->getComponent<game::PressBack2>()->enabled()) s += '2';
        if (ok->activeInHierarchy()) s += 'o';
        return s;
    }
};

TEST(MenuStage, EachViewGoesAndComesBackWithItsSignsLiveASecondAfterTheMove) {
    struct Case {
        const char* name;
        // Pointers to members rather than to objects, because every row builds its own Stage and
        // picks its signs from that.
        SceneObject* Stage::*sign;
        SceneObject* Stage::*back;
        const char *clip, *backClip, *liveThere;
    };
    const Case cases[] = {
        {"play", &Stage::play, &Stage::back1, "MenuCamera", "MenuCameraBack", "1"},
        {"help", &Stage::help, &Stage::back2, "MenuCameraHelp", "MenuCameraHelpBack", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        EXPECT_EQ(s.live(), "phsq");
        s.tap(*(s.*c.sign));
        EXPECT_EQ(s.moving(), std::vector<std::string>{c.clip});
        EXPECT_EQ(s.live(), "") << "nothing answers while the camera is on its way";
        // The back sign is not live yet: a tap on it now is lost.
        s.tap(*(s.*c.back));
        // The list still holds only the outward move, so the early tap neither started the way
        // back nor was kept for later.
        EXPECT_EQ(s.moving(), std::vector<std::string>{c.clip});
        // With the next step this brackets the wait: after 0.85 s nothing answers, and after 0.15
        // s more, a second in all besides the frames of the taps, the back sign does and no other.
        s.w.advance(0.85f);
        EXPECT_EQ(s.live(), "");
        s.w.advance(0.15f);
        EXPECT_EQ(s.live(), c.liveThere);
        // About two seconds have now passed since the first tap, more than the clip's 1.6 s, so
        // the outward move has run out before the way back is asked for.
        s.w.advance(1);
        s.tap(*(s.*c.back));
        EXPECT_EQ(s.moving(), std::vector<std::string>{c.backClip});
        EXPECT_EQ(s.live(), "");
        s.w.advance(1.05f);
        EXPECT_EQ(s.live(), "phsq");
    }
}

TEST(MenuStage, TapsThatAreNoPressLeaveTheRoomAsItIs) {
    {
        SCOPED_TRACE("a finger that slides onto a sign");
        Stage s;
        // The finger lands in an empty corner, slides to the sign, rests there for three frames
        // and lifts there. Only a touch that begins on a sign is a press, so neither the move nor
        // the release may start anything.
        s.w.engine().input().touchDown(1, {5, 5});
        s.w.frames(1);
        s.w.engine().input().touchMove(1, s.onScreen(*s.play));
        s.w.frames(3);
        s.w.engine().input().touchUp(1, s.onScreen(*s.play));
        s.w.frames(1);
        EXPECT_TRUE(s.moving().empty());
        EXPECT_EQ(s.live(), "phsq");
    }
    {
        SCOPED_TRACE("a sign farther than a finger reaches");
        // The tap is still aimed at the sign's projected centre, so distance is the only thing
        // that differs from a tap that works.
        Stage s(120);
        s.tap(*s.play);
        EXPECT_TRUE(s.moving().empty());
    }
    {
        SCOPED_TRACE("a panel over the sign takes the tap");
        Stage s;
        SceneObject& panel = s.w.element("Panel", {0, 0}, {1280, 720});
        // Half transparent on purpose: the sign can be seen through the panel, yet the panel still
        // takes the tap.
        panel.addComponent<Image>()->color = Color(0, 0, 0, 0.5f);
        s.w.frames(1);
        s.tap(*s.play);
        EXPECT_TRUE(s.moving().empty());
        EXPECT_EQ(s.live(), "phsq");
        panel.setActive(false);
        s.tap(*s.play);
        EXPECT_EQ(s.moving(), std::vector<std::string>{"MenuCamera"}) << "with the panel gone the sign answers";
    }
    {
        SCOPED_TRACE("two fingers on play and help in one frame: one view, one press sound");
        Stage s;
        // Both touches go in before a single frame runs, so the two signs meet them in the same
        // frame. The test does not say which view wins, only that a single move starts and the
        // room's signs all go dead.
        s.w.engine().input().touchDown(1, s.onScreen(*s.play));
        s.w.engine().input().touchDown(2, s.onScreen(*s.help));
        s.w.frames(1);
        EXPECT_EQ(s.moving().size(), 1u);
        EXPECT_EQ(s.live(), "");
        s.w.engine().input().touchUp(1, s.onScreen(*s.play));
        s.w.engine().input().touchUp(2, s.onScreen(*s.help));
        s.w.advance(1.2f);
        // One letter, either '1' or '2': the back sign of the view that won. Two letters would
        // mean both views had opened.
        EXPECT_EQ(s.live().size(), 1u) << s.live();
    }
}

TEST(MenuStage, TheScoresComeAndGoWithoutAWait) {
    Stage s;
    s.tap(*s.scores);
    EXPECT_TRUE(s.board->activeSelf());
    // Checked straight after the tap with no time advanced: the room's signs are off and only the
    // ok sign answers.
    EXPECT_EQ(s.live(), "o");
    EXPECT_TRUE(s.moving().empty()) << "the board needs no camera move";
    // The play sign is still in the scene but switched off while the board is up, so tapping it
    // must start no move.
    s.tap(*s.play);
    EXPECT_TRUE(s.moving().empty());
    s.tap(*s.ok);
    EXPECT_FALSE(s.board->activeSelf());
    EXPECT_EQ(s.live(), "phsq");
}

// One walk through the screens with the same key: play view, room, score board, room, quit screen
// and room again. Each step starts from the state the one before it left, so the order matters.
TEST(MenuBackKey, StepsBackFromEveryScreen) {
    Stage s;
    SceneObject& quitScreen = s.w.make("QuitScreen", Vector3(0), [](SceneObject& o) {
        o.addComponent<game::QuitApplication>();
    });
    quitScreen.setActive(false);
    s.w.add<game::MenuBackKey>(*s.rig, [&](game::MenuBackKey& k) {
        k.quitScreen.reset(&quitScreen);
        k.highscoreOk.reset(s.ok);
        k.backButton1.reset(s.back1);
        k.backButton2.reset(s.back2);
        k.playButton.reset(s.play);
    });
    // A frame with the key down and a frame with it up make one complete press; without the
    // release the next call would find the key already held.
    const auto back = [&] {
        s.w.engine().input().keyDown("Escape");
        s.w.frames(1);
        s.w.engine().input().keyUp("Escape");
        s.w.frames(1);
    };
    s.tap(*s.play);
    back();
    EXPECT_EQ(s.moving(), std::vector<std::string>{"MenuCamera"}) << "no step back while the camera moves";
    // Long enough for the back sign to come live; the press just before it, made during the move,
    // was ignored.
    s.w.advance(1.5f);
    back();
    EXPECT_EQ(s.moving(), std::vector<std::string>{"MenuCameraBack"});
    s.w.advance(1.5f);
    s.tap(*s.scores);
    // With the board up the key does what the ok sign does: the board goes and the four room signs
    // answer again.
    back();
    EXPECT_FALSE(s.board->activeSelf());
    EXPECT_EQ(s.live(), "phsq");
    // In the room there is nowhere further back, so the key brings up the quit screen, and the
    // next press puts it away.
    back();
    EXPECT_TRUE(quitScreen.activeSelf());
    back();
    EXPECT_FALSE(quitScreen.activeSelf());
    // The quit screen takes a touch as the wish to leave; the key that closes it must not count as
    // one.
    EXPECT_FALSE(s.w.engine().app().quitRequested());
}

// ---------------------------------------------------------------- the whole-screen panels

TEST(AnyTouchPanels, TheTapThatOpenedAPanelDoesNotCloseItButEveryLaterTouchActs) {
    BehaviourWorld w;
    SceneObject& buttons = w.make("MenuButtons");
    SceneObject& card = w.make("Card");
    // The behaviour sits on the card that it hides, so it listens only while the card is showing.
    w.add<game::ClickBackButton2>(card, [&](game::ClickBackButton2& b) {
        b.helpMenu.reset(&card);
        b.menuButtons.reset(&buttons);
    });
    SceneObject& leave = w.make("QuitScreen", Vector3(0), [](SceneObject& o) {
        o.addComponent<game::QuitApplication>();
    });
    card.setActive(false);
    leave.setActive(false);
    w.frames(1);
    // The finger that opens the card is still down when it comes up.
    w.engine().input().touchDown(1, {640, 360});
    w.frames(1);
    buttons.setActive(false);
    card.setActive(true);
    // The finger is held for three frames and then lifted with the card up; neither the holding
    // nor the release may close it. Only the fresh tap that follows does.
    w.frames(3);
    w.engine().input().touchUp(1, {640, 360});
    w.frames(2);
    EXPECT_TRUE(card.activeSelf());
    w.tap({10, 10});
    EXPECT_FALSE(card.activeSelf());
    EXPECT_TRUE(buttons.activeSelf());

    // This finger stays down to the end of the test, so the one that answers is a second finger,
    // touching while the first is still held.
    w.engine().input().touchDown(3, {100, 100});
    w.frames(1);
    leave.setActive(true);
    w.frames(2);
    EXPECT_FALSE(w.engine().app().quitRequested()) << "the finger that asked to leave is not the answer";
    w.engine().input().touchDown(4, {900, 100});
    w.frames(1);
    EXPECT_TRUE(w.engine().app().quitRequested());
}

TEST(AnyTouchPanels, TheOkCardBringsBackWhatItCoveredAndTheLinksAskOnceAHold) {
    BehaviourWorld w;
    SceneObject& card = w.make("HelpScene");
    SceneObject* covered[4];
    for (int i = 0; i < 4; ++i) covered[i] = &w.make("Button" + std::to_string(i));
    w.add<game::ClickOkButton>(card, [&](game::ClickOkButton& b) {
        b.helpsceneMenu.reset(&card);
        b.playButton.reset(covered[0]);
        b.quitButton.reset(covered[1]);
        b.helpButton.reset(covered[2]);
        b.webButton.reset(covered[3]);
    });
    // Hidden after the links are made, as the card would have them, so each one found active after
    // the tap was brought back by it.
    for (SceneObject* o : covered) o->setActive(false);
    w.frames(1);
    w.tap({640, 360});
    EXPECT_FALSE(card.activeSelf());
    for (SceneObject* o : covered) EXPECT_TRUE(o->activeSelf()) << o->name();

    SceneObject& store = w.make("StorePage", Vector3(0), [](SceneObject& o) { o.addComponent<game::NewGameLink>(); });
    w.engine().input().touchDown(1, {200, 200});
    // The finger is down for a whole second of frames, yet the count below must be one: a touch
    // opens the page once, however long it lasts.
    w.advance(1);
    w.engine().input().touchUp(1, {200, 200});
    w.frames(1);
    // A reference to the application's own list, not a copy, so the last check sees whatever the
    // later tap may have added.
    const auto& opened = w.engine().app().openedUrls();
    ASSERT_EQ(opened.size(), 1u) << "a held finger asks every frame; the page opens once";
    EXPECT_EQ(opened[0], Application::Links::ofThisBuild().gameStorePage);
    store.setActive(false);
    w.tap({200, 200});
    EXPECT_EQ(opened.size(), 1u) << "gone from the screen, it opens nothing";
}

// ---------------------------------------------------------------- the privacy question

TEST(Consent, AnythingButNothingStoredCountsAsAnswered) {
    struct Case {
        const char* stored;  // the settings file's value, as JSON, or nullptr for none
        bool asks;
    };
    // A stored 0 asks again just like a missing value, and every other number here counts as an
    // answer, negative ones included. The last row is the largest 32-bit int; one more would make
    // std::stoi throw where int has 32 bits.
    const Case cases[] = {{nullptr, true}, {"0", true}, {"1", false}, {"2", false}, {"-7", false}, {"2147483647", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        BehaviourWorld w;
        // Written before the behaviour is added and the first frame runs, so the value is there
        // when the question is decided. The absent row skips this and leaves the key unset.
        if (c.stored) w.engine().prefs().setInt(game::settings::kConsentAnswered, std::stoi(c.stored));
        SceneObject& panel = w.make("GDPRmenu");
        SceneObject& buttons = w.make("MenuButtons");
        w.add<game::CheckingGDPR>(w.make("Privacy"), [&](game::CheckingGDPR& g) {
            g.GDPRmenu.reset(&panel);
            g.menuButtons.reset(&buttons);
        });
        w.frames(1);
        EXPECT_EQ(panel.activeSelf(), c.asks);
        EXPECT_EQ(buttons.activeSelf(), !c.asks);
    }
}

TEST(Consent, EitherAnswerIsToldAndKeptAndTheMenuComesUp) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "reject");
        BehaviourWorld w;
        // The ads system goes in before the answer is given, as it is where consent is read back
        // from below.
        w.engine().addSystem(std::make_unique<AdsSystem>(
            w.engine(), std::make_unique<LocalAdBackend>(w.engine(), parseLocalAdMode("fill").value())));
        SceneObject& panel = w.make("GDPRmenu");
        SceneObject& buttons = w.make("MenuButtons");
        auto* g = w.add<game::CheckingGDPR>(w.make("Privacy"), [&](game::CheckingGDPR& c) {
            c.GDPRmenu.reset(&panel);
            c.menuButtons.reset(&buttons);
        });
        w.frames(1);
        ASSERT_TRUE(panel.activeSelf());
        accept ? g->AcceptGdprButton() : g->RejectGdprButton();
        ASSERT_NE(w.engine().system<AdsSystem>(), nullptr);
        // A rejection has to arrive as a stored false; an empty optional, meaning nobody answered,
        // would not compare equal.
        EXPECT_EQ(w.engine().system<AdsSystem>()->consent(), std::optional<bool>(accept));
        // The value is 1 for both answers: it records that the question was answered, not how, and
        // 1 is one of the values that keep the panel away in the test above.
        EXPECT_EQ(w.engine().prefs().getInt(game::settings::kConsentAnswered, 0), 1);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_TRUE(buttons.activeSelf());
    }
}

}  // namespace
