/*
 * Runs a patrol, chase, attack and search cycle from shared flags and two distances measured early
 * in each update. Sight and hiding flags come from outside; update turns them into a target and a
 * mode, then calls followPlayer, attackPlayer or stopfollowPlayer, which set agent speed, clips
 * and sounds. Searching and giving up are timed routines that write the same flags between
 * updates, so a flag may change across any of their waits.
 */
#include "game/antagonists/AIfollow.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/antagonists/PLaySoundeffects.h"
#include "game/antagonists/monsterBreathing.h"
#include "game/atmosphere/MusicFade.h"
#include "game/atmosphere/PlayBackgroundSound.h"
#include "game/health/PlayerHealth.h"
#include "game/support/ComponentOn.h"

namespace game {

namespace {

// A missing object counts as distance 0, that is, as near. With no target the waypoint wait
// therefore still runs, and its end draws a new one.
float distanceTo(const hex::Transform& from, const hex::Ref<hex::SceneObject>& to) {
    const hex::SceneObject* o = to.get();
    return o ? glm::length(o->transform().position() - from.position()) : 0.0f;
}

}  // namespace

// Integer division gives two neighbouring draws one name: 7 and 8 both yield index 3, Nav5. The
// clamp keeps the index between 0 and 4 for any input.
const char* AIfollow::freshPatrolWaypoint(int drawn) {
    static const char* const kPairs[] = {"Nav1", "Nav2", "Nav4", "Nav5", "Nav7"};
    const int pair = (std::clamp(drawn, 1, 10) - 1) / 2;
    return kPairs[pair];
}

hex::Animation* AIfollow::animation() const { return componentOn<hex::Animation>(animationHolder); }
hex::NavMeshAgent* AIfollow::agent() const { return navComponent.get(); }

void AIfollow::setAgentSpeed(float speed) const {
    if (auto* a = agent()) a->speed = speed;
}

void AIfollow::crossFade(const char* clip) const {
    if (auto* anim = animation()) anim->crossFade(clip);
}

void AIfollow::walkAt(float clipSpeed) const {
    if (auto* anim = animation()) {
        if (auto* s = anim->state("walk")) s->speed = clipSpeed;
        anim->crossFade("walk");
    }
}

bool AIfollow::attackPlaying() const {
    auto* anim = animation();
    return anim && anim->isPlaying("attack");
}

void AIfollow::pickFreshPatrolTarget() {
    const int drawn = engine().random().range(1, 11);
    number = static_cast<float>(drawn);
    target.reset(engine().scenes().find(freshPatrolWaypoint(drawn)));
}

void AIfollow::start() {
    stopFollow = true;
    pickFreshPatrolTarget();
    walkAt(kPatrolClipSpeed);
    // Starts above kWaitSeconds, so the first update ends the wait at once instead of holding the
    // monster for ten seconds.
    timer = 15;
    navComponent.reset(getComponent<hex::NavMeshAgent>());
    hex::Ref<hex::SceneObject>* const waypoints[] = {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7};
    for (int i = 0; i < 7; ++i) waypoints[i]->reset(engine().scenes().find("Nav" + std::to_string(i + 1)));
}

void AIfollow::update() {
    const float dt = time().deltaTime;
    if (auto* a = agent()) a->updateRotation = true;
    distance = distanceTo(transform(), player);
    distanceWaypoint = distanceTo(transform(), target);

    // Hiding in sight starts a search; stepping out while still seen drops it.
    if (playerHiding && seePlayer && !monsterSearch) {
        monsterSearch = true;
        startRoutine(playerStillHiding());
    }
    if (!playerHiding && seePlayer && monsterSearch) {
        monsterSearch = false;
        followPlayer();
    }

    if (!timerStop && timerOnOff) timer += dt;

    // Has to run before the reset below: randomNav draws a new waypoint only once timer has
    // reached kWaitSeconds, and the reset puts it back to 0. The wait starts 7 units out, so the
    // walk up to the waypoint is part of the ten seconds.
    if (distanceWaypoint < kWaypointNear && !attackingPlayer && !monsterSearch && stopFollow) {
        timerOnOff = true;
        randomNav();
    }
    if (timer >= kWaitSeconds) {
        timerOnOff = false;
        timer = 0;
    }

    if (hex::SceneObject* t = target.get()) {
        if (auto* a = agent()) a->setDestination(t->transform().position());
        if (!seePlayer) {
            // waypointStop is true while walking and false while idling, so each clip change
            // happens once. Between 2 and 3 units neither branch applies, which keeps the clips
            // from flickering at the edge.
            if (distanceWaypoint < kWaypointArrived && timerOnOff && waypointStop) {
                crossFade("idle");
                waypointStop = false;
            } else if (distanceWaypoint > kWaypointLeft && !timerOnOff && !monsterSearch && !waypointStop) {
                if (!attackingPlayer) crossFade("walk");
                waypointStop = true;
            }
        }
    }

    if (seePlayer) {
        target = player;
        if (distance < seeRange) {
            stopFollow = false;
            if (!attackingPlayer) followPlayer();
        }
        if (distance > seeRange && !stopFollow) {
            stopfollowPlayer();
            stopFollow = true;
        }
    }

    // With the default ranges, a seen player at 3 is attacked, at 6 chased, and at 12 given up by
    // the block above. At 6 followPlayer can run twice in one frame, so its steps must bear
    // repeating.
    if (distance < attackRange && seePlayer) {
        attackingPlayer = true;
        target = player;
        attackPlayer();
    } else if (distance > attackRange && distance < seeRange && seePlayer) {
        startHittingPlayer = false;
        // Cleared before the call, because followPlayer starts the walk clip only when
        // attackingPlayer is false.
        attackingPlayer = false;
        followPlayer();
    } else {
        attackingPlayer = false;
        startHittingPlayer = false;
    }

    if (!robotdead)
        if (hex::SceneObject* ray = yellowRay1.get()) {
            hex::RaycastHit hit;
            if (hex::Physics::raycast(engine(), ray->transform().position(), ray->transform().forward(), hit,
                                      kSightRayLength) &&
                seePlayer)
                PlayerVisible = hit.object && hit.object->compareTag(tags("Player"));
        }

    // Drops the flag after just over a second, so the next attackPlayer call starts the attack
    // clip again while the player stays in range.
    if (startHittingPlayer) {
        hitTimer += dt;
        if (hitTimer > 1) {
            startHittingPlayer = false;
            hitTimer = 0;
        }
    }
}

void AIfollow::followPlayer() {
    const bool clipFree = !attackPlaying() && !attackingPlayer;
    // Without breakDoor the agent gets chase speed even while the attack clip plays, and only the
    // walk clip waits. With breakDoor the speed waits for the clip too.
    if (!breakDoor || (!DoorClosedVisible && clipFree)) {
        setAgentSpeed(followSpeed);
        if (clipFree) walkAt(kChaseClipSpeed);
    }
    if (auto* b = componentOn<monsterBreathing>(BreathingSoundHolder)) b->Hunting();
    if (auto* s = componentOn<PlayBackgroundSound>(followSoundHolder)) s->monsterFollowSound();
    if (auto* m = componentOn<MusicFade>(musicHolder)) m->musicFadeDown();
    if (!havePlayedRoar) {
        havePlayedRoar = true;
        if (auto* r = componentOn<PLaySoundeffects>(roarSoundHolder)) r->playRoar();
    }
    startHittingPlayer = false;
}

// Uses the distance from the latest update. By default an attack starts within 4 but a bite needs
// less than 1.5, so a swing begun at 3 misses unless the gap closes before the clip's hit.
void AIfollow::givePlayerDamag() {
    if (distance >= kBiteReach) return;
    if (auto* health = componentOn<PlayerHealth>(player)) health->babyBitePlayer();
}

void AIfollow::stopfollowPlayer() {
    havePlayedRoar = false;
    if (!playerHiding) {
        setAgentSpeed(kPatrolSpeed);
        if (!attackingPlayer) walkAt(kPatrolClipSpeed);
    }
    if (auto* b = componentOn<monsterBreathing>(BreathingSoundHolder)) b->Walking();
    if (auto* s = componentOn<PlayBackgroundSound>(followSoundHolder)) s->monsterFollowSoundStop();
    if (auto* m = componentOn<MusicFade>(musicHolder)) m->musicFadeUp();
    if (auto* back = roboteyeBack.get()) back->setActive(true);
    timerStop = false;
    startRoutine(randomNavAfterAttack());
}

void AIfollow::attackPlayer() {
    if (hex::SceneObject* t = target.get()) {
        hex::Vector3 to = t->transform().position() - transform().position();
        to.y = 0;
        // A player straight above or below leaves no flat direction, and normalising a zero vector
        // would give an invalid rotation.
        if (glm::length(to) > 1e-4f) {
            const hex::Quaternion facing = hex::Quaternion::lookRotation(glm::normalize(to));
            transform().setRotation(
                hex::Quaternion::rotateTowards(transform().rotation(), facing, RobotRotatespeed * time().deltaTime));
        }
    }
    if (!startHittingPlayer) {
        if (auto* anim = animation()) {
            anim->stop("walk");
            if (auto* s = anim->state("attack")) s->speed = 1;
            anim->crossFade("attack");
        }
        startHittingPlayer = true;
    }
    setAgentSpeed(0);
}

hex::Routine AIfollow::stopAndAttack() {
    co_await wait(3);
    if (!stopAndAttackPlayer) {
        if (hex::SceneObject* t = target.get()) {
            const hex::Vector3 to = t->transform().position() - transform().position();
            if (glm::length(to) > 1e-4f)
                transform().setRotation(hex::Quaternion::rotateTowards(
                    transform().rotation(), hex::Quaternion::lookRotation(glm::normalize(to)),
                    RobotRotatespeed * time().deltaTime));
        }
        stopAndAttackPlayer = true;
    }
    co_await wait(6);
    stopAndAttackPlayer = false;
}

hex::Routine AIfollow::playerStillHiding() {
    if (monsterSearch)
        if (auto* back = roboteyeBack.get()) back->setActive(true);
    co_await wait(5);
    // Checked again after each wait, since update clears monsterSearch when a seen player steps
    // out. Undisturbed, the search idles after 5 seconds and is given up after 15.
    if (monsterSearch) {
        seePlayer = false;
        attackingPlayer = false;
        stopFollow = true;
        waypointStop = false;
        setAgentSpeed(0);
        crossFade("idle");
    }
    co_await wait(2);
    co_await wait(8);
    if (monsterSearch) {
        // Cleared before stopfollowPlayer, which restores patrol speed and the walk clip only when
        // the player is not marked as hiding.
        playerHiding = false;
        monsterSearch = false;
        waypointStop = true;
        stopfollowPlayer();
    }
}

hex::Routine AIfollow::randomNavAfterAttack() {
    // With sight off, update stops overwriting target with the player, so the waypoint drawn next
    // holds.
    seePlayer = false;
    pickFreshPatrolTarget();
    co_await wait(6);
    setAgentSpeed(kPatrolSpeed);
    if (!attackingPlayer) walkAt(kPatrolClipSpeed);
    seePlayer = false;
    attackingPlayer = false;
}

void AIfollow::randomNav() {
    if (!timerOnOff) return;
    waypointWaitTime = true;
    if (timer < kWaitSeconds) return;
    setAgentSpeed(0);
    crossFade("idle");
    // Draws afresh because newNav reads number, which pickFreshPatrolTarget also writes with
    // values up to 10; 8 to 10 would leave the target empty. The same waypoint can come up again.
    number = static_cast<float>(engine().random().range(1, 8));
    newNav();
}

void AIfollow::newNav() {
    setAgentSpeed(kPatrolSpeed);
    waypointWaitTime = false;
    hex::Ref<hex::SceneObject>* const waypoints[] = {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7};
    const int i = static_cast<int>(number);
    target = (i >= 1 && i <= 7) ? *waypoints[i - 1] : hex::Ref<hex::SceneObject>();
}

HEX_REGISTER(AIfollow, Behaviour)

}  // namespace game
