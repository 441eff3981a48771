#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Animation;
class NavMeshAgent;
}  // namespace hex

namespace game {

/// The crawling baby monster on the navigation mesh: patrols between "Nav1".."Nav7", chases the
/// player its eye has seen, attacks within reach and bites at the attack clip's hit, searches when the
/// player hides in sight and gives up after a while. Eyes, hiding places, door triggers and the death
/// sequence write its flags and call its operations directly.
class AIfollow : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    static constexpr float kPatrolSpeed = 2.2f;
    static constexpr float kPatrolClipSpeed = 1.2f;
    static constexpr float kChaseClipSpeed = 1.5f;
    static constexpr float kSightRayLength = 20;
    static constexpr float kBiteReach = 1.5f;
    static constexpr float kStandWithin = 1.45f;  // comes on while attacking until this near
    static constexpr float kWaypointNear = 7;     // the wait timer runs from here
    static constexpr float kWaypointArrived = 2;  // idles within this
    static constexpr float kWaypointLeft = 3;     // walks again beyond this
    static constexpr float kWaitSeconds = 10;

    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, target);
    HEX_FIELD(hex::Ref<hex::SceneObject>, nav1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, nav2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, nav3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, nav4);
    HEX_FIELD(hex::Ref<hex::SceneObject>, nav5);
    HEX_FIELD(hex::Ref<hex::SceneObject>, nav6);
    HEX_FIELD(hex::Ref<hex::SceneObject>, nav7);
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);
    HEX_FIELD(hex::Ref<hex::NavMeshAgent>, navComponent);
    HEX_FIELD(bool, timerOnOff) = true;
    HEX_FIELD(bool, timerStop) = false;
    HEX_FIELD(bool, seePlayer) = false;
    HEX_FIELD(bool, attackingPlayer) = false;
    HEX_FIELD(bool, stopFollow) = false;
    HEX_FIELD(bool, robotdead) = false;
    HEX_FIELD(bool, playerHiding) = false;
    HEX_FIELD(bool, monsterSearch) = false;
    HEX_FIELD(bool, waypointWaitTime) = false;  // not read
    HEX_FIELD(bool, breakDoor) = false;
    HEX_FIELD(bool, startHittingPlayer) = false;
    HEX_FIELD(bool, PlayerVisible) = false;      // not read
    HEX_FIELD(bool, DoorOpenVisible) = false;    // not read
    HEX_FIELD(bool, DoorClosedVisible) = false;  // nothing writes it
    HEX_FIELD(bool, garderobVisible) = false;    // not read
    HEX_FIELD(bool, stopAndAttackPlayer) = false;
    HEX_FIELD(bool, hexmorraActive) = false;  // not read
    HEX_FIELD(bool, waypointStop) = false;
    HEX_FIELD(bool, huntingPlayer) = false;  // not read
    HEX_FIELD(float, timer) = 0;
    HEX_FIELD(float, number) = 0;
    HEX_FIELD(float, numberRoar) = 0;  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(float, damping) = 0;       // not read
    HEX_FIELD(int, damp) = 5;            // not read
    HEX_FIELD(float, rotationSpeed) = 0;  // not read
    HEX_FIELD(float, seeRange) = 10;
    HEX_FIELD(float, attackRange) = 4;
    HEX_FIELD(float, distance) = 0;
    HEX_FIELD(float, distanceWaypoint) = 0;
    /// Degrees a second it turns toward the player while attacking.
    HEX_FIELD(float, RobotRotatespeed) = 0.1f;
    HEX_FIELD(hex::Ref<hex::SceneObject>, yellowRay1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, roboteyeBack);
    HEX_FIELD(hex::Ref<hex::SceneObject>, followSoundHolder);     // PlayBackgroundSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, roarSoundHolder);       // PLaySoundeffects
    HEX_FIELD(hex::Ref<hex::SceneObject>, BreathingSoundHolder);  // monsterBreathing
    HEX_FIELD(hex::Ref<hex::SceneObject>, musicHolder);           // MusicFade
    HEX_FIELD(bool, havePlayedRoar) = false;
    /// Chase speed; the level setup writes it by difficulty.
    HEX_FIELD(float, followSpeed) = 3.2f;
    HEX_FIELD(float, hitTimer) = 0;

    void start() override;
    void update() override;

    hex::Routine stopAndAttack();
    hex::Routine playerStillHiding();
    HEX_OP(void, followPlayer)();
    /// The attack clip's hit: bites only a player within reach.
    HEX_OP(void, givePlayerDamag)();
    HEX_OP(void, stopfollowPlayer)();
    HEX_OP(void, attackPlayer)();
    hex::Routine randomNavAfterAttack();
    HEX_OP(void, randomNav)();
    HEX_OP(void, newNav)();

    /// The waypoint a fresh patrol heads for, drawn from 1..10 in pairs: Nav1, Nav2, Nav4, Nav5, Nav7.
    static const char* freshPatrolWaypoint(int drawn);

private:
    hex::Animation* animation() const;
    hex::NavMeshAgent* agent() const;
    void setAgentSpeed(float speed) const;
    void walkAt(float clipSpeed) const;
    void crossFade(const char* clip) const;
    void pickFreshPatrolTarget();
    bool attackPlaying() const;
};

}  // namespace game
