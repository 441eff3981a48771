// The behaviours that keep the house's doors in order: the door watcher's tags and its doorway stop
// through a swing open and shut, the cupboard and drawer watchers, the loose wall cabinet that answers
// every tap, the cellar door's one slam, the locked gate's notice and the gate's removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/antagonists/AIfollow.h"
#include "game/antagonists/NPCMovement.h"
#include "game/doors/DestroyGate.h"
#include "game/doors/DoorCellarClosed.h"
#include "game/doors/DoorOpenClosed.h"
#include "game/doors/DoorOpenClosedSkop.h"
#include "game/doors/DrawerOpen.h"
#include "game/doors/GateIsClosedText.h"
#include "game/doors/GoDownStairs.h"
#include "game/doors/GoUpstairs.h"
#include "game/doors/OpenLocker.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Sets up single doors, drawers, cabinets, gates and stair volumes in small worlds and checks what
// the behaviours on them do to tags, doorway obstacles, sounds and fields. Clips built here carry
// just a name, a length and a fresh serial, which is enough for the watchers, since they react to
// which clip is playing. The door, cupboard and drawer tests therefore start a clip, run frames
// and read the result. The other tests tap the screen or move bodies and the player into trigger
// volumes. Checks placed shortly before and after a delay pin down when a change happens.
AnimationClip clip(const std::string& name, float length) {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.serial = AnimationClip::newSerial();
    return c;
}

// Nothing plays until a test starts it. The default 1.2 s outlasts the roughly one second after
// which a swinging door gets its new tag, so that tag arrives while the clip is still running.
Animation* withClips(SceneObject& o, const std::vector<std::string>& names, float length = 1.2f) {
    auto* a = o.addComponent<Animation>();
    a->playAutomatically = false;
    for (const auto& n : names) a->addClip(clip(n, length));
    return a;
}

// Gives clip names only, without positions, so an exact comparison checks which sounds are heard
// and how many.
std::vector<std::string> pointSounds(BehaviourWorld& w) {
    std::vector<std::string> out;
    for (const auto& p : w.engine().system<AudioSystem>()->pointSounds()) out.push_back(p.clip);
    return out;
}

TEST(DoorWatchers, ADoorCarriesNoTagWhileItSwingsThenItsStateAndItsStopFollows) {
    struct Case {
        const char* opening;
        const char* closing;
        const char* reopenTag;
        const char* shutTag;
    };
    // The first two cases leave reopenTag empty and end as "doorClosed". The third names
    // "cellardoor" and must carry that tag once it is shut.
    for (Case c : {Case{"dooropen", "doorclosed", "", "doorClosed"},
                   Case{"HouseDoorAnimRWide", "doorclosed", "", "doorClosed"},
                   Case{"CellarDoorWoodAnim", "DoorCloseCellar", "cellardoor", "cellardoor"}}) {
        SCOPED_TRACE(c.opening);
        BehaviourWorld w;
        NavMeshObstacle* stop = nullptr;
        w.make("DoorStop", Vector3(0), [&](SceneObject& o) { stop = o.addComponent<NavMeshObstacle>(); });
        game::AIfollow* chaser = nullptr;
        SceneObject& monster = w.make("BabyMonster", {0, 0, 30}, [&](SceneObject& o) {
            chaser = o.addComponent<game::AIfollow>();
            chaser->setEnabled(false);  // only its flag is in play here
        });
        Animation* anim = nullptr;
        game::DoorOpenClosed* door = nullptr;
        SceneObject& leaf = w.make("Leaf", Vector3(0), [&](SceneObject& o) {
            // Neither of the tags the watcher gives at the end of a swing, so any change it makes
            // can be seen.
            o.setTag("dooropenR");
            anim = withClips(o, {c.opening, c.closing, "idle"});
            door = o.addComponent<game::DoorOpenClosed>();
            door->doorStop.reset(stop);
            door->reopenTag = c.reopenTag;
            door->monster.reset(&monster);
        });
        // The first frame brings the stop into line with doorOpen, which is still false here.
        w.frames(1);
        EXPECT_TRUE(stop->enabled()) << "a shut door closes its doorway";

        anim->play("idle");
        w.frames(2);
        EXPECT_EQ(leaf.tag(), "dooropenR") << "only its own clips move it";

        // Raised by hand, because the disabled chaser won't change it. It has to survive the swing
        // and fall only when the door counts as open.
        chaser->breakDoor = true;  // battering at this door
        anim->play(c.opening);
        w.frames(1);
        EXPECT_TRUE(door->doorOpen);
        EXPECT_EQ(leaf.tag(), "Untagged");
        EXPECT_FALSE(stop->enabled()) << "the doorway opens as the door starts to swing";
        // 0.9 s is still within the swing and 0.2 s more is past it, so the new tag has to come
        // about one second after the clip starts.
        w.advance(0.9f);
        EXPECT_EQ(leaf.tag(), "Untagged");
        EXPECT_TRUE(chaser->breakDoor);
        w.advance(0.2f);
        EXPECT_EQ(leaf.tag(), "doorOpen");
        EXPECT_FALSE(chaser->breakDoor) << "an open door is nothing to batter";

        // By now about 2.1 s have passed since the opening began, so the 1.2 s clip is over and
        // the closing clip starts from rest.
        w.advance(1.0f);
        anim->play(c.closing);
        w.frames(1);
        EXPECT_FALSE(door->doorOpen);
        EXPECT_EQ(leaf.tag(), "Untagged");
        // The doorway is closed to routes as soon as the door starts to shut, while its tag is
        // still missing. The stop follows the start of a swing, the tag its end.
        EXPECT_TRUE(stop->enabled());
        w.advance(1.1f);
        EXPECT_EQ(leaf.tag(), c.shutTag);
    }
}

