/*
 * Drives a monster that patrols waypoints, chases and attacks a player it sees, and waits outside
 * a hiding place. Each frame update() measures the distances, then picks the behaviour from shared
 * flags: stopFollow is false during a chase, monsterSearch is true during a wait at a hiding
 * place, and attackingPlayer holds back the walking clips. The target is a waypoint or the player,
 * and the agent is sent to whichever it is. The routines run beside update() over many frames and
 * change the same flags.
 */
#include "game/antagonists/AIfollow.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/antagonists/ChaserSteps.h"
#include "game/antagonists/PLaySoundeffects.h"
#include "game/antagonists/monsterBreathing.h"
#include "game/atmosphere/MusicFade.h"
#include "game/atmosphere/PlayBackgroundSound.h"
#include "game/health/PlayerHealth.h"
#include "game/support/ComponentOn.h"

namespace game {

using chaser::distanceTo;

const char* AIfollow::freshPatrolWaypoint(int drawn) { return chaser::freshPatrolWaypoint(drawn); }

hex::Animation* AIfollow::animation() const { return componentOn<hex::Animation>(animationHolder); }
hex::NavMeshAgent* AIfollow::agent() const { return navComponent.get(); }

void AIfollow::setAgentSpeed(float speed) const {
    if (auto* a = agent()) a->speed = speed;
}

void AIfollow::crossFade(const char* clip) const {
    if (auto* anim = animation()) anim->crossFade(clip);
}

void AIfollow::walkAt(float clipSpeed) const { chaser::walkAt(animation(), clipSpeed); }

bool AIfollow::attackPlaying() const {
    auto* anim = animation();
    return anim && anim->isPlaying("attack");
}

void AIfollow::pickFreshPatrolTarget() { target.reset(chaser::drawFreshPatrol(*this, number)); }

void AIfollow::start() {
    stopFollow = true;
    pickFreshPatrolTarget();
    walkAt(kPatrolClipSpeed);
    timer = 15;
    navComponent.reset(getComponent<hex::NavMeshAgent>());
    chaser::Waypoints waypoints = {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7};
    chaser::findWaypoints(*this, waypoints);
}

void AIfollow::update() {
    const float dt = time().deltaTime;
    if (auto* a = agent()) a->updateRotation = true;
    distance = distanceTo(transform(), player);
    distanceWaypoint = distanceTo(transform(), target);

    // Hiding in sight starts a search; stepping out while still seen drops it.
    if (playerHiding && seePlayer && !monsterSearch) {
        // Set before the routine starts, so the following frames do not start another one for the
        // same hiding.
        monsterSearch = true;
        startRoutine(playerStillHiding());
    }
    if (!playerHiding && seePlayer && monsterSearch) {
        // Clearing the flag is what cancels the search: playerStillHiding() tests it after waiting
        // and then does nothing.
        monsterSearch = false;
        followPlayer();
    }

    if (!timerStop && timerOnOff) timer += dt;

    if (distanceWaypoint < kWaypointNear && !attackingPlayer && !monsterSearch && stopFollow) {
        timerOnOff = true;
        // Runs on each frame spent near the waypoint, and before the reset below, so waitIsOver()
        // gets to see the timer at its full value.
        randomNav();
    }
    if (timer >= kWaitSeconds) {
        timerOnOff = false;
        timer = 0;
    }

    if (hex::SceneObject* t = target.get()) {
        // Sent again every frame, because the target may be the moving player.
        if (auto* a = agent()) a->setDestination(t->transform().position());
        if (!seePlayer) {
            // waypointStop is a latch: true while walking, false once idle has started. It makes
            // each clip fade in once per stop instead of on every frame.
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
        // Fires once per lost chase, because stopFollow is set right after. With a seeRange of 10,
        // a player moving from 9 to 11 ends the chase; at exactly 10 neither branch runs.
        if (distance > seeRange && !stopFollow) {
            stopfollowPlayer();
            stopFollow = true;
        }
    }

    if (distance < attackRange && seePlayer) {
        attackingPlayer = true;
        target = player;
        attackPlayer();
    } else if (distance > attackRange && distance < seeRange && seePlayer) {
        startHittingPlayer = false;
        // Cleared before followPlayer(), which would otherwise hold back the chase clip.
        attackingPlayer = false;
        followPlayer();
    } else {
        attackingPlayer = false;
        startHittingPlayer = false;
    }

    if (!robotdead)
        if (hex::SceneObject* ray = yellowRay1.get()) {
            hex::RaycastHit hit;
            // PlayerVisible is written only when the ray hits something while seePlayer is set; on
            // a miss it keeps its last value.
            if (hex::Physics::raycast(engine(), ray->transform().position(), ray->transform().forward(), hit,
                                      kSightRayLength) &&
                seePlayer)
                PlayerVisible = hit.object && hit.object->compareTag(tags("Player"));
        }

    if (startHittingPlayer) {
        hitTimer += dt;
        // Paces the swings. At 0.25 s a frame the sum is 1.0 after four frames, which is not yet
        // enough; the fifth clears the flag, and the next attackPlayer() starts the clip again.
        if (hitTimer > 1) {
            startHittingPlayer = false;
            hitTimer = 0;
        }
    }
}

void AIfollow::followPlayer() {
    const bool clipFree = !attackPlaying() && !attackingPlayer;
    // Without breakDoor the chase speed is set on every call. With it, the speed changes only when
    // DoorClosedVisible is false and no attack is running; otherwise the agent keeps the speed it
    // had.
    if (!breakDoor || (!DoorClosedVisible && clipFree)) {
        setAgentSpeed(followSpeed);
        if (clipFree) walkAt(kChaseClipSpeed);
    }
    if (auto* b = componentOn<monsterBreathing>(BreathingSoundHolder)) b->Hunting();
    if (auto* s = componentOn<PlayBackgroundSound>(followSoundHolder)) s->monsterFollowSound();
    if (auto* m = componentOn<MusicFade>(musicHolder)) m->musicFadeDown();
    // This method can run twice in one frame, so the flag limits the roar to one per chase until
    // stopfollowPlayer() clears it.
    if (!havePlayedRoar) {
        havePlayedRoar = true;
        if (auto* r = componentOn<PLaySoundeffects>(roarSoundHolder)) r->playRoar();
    }
    startHittingPlayer = false;
}

void AIfollow::givePlayerDamag() {
    // Judged on the distance from the latest update(), not measured afresh; at exactly kBiteReach
    // there is no bite.
    if (distance >= kBiteReach) return;
    if (auto* health = componentOn<PlayerHealth>(player)) health->babyBitePlayer();
}

void AIfollow::stopfollowPlayer() {
    havePlayedRoar = false;
    // While the player hides, speed and clip are left alone, so a caller that wants the patrol
    // gait back must clear playerHiding first.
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
    chaser::turnTowards(transform(), target, RobotRotatespeed * time().deltaTime);
    if (!startHittingPlayer) {
        if (auto* anim = animation()) {
            anim->stop("walk");
            if (auto* s = anim->state("attack")) s->speed = 1;
            anim->crossFade("attack");
        }
        startHittingPlayer = true;
    }
    // The swing starts at attack range but the teeth reach only 1.5 m: it keeps coming on at chase
    // speed and stands once it is on the player, or a player who stands still is never bitten. At a
    // hiding place it stands where it is: up against a wardrobe its eye would be inside it.
    setAgentSpeed(distance < kStandWithin || playerHiding ? 0 : followSpeed);
}

hex::Routine AIfollow::stopAndAttack() {
    return chaser::stopAndAttack(*this, target, stopAndAttackPlayer, RobotRotatespeed);
}

hex::Routine AIfollow::playerStillHiding() {
    if (monsterSearch)
        if (auto* back = roboteyeBack.get()) back->setActive(true);
    co_await wait(5);
    // Tested again after each stage, since update() may have dropped the search meanwhile. From
    // here the monster forgets the player and stands idle for ten more seconds, fifteen in all;
    // monsterSearch stays set and keeps the patrol from resuming.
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
        // Must precede stopfollowPlayer(), or the agent would stay at the zero speed set above.
        playerHiding = false;
        monsterSearch = false;
        waypointStop = true;
        stopfollowPlayer();
    }
}

hex::Routine AIfollow::randomNavAfterAttack() {
    // Cleared along with the new target, because update() points the target back at the player
    // while seePlayer is set.
    seePlayer = false;
    pickFreshPatrolTarget();
    co_await wait(6);
    setAgentSpeed(kPatrolSpeed);
    if (!attackingPlayer) walkAt(kPatrolClipSpeed);
    // Cleared a second time, so a sighting made during the six seconds is dropped too.
    seePlayer = false;
    attackingPlayer = false;
}

void AIfollow::randomNav() {
    if (!chaser::waitIsOver(*this, timerOnOff, waypointWaitTime, timer, kWaitSeconds, number)) return;
    setAgentSpeed(0);
    crossFade("idle");
    newNav();
}

void AIfollow::newNav() {
    setAgentSpeed(kPatrolSpeed);
    waypointWaitTime = false;
    chaser::Waypoints waypoints = {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7};
    // update() calls this before it sets the destination, so the agent heads for the new waypoint
    // in the same frame. The table lists the waypoints in the same order as in start().
    target = chaser::waypoint(waypoints, number);
}

HEX_REGISTER(AIfollow, Behaviour)

}  // namespace game
