// The monster battering doors: blows counted by the hit volume, the break swapping the whole door for
// the broken one, and the chaser's door flag, which must never stay set once its cause is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/antagonists/AIfollow.h"
#include "game/doors/DoorHealth.h"
#include "game/doors/DoorSmash.h"
#include "game/doors/EnemyOpenDoors.h"
#include "game/doors/MonsterHandHitDoor.h"
#include "game/doors/breakDoorTrigger.h"
#include "game/hiding/gardeDoorHealth.h"
#include "game/hiding/monsterHandHitGardeDoor.h"
#include "tests/support/BehaviourWorld.h"

namespace {

using namespace hex;

// A door in the plane z = 0 with its hit volume, its broken model, its stop and its trigger volume
// (one for a room door, two doors and the control for a wardrobe), and the monster: a body tagged
// "Enemy" that moves as bodies do, its hand on it, and the chaser whose flag the doors write (kept
// switched off, only its flags are read).
class DoorBreaking : public ::testing::Test {
protected:
    static constexpr Vector3 kAway{0, 0.5f, -4};
    static constexpr Vector3 kAtDoor{0, 0.5f, -0.7f};
    static constexpr Vector3 kHandBack{0, 0, 0.35f};  // before the monster, short of the wood
    static constexpr Vector3 kHandOnDoor{0, 0, 0.7f};

    DoorBreaking() {
        chaserObject = &w.make("Chaser", Vector3(0), [](SceneObject& o) { o.addComponent<game::AIfollow>(); });
        chaserObject->setActive(false);
        chaser = chaserObject->getComponent<game::AIfollow>();
        body = &w.make("Monster", kAway, [](SceneObject& o) {
            o.setTag("Enemy");
            auto* rb = o.addComponent<Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
            o.addComponent<BoxCollider>()->size = Vector3(0.5f, 0.6f, 0.8f);
        });
        hand = &w.make("Hand", kHandBack, [](SceneObject& o) {
            auto* s = o.addComponent<SphereCollider>();
            s->isTrigger = true;
            s->radius = 0.07f;
        }, body);
        frames(3);
    }

    SceneObject& wholeDoor(const std::string& name, float x) {
        return w.make(name, {x, 1, 0}, [](SceneObject& o) {
            o.addComponent<MeshRenderer>();
            o.addComponent<BoxCollider>()->size = Vector3(0.8f, 2, 0.04f);
        });
    }
    SceneObject& hitVolume() { return w.trigger("HandHit", {0, 0.5f, 0}, {1.6f, 1, 0.12f}); }
    SceneObject& doorTrigger() { return w.trigger("BreakTrigger", {0, 0.5f, 0}, {1.6f, 1, 2.4f}); }
    SceneObject& inactive(const std::string& name) {
        SceneObject& o = w.make(name);
        o.setActive(false);
        return o;
    }

    void roomDoor() {
        door = &wholeDoor("Door", 0);
        broken = &inactive("Broken");
        stop = &w.make("DoorStop");
        trigger = &doorTrigger();
        w.add<game::breakDoorTrigger>(*trigger, [&](game::breakDoorTrigger& t) { t.monster.reset(chaserObject); });
        holder = &hitVolume();
        health = w.add<game::DoorHealth>(*holder, [&](game::DoorHealth& h) {
            h.doorSmashLjud = w.clip("door_smash");
            h.door.reset(door);
            h.brokenDoor.reset(broken);
            h.monster.reset(chaserObject);
            h.DoorStop.reset(stop);
            h.Trigger.reset(trigger);
        });
        w.add<game::MonsterHandHitDoor>(*holder, [&](game::MonsterHandHitDoor& m) {
            m.doorSmashLjud = w.clip("door_bash");
            m.doorHealthHolder.reset(holder);
        });
        hand->setTag("monsterHandDoor");
    }

