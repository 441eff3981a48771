// The menu's difficulty buttons and the level chooser: the flags they leave, what they show and hide,
// and which scene they ask for, including one the build does not have.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "game/atmosphere/soundEffectsMenu.h"
#include "game/menus/ChangeTexture.h"
#include "game/menus/ClickEasyButton.h"
#include "game/menus/ClickHardButton.h"
#include "game/menus/ClickMediumButton.h"
#include "game/menus/StartDifficultyMenu.h"
#include "game/menus/WhatLevelIsVald.h"
#include "game/session/BetweenScenesValues.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Members stand in the order easy, medium, hard; flags() and the expected rows of the test table
// fill them by position, so reordering them would silently swap the checks.
struct Flags {
    bool easy, medium, hard;
};
// Copies the three static flags at the moment of the call, so call it after the press under test;
// a later press does not alter a snapshot already taken.
Flags flags() {
    return {game::BetweenScenesValues::difficultyEasy, game::BetweenScenesValues::difficultyMedium,
            game::BetweenScenesValues::difficultyHard};
}

// The panel as the menu has it: the three buttons in one group, the loading text, the click sound.
struct Panel {
    BehaviourWorld w;
    SceneObject* buttons = nullptr;
    SceneObject* loading = nullptr;
    AudioSource* clickSource = nullptr;
    game::ClickEasyButton* easy = nullptr;
    game::ClickMediumButton* medium = nullptr;
    game::ClickHardButton* hard = nullptr;

    // The sounds, buttons and loading text are made first because wire hands their addresses to
    // each difficulty button. The raw pointers own nothing: the objects belong to the world, so
    // once "Scen" has replaced the scene the tests read only w.
    Panel() {
        w.addScene("Scen", [](Scene&) {});
        w.engine().scenes().setBuildList({"Menu", "Scen"});
        SceneObject& sounds = w.make("MenuScreenSounds", Vector3(0), [&](SceneObject& o) {
            clickSource = o.addComponent<AudioSource>();
            o.addComponent<game::soundEffectsMenu>()->knappLjud = w.clip("button_click");
        });
        buttons = &w.element("DifficultyButtons", {0, 0}, {700, 420});
        loading = &w.element("LoadingText", {0, 0}, {900, 80});
        // Starts hidden, so finding it active after a press proves that the press showed it.
        loading->setActive(false);
        SceneObject& panel = w.make("DifficultyMenu");
        // Takes the base type, so one lambda links all three buttons to the same group, sound
        // holder and text.
        auto wire = [&](game::DifficultyButton& b) {
            b.difficultyButtons.reset(buttons);
            b.ljudHolder.reset(&sounds);
            b.loadingText.reset(loading);
        };
        easy = w.add<game::ClickEasyButton>(panel, wire);
        medium = w.add<game::ClickMediumButton>(panel, wire);
        hard = w.add<game::ClickHardButton>(panel, wire);
        w.frames(1);
    }
};