TEST(DoorWatchers, ADoorStandingOpenAtTheStartLeavesItsDoorwayOpenAndAnUnknownReopenTagIsRefused) {
    BehaviourWorld w;
    NavMeshObstacle* stop = nullptr;
    w.make("DoorStop", Vector3(0), [&](SceneObject& o) { stop = o.addComponent<NavMeshObstacle>(); });
    Animation* anim = nullptr;
    SceneObject& leaf = w.make("Leaf", Vector3(0), [&](SceneObject& o) {
        o.setTag("doorOpen");
        anim = withClips(o, {"HouseDoorAnimL", "doorclosed"});
        auto* door = o.addComponent<game::DoorOpenClosed>();
        // Set before the first frame, which is when the watcher first brings the stop into line.
        // The tag alone isn't what is being relied on.
        door->doorOpen = true;
        door->doorStop.reset(stop);
        // One letter short of "cellardoor". The watcher logs it and goes on without it, so the
        // door below ends as "doorClosed", just as with an empty reopenTag.
        door->reopenTag = "cellardor";
    });
    w.frames(1);
    EXPECT_FALSE(stop->enabled());
    EXPECT_TRUE(w.logged("no class knows the tag 'cellardor'"));
    anim->play("HouseDoorAnimL");
    w.advance(1.5f);
    EXPECT_EQ(leaf.tag(), "doorOpen") << "an open door does not open again";
    anim->play("doorclosed");
    w.advance(1.1f);
    EXPECT_EQ(leaf.tag(), "doorClosed");
}

TEST(DoorWatchers, CupboardsAndDrawersOpenForGoodOnTheirOwnClips) {
    struct Case {
        const char* tag;
        const char* clip;
        bool drawer;
    };
    for (Case c : {Case{"kitchendoorL", "KitchenDoorL", false}, Case{"vitrindoorR", "VitrinDoorR", false},
                   Case{"cabinetdoorL", "CabinetDoorL", false}, Case{"kitchendoorR", "OpenDoor", false},
                   Case{"byroloda", "ByroLodaAnim", true}, Case{"halldrawerloda", "HallDrawerLoda", true},
                   Case{"byroloda", "openDrawer", true}}) {
        SCOPED_TRACE(c.clip);
        BehaviourWorld w;
        Animation* anim = nullptr;
        // Points at the flag inside whichever component the case adds, so the checks below serve
        // both types. It is valid only while the part lives.
        bool* open = nullptr;
        SceneObject& part = w.make("Part", Vector3(0), [&](SceneObject& o) {
            o.setTag(c.tag);
            anim = withClips(o, {c.clip, "OpenDoorV"}, 0.5f);
            if (c.drawer) open = &o.addComponent<game::DrawerOpen>()->doorOpen;
            else open = &o.addComponent<game::DoorOpenClosedSkop>()->doorOpen;
        });
        // This clip belongs to the loose wall cabinet tested below, so neither watcher may take it
        // for its own.
        anim->play("OpenDoorV");
        w.frames(2);
        EXPECT_EQ(part.tag(), c.tag) << "a clip of someone else's leaves it";
        EXPECT_FALSE(*open);
        anim->play(c.clip);
        w.frames(1);
        EXPECT_TRUE(*open);
        EXPECT_EQ(part.tag(), "Untagged");
        // The tag is put back by hand while the 0.5 s clip still has most of its time to run. A
        // watcher that kept looking would see the clip and clear the tag again.
        part.setTag(c.tag);
        w.advance(1.0f);
        EXPECT_EQ(part.tag(), c.tag) << "it is open for good and never looks again";
    }
}