    void wardrobe() {
        door = &wholeDoor("DoorH", -0.4f);
        door2 = &wholeDoor("DoorV", 0.4f);
        broken = &inactive("BrokenH");
        broken2 = &inactive("BrokenV");
        stop = &w.make("DoorStopH");
        stop2 = &w.make("DoorStopV");
        control = &w.make("CloseControl");
        volume = &hitVolume();
        holder = &doorTrigger();
        garde = w.add<game::gardeDoorHealth>(*holder, [&](game::gardeDoorHealth& h) {
            h.doorSmashLjud = w.clip("door_smash");
            h.door1.reset(door);
            h.door2.reset(door2);
            h.brokenDoor1.reset(broken);
            h.brokenDoor2.reset(broken2);
            h.monster.reset(chaserObject);
            h.closeGardeDoors.reset(control);
            h.DoorStop1.reset(stop);
            h.DoorStop2.reset(stop2);
            h.Trigger.reset(volume);
        });
        w.add<game::monsterHandHitGardeDoor>(*volume, [&](game::monsterHandHitGardeDoor& m) {
            m.doorSmashLjud = w.clip("door_bash");
            m.doorHealthHolder.reset(holder);
        });
        hand->setTag("monsterHand");
    }

    void frames(int n) { w.frames(n); }
    void moveMonster(Vector3 at) {
        body->transform().setPosition(at);
        frames(3);
    }
    /// The arm into the wood and back; counts the blows heard.
    void strike() {
        const int before = sounded("door_bash");
        hand->transform().setLocalPosition(kHandOnDoor);
        frames(3);
        bashes += sounded("door_bash") - before;
        hand->transform().setLocalPosition(kHandBack);
        frames(3);
    }
    /// A whole swing: the strike, and the wind-up of the next (the last one's sound has died away).
    void blow() {
        strike();
        w.advance(1.0f);
    }
    void blows(int n) {
        for (int i = 0; i < n; ++i) blow();
    }
    int sounded(const std::string& clip) {
        int n = 0;
        for (const auto& s : w.engine().system<AudioSystem>()->pointSounds()) n += s.clip == clip;
        return n;
    }
    bool shown(SceneObject* o) {
        return o->getComponent<MeshRenderer>()->enabled() && o->getComponent<BoxCollider>()->enabled();
    }

