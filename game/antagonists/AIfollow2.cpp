/*
 * Drives a navigation-mesh chaser from one frame update, which measures the distances to player
 * and target, works the ghost, the door hand and the waypoint timer, and then picks patrol, chase
 * or attack. The steps talk through shared flags: stopFollow is true on patrol, seePlayer admits
 * chase and attack, attackingPlayer holds the chase back. The forward ray is cast last, so the
 * door hand works from what an earlier frame saw. Searching and returning to patrol are routines
 * that change the same flags while update goes on.
 */
#include "game/antagonists/AIfollow2.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/antagonists/ChaserSteps.h"
#include "game/antagonists/HexmorraGone.h"
#include "game/antagonists/NPCMovement.h"
#include "game/antagonists/PLaySoundeffects.h"
#include "game/antagonists/monsterBreathing.h"
#include "game/atmosphere/PlayBackgroundSound.h"
#include "game/health/PlayerHealth.h"
#include "game/support/ComponentOn.h"

namespace game {

namespace {
const char* const kHitDoor = "MonsterHitDoor";
}

hex::Animation* AIfollow2::animation() const { return componentOn<hex::Animation>(animationHolder); }

void AIfollow2::setAgentSpeed(float speed) const {
    if (auto* a = navComponent.get()) a->speed = speed;
}

void AIfollow2::crossFade(const char* clip) const {
    if (auto* anim = animation()) anim->crossFade(clip);
}

void AIfollow2::playHand() const {
    if (auto* hand = monsterAnimHandDoor.get()) hand->play(kHitDoor);
}

void AIfollow2::stopHand() const {
    if (auto* hand = monsterAnimHandDoor.get()) hand->stop(kHitDoor);
}

void AIfollow2::pickFreshPatrolTarget() { target.reset(chaser::drawFreshPatrol(*this, number)); }

void AIfollow2::start() {
    stopFollow = true;
    pickFreshPatrolTarget();
    chaser::walkAt(animation(), kPatrolClipSpeed);
    // Already past the 10 s wait, so the first update either draws another waypoint, if this one
    // is nearer than 7, or just clears the timer and turns it off.
    timer = 15;
    navComponent.reset(getComponent<hex::NavMeshAgent>());
    chaser::Waypoints waypoints = {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7};
    chaser::findWaypoints(*this, waypoints);
    if (auto* head = monsterHeadAnim.get()) head->play("MonsterHeadLook");
    player.reset(engine().scenes().find("Player"));
}

void AIfollow2::update() {
    const float dt = time().deltaTime;
    if (auto* a = navComponent.get()) a->updateRotation = true;
    distance = chaser::distanceTo(transform(), player);
    distanceWaypoint = chaser::distanceTo(transform(), target);

    // Hidden in its sight: it searches. Stepping out does not call the search off.
    if (playerHiding && seePlayer && !monsterSearch) {
        log("1");
        startRoutine(playerStillHiding());
    }

    // hexmorraActive remembers that she is away, so each call runs once per crossing: 19.9 sends
    // her off, exactly 20 brings her back.
    if (distance < kGhostAwayWithin && !hexmorraActive)
        sendGhostAway();
    else if (distance >= kGhostAwayWithin && hexmorraActive)
        bringGhostBack();

    batterDoor();

    if (!timerStop && timerOnOff) {
        log("12");
        timer += dt;
    }
    // In a chase target is the player, and a false stopFollow keeps nearness to the player from
    // counting as reaching a waypoint. An empty target measures 0, so it runs the wait too and is
    // then replaced.
    if (distanceWaypoint < kWaypointNear && !attackingPlayer && !monsterSearch && stopFollow) {
        log("13");
        timerOnOff = true;
        randomNav();
    }
    // Has to come after randomNav, which needs the full timer to draw; cleared first, the wait
    // would never end.
    if (timer >= kWaitSeconds) {
        log("14");
        timerOnOff = false;
        timer = 0;
    }

    if (hex::SceneObject* t = target.get()) {
        if (auto* a = navComponent.get()) a->setDestination(t->transform().position());
        if (!seePlayer) {
            // waypointStop flips with each fade, so a clip is faded in once per change and not
            // every frame. At 2 with the wait running it idles; beyond 1 with the timer off it
            // walks.
            if (distanceWaypoint < kWaypointArrived && timerOnOff && waypointStop) {
                log("15");
                crossFade("idle");
                waypointStop = false;
            } else if (distanceWaypoint > kWaypointLeft && !timerOnOff && !playerHiding && !waypointStop) {
                log("16");
                crossFade("walk");
                waypointStop = true;
            }
        }
    }

    if (seePlayer) {
        target = player;
        if (distance < seeRange) {
            stopFollow = false;
            if (!attackingPlayer) {
                log("17");
                followPlayer();
            }
        }
        // stopFollow is raised right after the call, so leaving the range ends a chase once and
        // not on every frame spent outside it.
        if (distance > seeRange && !stopFollow) {
            log("18");
            stopfollowPlayer();
            stopFollow = true;
        }
    }

    // With the default ranges of 4 and 10: at 3 it attacks, at 6 it drops the attack and chases,
    // at 12 neither branch runs. attackPlayer is started every frame in reach because each run
    // makes one turn step.
    if (distance < attackRange && seePlayer) {
        log("19");
        attackingPlayer = true;
        target = player;
        startRoutine(attackPlayer());
    } else if (distance > attackRange && distance < seeRange && seePlayer) {
        log("20");
        attackingPlayer = false;
        followPlayer();
    }

    if (!robotdead) look();
}

void AIfollow2::sendGhostAway() {
    log("2");
    if (auto* body = hexmorraBody.get()) body->setActive(false);
    if (auto* ghost = componentOn<NPCMovement>(hexmorra)) ghost->setEnabled(false);
    if (auto* gone = componentOn<HexmorraGone>(hexmorra)) gone->HexmorraGoneNow();
    if (auto* health = componentOn<PlayerHealth>(player)) {
        health->seeHexmorraFreeze = false;
        health->HealthIncreaseBlood();
    }
    if (auto* back = roboteyeBack.get()) back->setActive(true);
    hexmorraActive = true;
}

void AIfollow2::bringGhostBack() {
    log("3");
    if (auto* body = hexmorraBody.get()) body->setActive(true);
    if (auto* ghost = componentOn<NPCMovement>(hexmorra)) ghost->setEnabled(true);
    // goneNow returns at once while this flag is still raised, so it must be lowered here for the
    // next sending away to count.
    if (auto* gone = componentOn<HexmorraGone>(hexmorra)) gone->particleOnOff = false;
    hexmorraActive = false;
}

void AIfollow2::batterWithAttack() {
    if (auto* anim = animation()) {
        if (auto* s = anim->state("attack")) s->speed = kAttackClipSpeed;
        anim->crossFade("attack");
    }
    playHand();
}

// With breakDoor off, a closed door in view gets the hand alone. With it on, a chase answers
// closed doors, open doors and wardrobes with the attack clip and the hand; on patrol only open
// doors get both.
void AIfollow2::batterDoor() {
    if (breakDoor && stopFollow) {
        if (DoorOpenVisible) {
            log("8");
            batterWithAttack();
        }
        if (DoorClosedVisible) {
            log("8.1");
            if (seePlayer)
                stopHand();
            else
                playHand();
        }
    }
    if (breakDoor && !stopFollow) {
        if (DoorClosedVisible) {
            log("10");
            batterWithAttack();
        } else if (DoorOpenVisible) {
            log("10.2");
            batterWithAttack();
        }
        if (garderobVisible) {
            log("11");
            batterWithAttack();
        }
    }
    if (!breakDoor && DoorClosedVisible) {
        log(stopFollow ? "4" : "5");
        playHand();
    }
}

void AIfollow2::look() {
    hex::SceneObject* ray = yellowRay1.get();
    if (!ray) return;
    hex::RaycastHit hit;
    if (!hex::Physics::raycast(engine(), ray->transform().position(), ray->transform().forward(), hit, kSightRayLength))
        return;
    const hex::SceneObject* seen = hit.object;
    auto is = [seen](std::string_view tag) { return seen && seen->compareTag(tag); };
    const bool player = is(tags("Player")), closed = is(tags("doorClosed")), open = is(tags("doorOpen"));
    const bool wardrobe = is(tags("garderob"));
    // The player and the wardrobe count only while seePlayer is set, doors count either way.
    // Without seePlayer a ray on the player reaches the last branch and clears all four flags.
    if (seePlayer && player) {
        PlayerVisible = true;
        DoorOpenVisible = DoorClosedVisible = false;
    } else if (closed) {
        if (seePlayer) log("See Door Closed");
        DoorClosedVisible = true;
        PlayerVisible = false;
    } else if (open) {
        if (seePlayer) log("See Door Open");
        PlayerVisible = false;
        DoorOpenVisible = true;
    } else if (seePlayer && wardrobe) {
        log("See Door Open");
        PlayerVisible = DoorOpenVisible = DoorClosedVisible = false;
        garderobVisible = true;
    } else {
        PlayerVisible = DoorOpenVisible = DoorClosedVisible = garderobVisible = false;
    }
}

// A roar heard from every frame of a chase would be one unbroken howl of overlapping voices: a new
// one starts once the last has died away.
void AIfollow2::roar() {
    auto* r = componentOn<PLaySoundeffects>(roarSoundHolder);
    if (!r || time().time < roarEndsAt_) return;
    r->playRoar();
    const hex::AudioClip* clip = r->monsterRoarLjud.get();
    // A 3 s clip begun at 40 holds further roars back until 43. Without a clip the end is now, so
    // the next call goes through.
    roarEndsAt_ = time().time + (clip ? clip->length() : 0.0f);
}

void AIfollow2::followPlayer() {
    // batterDoor runs earlier in the frame, and fading in the walk here would replace the attack
    // clip it may just have started.
    if (!(breakDoor && (DoorClosedVisible || attackingPlayer))) {
        setAgentSpeed(kChaseSpeed);
        chaser::walkAt(animation(), kChaseClipSpeed);
    }
    if (auto* b = componentOn<monsterBreathing>(BreathingSoundHolder)) b->Hunting();
    if (auto* s = componentOn<PlayBackgroundSound>(followSoundHolder)) s->monsterFollowSound();
    roar();
    startHittingPlayer = false;
}

void AIfollow2::stopfollowPlayer() {
    if (!playerHiding) {
        setAgentSpeed(kPatrolSpeed);
        chaser::walkAt(animation(), kPatrolClipSpeed);
    }
    if (auto* b = componentOn<monsterBreathing>(BreathingSoundHolder)) b->Walking();
    if (auto* s = componentOn<PlayBackgroundSound>(followSoundHolder)) s->monsterFollowSoundStop();
    if (auto* back = roboteyeBack.get()) back->setActive(true);
    timerStop = false;
    stopHand();
    log("Stop Follow Player");
    startRoutine(randomNavAfterAttack());
}

// One run is one turn step: 0.1 degrees a second over a 0.02 s frame gives 0.002 degrees. It turns
// even when the ray is not on the player.
hex::Routine AIfollow2::attackPlayer() {
    chaser::turnTowards(transform(), target, RobotRotatespeed * time().deltaTime);
    if (!PlayerVisible) co_return;
    // startHittingPlayer keeps later runs from starting the clip over; followPlayer clears it for
    // the next attack.
    if (!startHittingPlayer) {
        if (auto* anim = animation()) {
            anim->stop("walk");
            if (auto* s = anim->state("attack")) s->speed = kAttackClipSpeed;
            anim->crossFade("attack");
            anim->playQueued("attack");
        }
        co_await nextFrame();
        startHittingPlayer = true;
        log("Attack Player");
    }
    setAgentSpeed(0);
}

hex::Routine AIfollow2::stopAndAttack() {
    return chaser::stopAndAttack(*this, target, stopAndAttackPlayer, RobotRotatespeed);
}

hex::Routine AIfollow2::playerStillHiding() {
    log("HIDING!!");
    // Raised before the first wait, or update would start another search every frame; it also
    // holds off randomNav.
    monsterSearch = true;
    if (auto* back = roboteyeBack.get()) back->setActive(true);
    co_await wait(4);
    seePlayer = false;
    attackingPlayer = false;
    stopFollow = true;
    waypointStop = false;
    // target can still be the player here, so the zero speed holds the agent in place while it
    // idles.
    setAgentSpeed(0);
    crossFade("idle");
    stopHand();
    co_await wait(3);
    co_await wait(3);
    if (!seePlayer) {
        stopfollowPlayer();
        monsterSearch = false;
        waypointStop = true;
    }
}

hex::Routine AIfollow2::randomNavAfterAttack() {
    seePlayer = false;
    pickFreshPatrolTarget();
    co_await wait(6);
    setAgentSpeed(kPatrolSpeed);
    if (!attackingPlayer) chaser::walkAt(animation(), kPatrolClipSpeed);
    // A sighting or attack begun during the wait is dropped here. attackingPlayer is cleared after
    // the walk check, so that an attack under way is not faded over.
    seePlayer = false;
    attackingPlayer = false;
}

// Called every frame near a waypoint, it does nothing until the wait is over. waitIsOver then
// writes number, which newNav reads, so their order matters.
void AIfollow2::randomNav() {
    if (!chaser::waitIsOver(*this, timerOnOff, waypointWaitTime, timer, kWaitSeconds, number)) return;
    setAgentSpeed(0);
    crossFade("idle");
    log("New Nav");
    newNav();
}

void AIfollow2::newNav() {
    setAgentSpeed(kPatrolSpeed);
    waypointWaitTime = false;
    chaser::Waypoints waypoints = {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7};
    target = chaser::waypoint(waypoints, number);
    stopHand();
    chaser::walkAt(animation(), kPatrolClipSpeed);
    log("New Nav");
}

HEX_REGISTER(AIfollow2, Behaviour)

}  // namespace game
