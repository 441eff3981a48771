// The switches that bring the house's antagonists in and take them out: each does its steps for the
// player and nobody else, again on every pass unless it is a one-shot, and the last one walked through
// decides which ghost the player's health answers to.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/antagonists/NPCMovement.h"
#include "game/health/PlayerHealth.h"
#include "game/scares/ActivateBabyAndHexmorra.h"
#include "game/scares/ActivateThornelMan.h"
#include "game/scares/DeactivateBabyTrigger.h"
#include "game/scares/DeactivateHexmorra.h"
#include "game/scares/DeactivateThornelMan.h"
#include "game/scares/HexmorraDownFloor.h"
#include "game/scares/HexmorraStartScript.h"
#include "game/scares/HexmorraStopScript.h"
#include "game/scares/HexmorraUpperFloor.h"
#include "game/scares/SafeFallScript.h"
#include "game/scares/TriggerCrawlMan.h"
#include "game/scares/TriggerHexmorraActive.h"
#include "game/scares/TriggerHexmorraInActive.h"
#include "game/scares/TriggerStartMonsters.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;
using game::NPCMovement;
using game::PlayerHealth;

namespace {

// The player in the open, the three antagonists switched off far from it (as the level starts
// them), a parking marker for each, and a trigger volume 4 m ahead.
class SwitchWorld {
public:
    // The accessors make their object on first call, so the loop below both creates the four and
    // switches them off. Later lookups still find them, because a search by name also returns
    // objects that are off.
    SwitchWorld() {
        w.floor();
        w.player({0, 0, 0}, [](SceneObject& p) { p.addComponent<PlayerHealth>(); });
        for (auto* o : {&baby(), &hexmorra(), &stalker(), &figure()}) o->setActive(false);
        hexmorra().setTag("hexmorra");
        w.add<NPCMovement>(hexmorra());
    }
    // Asks for a trigger volume without looking for an existing one first, so a test calls this
    // once and keeps the reference.
    SceneObject& zone() { return w.trigger("Zone", {0, 1, 4}, {2, 2, 2}); }
    // Finds by name or makes. The position counts only on creation, so an object that a switch has
    // moved stays where it was put. After an object is destroyed, the next call makes a fresh one
    // instead of reporting it gone.
    SceneObject& obj(const std::string& name, Vector3 at) {
        if (auto* o = w.find(name)) return *o;
        return w.make(name, at);
    }
    SceneObject& baby() { return obj("Baby", {20, 0, 20}); }
    SceneObject& hexmorra() { return obj("Hexmorra", {-20, 0, 20}); }
    SceneObject& stalker() { return obj("Stalker", {20, 0, -20}); }
    SceneObject& figure() { return obj("Figure", {-20, 0, -20}); }
    SceneObject& park() { return obj("Park", {7, 0, -9}); }
    // Goes by the object's name, not its tag, so it still works while passAs has the body
    // retagged.
    PlayerHealth& health() { return *w.find("Player")->getComponent<PlayerHealth>(); }
    NPCMovement& ghost() { return *hexmorra().getComponent<NPCMovement>(); }

    /// Walks in as `tag` (the player's body retagged), then back out to the start.
    void passAs(const std::string& tag, SceneObject& volume) {
        // The tag changes before the body enters and goes back only once it has left. Restoring it
        // inside the volume could let a stranger's pass count as the player's.
        w.find("Player")->setTag(tag);
        w.enter(volume);
        // Leaving matters as much as entering: the next pass has to be a new entry, not a body
        // that was inside all along.
        w.walkTo({0, 0, 0});
        w.find("Player")->setTag("Player");
    }