    test::BehaviourWorld w;
    SceneObject* chaserObject = nullptr;
    game::AIfollow* chaser = nullptr;
    SceneObject* body = nullptr;
    SceneObject* hand = nullptr;
    SceneObject *door = nullptr, *door2 = nullptr, *broken = nullptr, *broken2 = nullptr;
    SceneObject *stop = nullptr, *stop2 = nullptr, *trigger = nullptr, *holder = nullptr, *volume = nullptr;
    SceneObject* control = nullptr;
    game::DoorHealth* health = nullptr;
    game::gardeDoorHealth* garde = nullptr;
    int bashes = 0;
};

struct Count {
    bool wardrobe;
    int blows;
    int health;
    bool dead;
};

class BlowCounting : public DoorBreaking, public ::testing::WithParamInterface<Count> {};

TEST_P(BlowCounting, EachSwingIntoTheWoodCountsOnce) {
    const Count c = GetParam();
    c.wardrobe ? wardrobe() : roomDoor();
    moveMonster(kAtDoor);
    blows(c.blows);
    const int left = c.wardrobe ? garde->doorHealth : health->doorHealth;
    const bool dead = c.wardrobe ? garde->doorDead : health->doorDead;
    EXPECT_EQ(left, c.health);
    EXPECT_EQ(dead, c.dead);
    EXPECT_EQ(bashes, c.blows);
    EXPECT_EQ(broken->activeSelf(), c.dead);
    EXPECT_EQ(shown(door), !c.dead);
}

INSTANTIATE_TEST_SUITE_P(RoomDoorAndWardrobe, BlowCounting,
                         ::testing::Values(Count{false, 1, 72, false}, Count{false, 4, 18, false},
                                           Count{false, 5, 0, true}, Count{true, 5, 15, false},
                                           Count{true, 6, 0, true}));

TEST_F(DoorBreaking, AHandHeldInTheWoodIsOneBlowAndTheBodyIsNone) {
    roomDoor();
    moveMonster(kAtDoor);
    hand->transform().setLocalPosition(kHandOnDoor);
    frames(30);
    EXPECT_EQ(health->doorHealth, 72);
    // The body walking through the hit volume is no blow, and a hand in the trigger is no monster.
    hand->transform().setLocalPosition(kHandBack);
    hand->setTag("monsterHand");  // the wardrobe hand means nothing to a room door
    moveMonster({0, 0.5f, 0.05f});
    blow();
    EXPECT_EQ(health->doorHealth, 72);
    EXPECT_TRUE(chaser->breakDoor);
}

TEST_F(DoorBreaking, AHandThroughTheWoodAndBackIsOneBlow) {
    roomDoor();
    moveMonster(kAtDoor);
    // In at the near face, out at the far one, back in, back out: one swing.
    for (Vector3 at : {kHandOnDoor, Vector3(0, 0, 1.2f), kHandOnDoor, kHandBack}) {
        hand->transform().setLocalPosition(at);
        frames(3);
    }
    EXPECT_EQ(health->doorHealth, 72);
    EXPECT_EQ(sounded("door_bash"), 1);
    w.advance(0.6f);
    strike();
    EXPECT_EQ(health->doorHealth, 54);
}

TEST_F(DoorBreaking, ARoomDoorBreaksOnceLetsTheMonsterGoAtOnceAndIsRemovedAfterTwoSeconds) {
    roomDoor();
    moveMonster(kAtDoor);
    EXPECT_TRUE(chaser->breakDoor);
    blows(4);
    strike();
    EXPECT_FALSE(chaser->breakDoor);
    EXPECT_FALSE(stop->activeSelf());
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_EQ(sounded("door_smash"), 1);
    // Blows on the wreck still land, for as long as the volume is there; the break does not run again.
    w.advance(0.6f);
    strike();
    EXPECT_EQ(health->doorHealth, -18);
    EXPECT_EQ(sounded("door_smash"), 1);
    w.advance(1.1f);
    EXPECT_NE(w.find("HandHit"), nullptr);
    w.advance(0.2f);
    EXPECT_EQ(w.find("HandHit"), nullptr);
    EXPECT_NE(w.find("Broken"), nullptr);
    EXPECT_FALSE(chaser->breakDoor);
}

TEST_F(DoorBreaking, AWardrobeHidesItsControlAtOnceAndHoldsTheMonsterForAnother1Point7Seconds) {
    wardrobe();
    moveMonster(kAtDoor);
    EXPECT_TRUE(chaser->breakDoor);
    blows(5);
    strike();
    EXPECT_FALSE(control->activeSelf());
    EXPECT_FALSE(stop->activeSelf());
    EXPECT_FALSE(stop2->activeSelf());
    EXPECT_FALSE(volume->activeSelf());
    EXPECT_TRUE(broken->activeSelf() && broken2->activeSelf());
    EXPECT_FALSE(shown(door) || shown(door2));
    EXPECT_TRUE(chaser->breakDoor);
    w.advance(1.5f);
    EXPECT_TRUE(chaser->breakDoor);
    EXPECT_NE(w.find("BreakTrigger"), nullptr);
    w.advance(0.2f);
    EXPECT_FALSE(chaser->breakDoor);
    EXPECT_EQ(w.find("BreakTrigger"), nullptr);
}

// Every way the cause of the flag can end: the monster walking off, the volume switched off or removed
// under it, the monster switched off, the wardrobe removed before its timer let go.
enum class Ending { WalksOff, TriggerOff, TriggerDestroyed, MonsterOff, WardrobeGoneMidBreak, ListenerFirstOff };

class FlagEnds : public DoorBreaking, public ::testing::WithParamInterface<Ending> {};

TEST_P(FlagEnds, TheDoorFlagIsClearedWhenItsCauseEnds) {
    const Ending e = GetParam();
    e == Ending::WardrobeGoneMidBreak ? wardrobe() : roomDoor();
    if (e == Ending::ListenerFirstOff) {
        // A volume whose behaviour comes before its collider: switched off, the behaviour is off before
        // the collider's exit goes out, so no exit reaches it.
        w.scene().destroy(*trigger);
        trigger = &w.make("Volume", {0, 0.5f, 0}, [&](SceneObject& o) {
            o.addComponent<game::breakDoorTrigger>()->monster.reset(chaserObject);
            auto* c = o.addComponent<BoxCollider>();
            c->size = Vector3(1.6f, 1, 2.4f);
            c->isTrigger = true;
        });
        moveMonster(kAway);
    }
    moveMonster(kAtDoor);
    ASSERT_TRUE(chaser->breakDoor);
    switch (e) {
        case Ending::WalksOff: moveMonster(kAway); break;
        case Ending::TriggerOff:
        case Ending::ListenerFirstOff: trigger->setActive(false); break;
        case Ending::TriggerDestroyed: w.scene().destroy(*trigger); break;
        case Ending::MonsterOff: body->setActive(false); break;
        case Ending::WardrobeGoneMidBreak:
            blows(6);
            frames(10);
            ASSERT_TRUE(chaser->breakDoor);
            w.scene().destroy(*holder);
            break;
    }
    frames(2);
    EXPECT_FALSE(chaser->breakDoor);
    // And it comes back with the monster.
    if (e == Ending::WalksOff || e == Ending::MonsterOff) {
        body->setActive(true);
        moveMonster(kAtDoor);
        EXPECT_TRUE(chaser->breakDoor);
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, FlagEnds,
                         ::testing::Values(Ending::WalksOff, Ending::TriggerOff, Ending::TriggerDestroyed,
                                           Ending::MonsterOff, Ending::WardrobeGoneMidBreak,
                                           Ending::ListenerFirstOff));

TEST_F(DoorBreaking, ADoorDestroyedMidBlowOnlyLosesTheBlow) {
    roomDoor();
    moveMonster(kAtDoor);
    blows(2);
    w.scene().destroy(*door);
    frames(1);
    blows(3);  // the health still counts down and breaks with nothing to hide
    EXPECT_TRUE(health->doorDead);
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_FALSE(chaser->breakDoor);
}

TEST_F(DoorBreaking, ADoorThatOpensForTheMonsterStopsItDead) {
    SceneObject& cupboard = w.make("Cupboard", Vector3(0), [](SceneObject& o) {
        auto* anim = o.addComponent<Animation>();
        anim->playAutomatically = false;
    });
    auto* anim = cupboard.getComponent<Animation>();
    AnimationClip opening;
    opening.name = "OpenDoor";
    opening.length = 1.0f;
    opening.serial = AnimationClip::newSerial();
    anim->addClip(opening);
    auto* agent = w.add<NavMeshAgent>(*chaserObject);
    agent->speed = 2.2f;
    SceneObject& zone = doorTrigger();
    w.add<game::EnemyOpenDoors>(zone, [&](game::EnemyOpenDoors& d) {
        d.doorAnimation.reset(&cupboard);
        d.enemy.reset(chaserObject);
    });
    moveMonster(kAtDoor);
    EXPECT_TRUE(anim->isPlaying("OpenDoor"));
    EXPECT_EQ(agent->speed, 0);
    // Its chaser sets a speed again; the next time in, the same agent is stopped.
    agent->speed = 3.2f;
    moveMonster(kAway);
    moveMonster(kAtDoor);
    EXPECT_EQ(agent->speed, 0);
}

TEST_F(DoorBreaking, TheSmashMarkerOnlyLogs) {
    SceneObject& zone = doorTrigger();
    w.add<game::DoorSmash>(zone);
    moveMonster(kAtDoor);
    EXPECT_FALSE(w.logged("Smash Door!!"));
    body->setTag("doorSmash");
    moveMonster(kAway);
    moveMonster(kAtDoor);
    EXPECT_TRUE(w.logged("Smash Door!!"));
}

}  // namespace