TEST(DoorWatchers, TheLooseWallCabinetCreaksOpenAtEveryTapWithinThreeMetres) {
    BehaviourWorld w;
    // The camera and the loose door share x = 0 and height 1.6, so a tap in the middle of the
    // screen looks straight at the door.
    w.make("Main Camera", {0, 1.6f, 0}, [](SceneObject& o) {
        o.setTag("MainCamera");
        o.addComponent<Camera>();
    });
    w.make("Cabinets", {0, 2.5f, 0}, [&](SceneObject& o) {
        // The behaviour sits on a separate object, not on the door. What it opens is found by the
        // tap and the door's tag.
        o.addComponent<game::OpenLocker>()->Cabinetljud = w.clip("cabinet_open");
    });
    Animation* near = nullptr;
    w.make("LooseDoor", {0, 1.6f, 2.5f}, [&](SceneObject& o) {
        o.setTag("cabinet");
        o.addComponent<BoxCollider>()->size = {0.6f, 0.7f, 0.05f};
        near = withClips(o, {"OpenDoorV"}, 0.5f);
    });
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        w.tap({640, 360});
        EXPECT_TRUE(near->isPlaying("OpenDoorV"));
        EXPECT_EQ(pointSounds(w), std::vector<std::string>{"cabinet_open"});
        // Longer than the 0.5 s clip and its sound, so each round starts quiet and the list of one
        // "cabinet_open" can't include an earlier tap's.
        w.advance(1.5f);
        EXPECT_FALSE(near->isPlaying("OpenDoorV"));
    }
    EXPECT_EQ(w.engine().system<AudioSystem>()->pointSounds().size(), 0u);
    // Out of reach, or tagged otherwise: nothing.
    near->object().transform().setPosition({0, 1.6f, 3.5f});
    // Gives the moved collider time to reach the physics before the next tap looks for it.
    w.frames(2);
    w.tap({640, 360});
    EXPECT_FALSE(near->isPlaying("OpenDoorV"));
    // Back to 2.5 m, within reach, so that the changed tag is the only reason left for the door
    // not to answer.
    near->object().transform().setPosition({0, 1.6f, 2.5f});
    near->object().setTag("cabinetdoorL");
    w.frames(2);
    w.tap({640, 360});
    EXPECT_FALSE(near->isPlaying("OpenDoorV"));
    EXPECT_TRUE(pointSounds(w).empty());
}

TEST(DoorWatchers, TheCellarDoorSlamsBehindThePlayerOnlyTheFirstTime) {
    BehaviourWorld w;
    w.floor();
    Animation* door = nullptr;
    w.make("CellarDoor", {0, 0, 8}, [&](SceneObject& o) { door = withClips(o, {"DoorCloseCellar"}, 0.6f); });
    SceneObject& zone = w.trigger("CellarDoorSlam", {0, 1, 4}, {2, 2, 1});
    w.add<game::DoorCellarClosed>(zone, [&](game::DoorCellarClosed& d) {
        d.animationHolder.reset(&door->object());
        d.doorClosedLjud = w.clip("door_slam");
    });
    w.player({0, 0, 0});
    ASSERT_TRUE(w.enter(zone));
    EXPECT_TRUE(door->isPlaying("DoorCloseCellar"));
    EXPECT_EQ(pointSounds(w), std::vector<std::string>{"door_slam"});
    // The volume removes itself once it has fired, which is what limits the slam to one.
    w.frames(1);
    EXPECT_EQ(w.find("CellarDoorSlam"), nullptr);
    // Lets the 0.6 s clip and the slam run out, so anything playing after the second walk would
    // have to be new.
    w.advance(3);
    // The walk uses coordinates because the zone object no longer exists: out to the start, then
    // back to where the zone stood.
    ASSERT_TRUE(w.walkTo({0, 0, 0}));
    ASSERT_TRUE(w.walkTo({0, 0, 4}));
    EXPECT_FALSE(door->isPlaying("DoorCloseCellar"));
    EXPECT_TRUE(pointSounds(w).empty());
}