    BehaviourWorld w;
};

// What the switches touch, read back in one go so a case can say what must have changed.
struct Seen {
    // The figure's position is not recorded, only whether it is on. zoneThere turns false when a
    // one-shot removes its own volume.
    bool baby, hexmorra, stalker, figure, hexmorraActive, thornelActive, zoneThere;
    Vector3 babyAt, hexmorraAt, stalkerAt;
    float teleportY;
    // Compares every field, positions exactly, so a parked object must land right on its marker
    // and an untouched one must not drift at all. A new field joins the comparison by itself but
    // has to be added to PrintTo and look by hand.
    bool operator==(const Seen&) const = default;
};
// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it has to stay
// in the same namespace as Seen.
void PrintTo(const Seen& s, std::ostream* os) {
    auto at = [](Vector3 v) { return "(" + std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z) + ")"; };
    *os << "on: baby " << s.baby << " hexmorra " << s.hexmorra << " stalker " << s.stalker << " figure " << s.figure
        << "; health: hexmorraActive " << s.hexmorraActive << " thornelActive " << s.thornelActive << "; zone "
        << s.zoneThere << "; baby at " << at(s.babyAt) << " hexmorra at " << at(s.hexmorraAt) << " stalker at "
        << at(s.stalkerAt) << "; teleportPositionY " << s.teleportY;
}
// The values are matched to Seen's fields by position. Most are bools, so two in the wrong order
// would still compile; keep this list in the order of the declaration.
Seen look(SwitchWorld& s) {
    return {s.baby().activeSelf(), s.hexmorra().activeSelf(), s.stalker().activeSelf(), s.figure().activeSelf(),
            s.health().hexmorraActive, s.health().thornelActive, s.w.find("Zone") != nullptr,
            s.baby().transform().position(), s.hexmorra().transform().position(),
            s.stalker().transform().position(), s.ghost().teleportPositionY};
}