TEST(DifficultyButtons, EachPressSetsOnlyItsFlagSwapsTheButtonsForTheLoadingTextAndStartsTheLevel) {
    struct Case {
        const char* name;
        // A plain function pointer works because the lambdas capture nothing; the Panel comes in
        // as an argument since every row builds its own.
        void (*press)(Panel&);
        Flags want;
    };
    const Case cases[] = {
        {"easy", [](Panel& p) { p.easy->clickEasy(); }, {true, false, false}},
        {"medium", [](Panel& p) { p.medium->clickMedium(); }, {false, true, false}},
        {"hard", [](Panel& p) { p.hard->clickHard(); }, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are static and outlive each Panel. With all three on, a press that only set
        // its own flag would leave true, true, true and fail; the easy row passes only if medium
        // and hard are cleared.
        game::BetweenScenesValues::difficultyEasy = game::BetweenScenesValues::difficultyMedium =
            game::BetweenScenesValues::difficultyHard = true;  // whatever an earlier choice left
        // A new world for each row: the buttons are showing again and the one-shot count starts
        // from nothing, so exactly 1 can be expected below.
        Panel p;
        c.press(p);
        const Flags f = flags();
        EXPECT_EQ(f.easy, c.want.easy);
        EXPECT_EQ(f.medium, c.want.medium);
        EXPECT_EQ(f.hard, c.want.hard);
        // In the press's own frame: the buttons gone, the text up, the click heard, the level asked for.
        EXPECT_FALSE(p.buttons->activeSelf());
        EXPECT_TRUE(p.loading->activeSelf());
        EXPECT_EQ(p.clickSource->oneShotsPlayed(), 1);
        EXPECT_TRUE(p.w.engine().scenes().loadPending());
        // The press only asks for the load; the scene changes when the next frame runs, which is
        // why the checks on the panel's objects come before this line.
        p.w.frames(1);
        EXPECT_EQ(p.w.scene().name(), "Scen");
    }
}

// Both calls come before any frame, so the second must undo the first: easy goes on, then medium
// clears it and leaves false, true, false. Calling the methods directly also gets past the button
// group that the first press has already hidden.
TEST(DifficultyButtons, TheLaterOfTwoPressesInOneFrameIsTheChoice) {
    Panel p;
    p.easy->clickEasy();
    p.medium->clickMedium();
    const Flags f = flags();
    EXPECT_FALSE(f.easy);
    EXPECT_TRUE(f.medium);
    EXPECT_FALSE(f.hard);
    p.w.frames(1);
    EXPECT_EQ(p.w.scene().name(), "Scen");
}

// The chooser in a menu whose build has only some of the levels it names.
struct Chooser {
    BehaviourWorld w;
    game::WhatLevelIsVald* level = nullptr;

    // The names are read in the loop before the list is moved into the scene manager; the other
    // way round the loop would run over a moved-from vector. Each name gets an empty scene, as
    // only its name is checked.
    explicit Chooser(std::vector<std::string> build) {
        for (const std::string& name : build) w.addScene(name, [](Scene&) {});
        w.engine().scenes().setBuildList(std::move(build));
        level = w.add<game::WhatLevelIsVald>(w.make("WhatLevel"));
        w.frames(1);
    }
};

TEST(WhatLevelIsVald, TheFirstChosenLevelLoadsTwoSecondsLaterAndAChangeDuringTheWaitDoesNotCount) {
    struct Case {
        // The flags do not all share the scene's name: yard asks for "Farm" and swamp for
        // "Forest".
        bool warehouse, hotel, yard, swamp;
        const char* scene;
    };
    const Case cases[] = {
        {true, false, false, false, "Warehouse"},
        {false, true, true, false, "Hotel"},  // first in order wins
        {false, false, true, true, "Farm"},
        {false, false, false, true, "Forest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Chooser ch({"Menu", "Warehouse", "Hotel", "Farm", "Forest"});
        ch.level->warehouse = c.warehouse;
        ch.level->hotel = c.hotel;
        ch.level->yard = c.yard;
        ch.level->swamp = c.swamp;
        ch.level->play();
        // In the first row this leaves no flag set, yet "Warehouse" must still load; in the other
        // rows it switches on a level that must not load. Either way play() has to fix its choice
        // at the call, not when the wait ends.
        ch.level->warehouse = !c.warehouse;  // too late to change the choice
        // The two steps straddle the deadline: 0.1 s before it the starting scene, "World", is
        // still current, and 0.1 s after it the chosen one is.
        ch.w.advance(game::WhatLevelIsVald::kStartAfter - 0.1f);
        EXPECT_EQ(ch.w.scene().name(), "World");
        ch.w.advance(0.2f);
        EXPECT_EQ(ch.w.scene().name(), c.scene);
    }
}

TEST(WhatLevelIsVald, NothingChosenLoadsNothing) {
    Chooser ch({"Menu", "Warehouse"});
    ch.level->play();
    // Runs past the wait, so a load that was merely delayed would show up here.
    ch.w.advance(3);
    EXPECT_EQ(ch.w.scene().name(), "World");
    EXPECT_FALSE(ch.w.engine().scenes().loadPending());
}

TEST(WhatLevelIsVald, ALevelThisBuildDoesNotHaveIsRefusedAndTheMenuStaysAsItWas) {
    // "Warehouse" is left out both as a registered scene and from the build list, while "Scen" is
    // kept for the load at the end.
    Chooser ch({"Menu", "Scen"});
    SceneObject& panel = ch.w.element("DifficultyMenu", {0, 0}, {700, 420});
    ch.level->warehouse = true;
    ch.level->play();
    ch.w.advance(2.5f);
    EXPECT_EQ(ch.w.scene().name(), "World");
    // The refusal must leave no request behind, or a later frame could still try the missing
    // scene.
    EXPECT_FALSE(ch.w.engine().scenes().loadPending());
    EXPECT_TRUE(ch.w.logged("scene 'Warehouse' is not in this build"));
    EXPECT_TRUE(panel.activeInHierarchy());
    // The menu goes on: a later road to a scene the build has still works.
    ch.w.engine().scenes().loadScene("Scen");
    ch.w.frames(1);
    EXPECT_EQ(ch.w.scene().name(), "Scen");
}

TEST(StartDifficultyMenu, AnyTouchMovesOnToTheDifficultyPanelWithTheFirstLevelChosen) {
    BehaviourWorld w;
    SceneObject& difficulty = w.element("DifficultyMenu", {0, 0}, {700, 420});
    difficulty.setActive(false);
    SceneObject& levels = w.element("LevelMenu", {0, 0}, {700, 420});
    // Only the other three flags are switched on, so the tap has to clear them and set warehouse
    // itself; leaving the flags alone would fail.
    game::WhatLevelIsVald* level = w.add<game::WhatLevelIsVald>(w.make("WhatLevel"), [](game::WhatLevelIsVald& l) {
        l.hotel = l.yard = l.swamp = true;
    });
    w.add<game::StartDifficultyMenu>(levels, [&](game::StartDifficultyMenu& s) {
        s.difficultyMenu.reset(&difficulty);
        s.levelMenu.reset(&levels);
        // The link is to the chooser's object, not to the component, so the touch handler reaches
        // the flags through that object.
        s.whatLevel.reset(&level->object());
    });
    w.frames(2);
    EXPECT_FALSE(difficulty.activeSelf());  // no touch, nothing
    w.tap({20, 700});                       // anywhere at all
    EXPECT_TRUE(difficulty.activeSelf());
    EXPECT_FALSE(levels.activeSelf());
    EXPECT_TRUE(level->warehouse);
    EXPECT_FALSE(level->hotel || level->yard || level->swamp);
    EXPECT_STREQ(level->chosenScene(), "Warehouse");
}

TEST(ChangeTexture, LevelOneAndTwoPickTheirPictureAnyOtherNumberLeavesItAlone) {
    BehaviourWorld w;
    MeshRenderer* renderer = nullptr;
    game::ChangeTexture* change = nullptr;
    // The renderer and the script share one object; no renderer is linked by hand.
    w.make("LevelPicture", Vector3(0), [&](SceneObject& o) {
        renderer = o.addComponent<MeshRenderer>();
        change = o.addComponent<game::ChangeTexture>();
    });
    change->myTexture1.name = "painting_landscape";
    change->myTexture2.name = "family_photo";
    struct Case {
        float level;
        const char* shows;
    };
    // The rows run in order on one object, so a number with no picture must keep the previous
    // row's. After 2, both 1.5 and 0 still show "family_photo"; after the return to 1, 3 shows
    // "painting_landscape". Reordering the rows changes what they should expect.
    const Case cases[] = {{1, "painting_landscape"}, {2, "family_photo"}, {1.5f, "family_photo"}, {0, "family_photo"},
                          {1, "painting_landscape"}, {3, "painting_landscape"}};
    for (const Case& c : cases) {
        change->levelVald = c.level;
        w.frames(1);
        EXPECT_EQ(renderer->mainTexture.name, c.shows) << c.level;
    }
}

}  // namespace