TEST(DoorWatchers, TheGateNoticeShowsWhileTheGateIsInThePlayersVolumeAndTheGateCanBeTakenAway) {
    BehaviourWorld w;
    SceneObject& notice = w.make("GateLockedText");
    notice.setActive(false);
    SceneObject& sense = w.trigger("GateSense", {0, 1, 0}, {3, 2, 3});
    w.add<game::GateIsClosedText>(sense, [&](game::GateIsClosedText& g) { g.gateIsLockedText.reset(&notice); });
    SceneObject& other = w.box("Bench", {0, 1, 10}, {1, 1, 0.2f});
    SceneObject& gate = w.box("GardenGate", {0, 1, 10}, {1.4f, 2, 0.06f}, "");
    gate.setTag("Gate");
    w.add<game::DestroyGate>(gate);
    w.frames(2);

    // The volume is 3 deep around the origin, so z = 0.5 is well inside. The bench is ignored for
    // its tag and not for its distance.
    other.transform().setPosition({0, 1, 0.5f});
    w.frames(3);
    EXPECT_FALSE(notice.activeSelf()) << "only a gate";
    gate.transform().setPosition({0, 1, 1});
    w.frames(3);
    EXPECT_TRUE(notice.activeSelf());
    // From z = 1, inside, to z = 6, outside: leaving the volume hides the notice again.
    gate.transform().setPosition({0, 1, 6});
    w.frames(3);
    EXPECT_FALSE(notice.activeSelf());

    gate.getComponent<game::DestroyGate>()->destroyGate();
    w.frames(1);
    EXPECT_EQ(w.find("GardenGate"), nullptr);
}

TEST(DoorWatchers, TheStairsSetTheGhostsTeleportHeightForThePlayersFloor) {
    struct Case {
        const char* name;
        bool down;
        float height;
    };
    for (Case c : {Case{"down", true, -6}, Case{"up", false, -2}}) {
        SCOPED_TRACE(c.name);
        BehaviourWorld w;
        w.floor();
        game::NPCMovement* ghost = nullptr;
        SceneObject& girl = w.make("Hexmorra", {0, 0, 30}, [&](SceneObject& o) {
            ghost = o.addComponent<game::NPCMovement>();
            ghost->setEnabled(false);  // only its field is in play here
        });
        // Neither -6 nor -2, so a write by either stair behaviour shows, and an unchanged 7 proves
        // there was none.
        ghost->teleportPositionY = 7;
        SceneObject& stairs = w.trigger("Stairs", {0, 1, 4}, {2, 2, 1});
        // Its behaviour gets no ghostGirl, which covers the unset reference when the player walks
        // in.
        SceneObject& empty = w.trigger("StairsWithoutGhost", {0, 1, 8}, {2, 2, 1});
        if (c.down) {
            w.add<game::GoDownStairs>(stairs, [&](game::GoDownStairs& g) { g.ghostGirl.reset(&girl); });
            w.add<game::GoDownStairs>(empty);
        } else {
            w.add<game::GoUpstairs>(stairs, [&](game::GoUpstairs& g) { g.ghostGirl.reset(&girl); });
            w.add<game::GoUpstairs>(empty);
        }
        SceneObject& crate = w.box("Crate", {0, 1, 20}, {0.5f, 0.5f, 0.5f});
        crate.transform().setPosition({0, 1, 4});
        w.frames(3);
        EXPECT_EQ(ghost->teleportPositionY, 7) << "only the player";
        // The crate leaves the volume before the player comes, so the write below can only be the
        // player's doing.
        crate.transform().setPosition({0, 1, 20});
        w.player({0, 0, 0});
        ASSERT_TRUE(w.enter(stairs));
        EXPECT_EQ(ghost->teleportPositionY, c.height);
        ASSERT_TRUE(w.enter(empty)) << "a stair volume with no ghost does nothing and keeps running";
        EXPECT_EQ(ghost->teleportPositionY, c.height);
    }
}

}  // namespace