// Each case takes a snapshot, sends four strangers through and expects no change, then sends the
// player through and expects the snapshot plus the listed changes. Anything a case does not list
// must therefore stay as it was.
TEST(AntagonistSwitches, EachDoesItsStepsForThePlayerOnlyAndOneShotsGoWithIt) {
    struct Case {
        const char* name;
        // Puts the switch on the zone and sets up whatever start its effect needs in order to
        // show.
        std::function<void(SwitchWorld&, SceneObject&)> place;
        // Runs after the pass and gets the world too, for values that are only known there, such
        // as the ghost's retreat point.
        std::function<void(SwitchWorld&, Seen&)> after;  // what one pass of the player changes
        bool oneShot;
    };
    // Has to equal the position in park(), since the switches read the marker and the expectations
    // read this.
    const Vector3 parked(7, 0, -9);
    const std::vector<Case> cases = {
        {"ActivateBabyAndHexmorra",
         [](SwitchWorld& s, SceneObject& z) {
             // Only this switch and ActivateThornelMan are given the player, and only these two
             // are expected to change a health flag.
             s.w.add<game::ActivateBabyAndHexmorra>(z, [&](auto& t) {
                 t.baby = &s.baby(), t.hexmorra = &s.hexmorra(), t.player = s.w.find("Player");
             });
         },
         [](SwitchWorld&, Seen& e) { e.baby = e.hexmorra = e.hexmorraActive = true; }, false},
        {"ActivateThornelMan",
         [](SwitchWorld& s, SceneObject& z) {
             s.w.add<game::ActivateThornelMan>(z, [&](auto& t) { t.thornelMan = &s.stalker(), t.player = s.w.find("Player"); });
         },
         [](SwitchWorld&, Seen& e) { e.stalker = e.thornelActive = true; }, false},
        {"DeactivateBabyTrigger",
         [](SwitchWorld& s, SceneObject& z) {
             // The fixture leaves the baby off, so it is switched on first; otherwise going off
             // would look the same as nothing happening. The other cases that switch something off
             // do likewise.
             s.baby().setActive(true);
             s.w.add<game::DeactivateBabyTrigger>(z, [&](auto& t) { t.baby = &s.baby(), t.babyTeleportPos = &s.park(); });
         },
         [&](SwitchWorld&, Seen& e) { e.baby = false, e.babyAt = parked; }, false},
        {"DeactivateThornelMan",
         [](SwitchWorld& s, SceneObject& z) {
             s.stalker().setActive(true);
             s.w.add<game::DeactivateThornelMan>(z, [&](auto& t) { t.thornelMan = &s.stalker(), t.thornelManTeleportPos = &s.park(); });
         },
         [&](SwitchWorld&, Seen& e) { e.stalker = false, e.stalkerAt = parked; }, false},
        {"DeactivateHexmorra",
         [](SwitchWorld& s, SceneObject& z) {
             // With the ghost on, its position is still compared exactly over the strangers'
             // passes, so it must stand still until the switch moves it.
             s.hexmorra().setActive(true);
             s.w.add<game::DeactivateHexmorra>(z, [&](auto& t) { t.hexmorra = &s.hexmorra(), t.hexmorraTeleportPos = &s.park(); });
         },
         [&](SwitchWorld&, Seen& e) { e.hexmorra = false, e.hexmorraAt = parked; }, false},
        {"HexmorraStartScript",
         [](SwitchWorld& s, SceneObject& z) {
             // The figure stands in for the visible part, separate from Hexmorra, so each of the
             // two fields has its own effect to show.
             s.w.add<game::HexmorraStartScript>(z, [&](auto& t) { t.hexmorraActive = &s.hexmorra(), t.hexmorraVisible = &s.figure(); });
         },
         [](SwitchWorld&, Seen& e) { e.hexmorra = e.figure = true; }, false},
        {"HexmorraStopScript",
         [](SwitchWorld& s, SceneObject& z) {
             s.hexmorra().setActive(true);
             // Takes both the object to switch off and its movement component; the ghost is
             // expected at that component's retreat point, not at the parking marker.
             s.w.add<game::HexmorraStopScript>(z, [&](auto& t) { t.hexmorraActive = &s.hexmorra(), t.hexmorraScript = &s.ghost(); });
         },
         [](SwitchWorld& s, Seen& e) { e.hexmorra = false, e.hexmorraAt = s.ghost().retreatPoint(); }, false},
        {"HexmorraUpperFloor",
         [](SwitchWorld& s, SceneObject& z) { s.w.add<game::HexmorraUpperFloor>(z, [&](auto& t) { t.hexmorraScript = &s.ghost(); }); },
         [](SwitchWorld&, Seen& e) { e.teleportY = 2; }, false},
        {"HexmorraDownFloor",
         [](SwitchWorld& s, SceneObject& z) { s.w.add<game::HexmorraDownFloor>(z, [&](auto& t) { t.hexmorraScript = &s.ghost(); }); },
         [](SwitchWorld&, Seen& e) { e.teleportY = -1; }, false},
        {"TriggerHexmorraActive",
         [](SwitchWorld& s, SceneObject& z) { s.w.add<game::TriggerHexmorraActive>(z, [&](auto& t) { t.hexmorra = &s.hexmorra(); }); },
         [](SwitchWorld&, Seen& e) { e.hexmorra = true; }, false},
        {"TriggerHexmorraInActive",
         [](SwitchWorld& s, SceneObject& z) {
             // Unlike DeactivateHexmorra, this one has no marker, so the ghost must go off without
             // changing place.
             s.hexmorra().setActive(true);
             s.w.add<game::TriggerHexmorraInActive>(z, [&](auto& t) { t.hexmorra = &s.hexmorra(); });
         },
         [](SwitchWorld&, Seen& e) { e.hexmorra = false; }, false},
        {"TriggerStartMonsters",
         [](SwitchWorld& s, SceneObject& z) {
             // Switches on the same pair as ActivateBabyAndHexmorra, but the health flags must
             // stay unchanged and the zone must go.
             s.w.add<game::TriggerStartMonsters>(z, [&](auto& t) { t.hexmorra = &s.hexmorra(), t.baby = &s.baby(); });
         },
         [](SwitchWorld&, Seen& e) { e.baby = e.hexmorra = true, e.zoneThere = false; }, true},
        {"TriggerCrawlMan",
         [](SwitchWorld& s, SceneObject& z) {
             s.hexmorra().setActive(true);
             s.w.add<game::TriggerCrawlMan>(z, [&](auto& t) { t.crawlMan = &s.figure(), t.stopHexmorra = &s.hexmorra(); });
         },
         [](SwitchWorld&, Seen& e) { e.figure = true, e.hexmorra = false, e.zoneThere = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so moved objects and removed zones do not carry over.
        SwitchWorld s;
        SceneObject& z = s.zone();
        c.place(s, z);
        // Lets the new components start before the snapshot, so nothing done at start-up is put
        // down to a pass.
        s.w.frames(2);
        const Seen before = look(s);
        // The tag must match to the letter, case included, and the ghost's own tag does not count
        // either. All four are held against the same snapshot, which also shows that a one-shot is
        // not used up by a stranger.
        for (const char* stranger : {"player", "PLAYER", "hexmorra", "Untagged"}) {
            s.passAs(stranger, z);
            EXPECT_EQ(look(s), before) << stranger;
        }
        s.passAs("Player", z);
        Seen expected = before;
        c.after(s, expected);
        const Seen got = look(s);
        EXPECT_EQ(got, expected);
        if (c.oneShot) {
            // Gone: the same objects put back as they were stay so on another pass.
            for (auto* o : {&s.baby(), &s.hexmorra(), &s.figure()}) o->setActive(false);
            // The zone no longer exists here, so z must not be used again; the walk goes to where
            // its centre was, x 0 and z 4.
            s.w.walkTo({0, 0, 4});
            s.w.walkTo({0, 0, 0});
            EXPECT_FALSE(s.baby().activeSelf() || s.hexmorra().activeSelf() || s.figure().activeSelf());
        }
    }
}

TEST(AntagonistSwitches, TheLastGhostSwitchWalkedThroughWins) {
    SwitchWorld s;
    SceneObject& both = s.w.trigger("Both", {-3, 1, 4}, {2, 2, 2});
    SceneObject& second = s.w.trigger("Second", {3, 1, 4}, {2, 2, 2});
    s.w.add<game::ActivateBabyAndHexmorra>(both, [&](auto& t) {
        t.baby = &s.baby(), t.hexmorra = &s.hexmorra(), t.player = s.w.find("Player");
    });
    s.w.add<game::ActivateThornelMan>(second, [&](auto& t) { t.thornelMan = &s.stalker(), t.player = s.w.find("Player"); });
    struct Step {
        SceneObject* volume;
        bool hexmorraActive, thornelActive;
    };
    // The first element names its type so that the list's type can be deduced. Walking through the
    // same volume twice running must leave the flags alone, which a toggle would not do.
    for (Step step : {Step{&both, true, false}, {&second, false, true}, {&both, true, false}, {&both, true, false},
                      {&second, false, true}}) {
        s.passAs("Player", *step.volume);
        EXPECT_EQ(s.health().hexmorraActive, step.hexmorraActive) << step.volume->name();
        EXPECT_EQ(s.health().thornelActive, step.thornelActive) << step.volume->name();
    }
    // Changing which ghost the health answers to switches nobody off: all three are still on after
    // both switches were used.
    EXPECT_TRUE(s.baby().activeSelf() && s.hexmorra().activeSelf() && s.stalker().activeSelf());
}

TEST(AntagonistSwitches, FloorMarksHoldTheLastOneEntered) {
    SwitchWorld s;
    SceneObject& up = s.w.trigger("Up", {-3, 1, 4}, {2, 2, 2});
    SceneObject& down = s.w.trigger("Down", {3, 1, 4}, {2, 2, 2});
    s.w.add<game::HexmorraUpperFloor>(up, [&](auto& t) { t.hexmorraScript = &s.ghost(); });
    s.w.add<game::HexmorraDownFloor>(down, [&](auto& t) { t.hexmorraScript = &s.ghost(); });
    struct Step {
        SceneObject* volume;
        float y;
    };
    // The marks set the height and do not add to it: down twice gives -1, not -2, and up twice
    // gives 2, not 4.
    for (Step step : {Step{&down, -1}, {&down, -1}, {&up, 2}, {&down, -1}, {&up, 2}, {&up, 2}}) {
        s.passAs("Player", *step.volume);
        EXPECT_EQ(s.ghost().teleportPositionY, step.y) << step.volume->name();
    }
}

// Stays armed: a second pass after the baby came back sends it away again, and with its target gone
// a switch still does the rest of its steps.
TEST(AntagonistSwitches, ArmedSwitchesRepeatAndSkipWhatIsGone) {
    SwitchWorld s;
    SceneObject& z = s.zone();
    SceneObject& other = s.w.trigger("Other", {4, 1, 4}, {2, 2, 2});
    s.w.add<game::DeactivateBabyTrigger>(z, [&](auto& t) { t.baby = &s.baby(), t.babyTeleportPos = &s.park(); });
    s.w.add<game::ActivateBabyAndHexmorra>(other, [&](auto& t) {
        t.baby = &s.baby(), t.hexmorra = &s.hexmorra(), t.player = s.w.find("Player");
    });
    // Each round puts the baby back on and away from the marker, so the second round cannot pass
    // on what the first left behind.
    for (int pass = 0; pass < 2; ++pass) {
        s.baby().setActive(true);
        s.baby().transform().setPosition({1, 0, 9});
        s.passAs("Player", z);
        EXPECT_FALSE(s.baby().activeSelf()) << pass;
        EXPECT_EQ(s.baby().transform().position(), Vector3(7, 0, -9)) << pass;
    }
    // From here on baby() would make a new baby, so the checks below look only at Hexmorra and the
    // health.
    s.baby().scene().destroy(s.baby());
    s.w.frames(1);
    s.passAs("Player", other);
    EXPECT_TRUE(s.hexmorra().activeSelf());
    EXPECT_TRUE(s.health().hexmorraActive);
}

// The catch under the house answers the ghost girl's own body, not the player's.
TEST(AntagonistSwitches, TheFallCatchSendsOnlyTheGhostBack) {
    SwitchWorld s;
    // Lies well below the floor, centred at y -6, so the player standing at the start is not in
    // it.
    SceneObject& catcher = s.w.trigger("Catch", {0, -6, 0}, {30, 2, 30});
    s.w.add<game::SafeFallScript>(catcher, [&](auto& t) { t.hexmorraScript = &s.ghost(); });
    s.hexmorra().setActive(true);
    s.w.frames(2);
    struct Case {
        const char* tag;
        bool sentBack;
    };
    // Even the real player's tag is ignored here, and "Hexmorra" with a capital is a different tag
    // from the ghost's.
    for (Case c : {Case{"Player", false}, {"Hexmorra", false}, {"hexmorra", true}}) {
        SCOPED_TRACE(c.tag);
        // The body is a separate box, made above the catch and moved in later. What enters is
        // judged by its tag, while what gets sent back is the ghost held in hexmorraScript.
        SceneObject& body = s.w.make(std::string("Body_") + c.tag, {5, 3, 5}, [&](SceneObject& o) {
            o.setTag(c.tag);
            o.addComponent<BoxCollider>();
        });
        // Back to its starting place for each case, so being at the retreat point afterwards can
        // only come from this body.
        s.ghost().transform().setPosition({-20, 0, 20});
        body.transform().setPosition({5, -6, 5});
        s.w.frames(3);
        EXPECT_EQ(s.hexmorra().transform().position() == s.ghost().retreatPoint(), c.sentBack);
        // Cleared out, with a frame to let the removal go through, so the next case has only its
        // own body in the catch.
        body.scene().destroy(body);
        s.w.frames(1);
    }
}

}  // namespace
