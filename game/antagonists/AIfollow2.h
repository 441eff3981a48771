#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Animation;
class NavMeshAgent;
}  // namespace hex

namespace game {

/// The tall one with the long arm, the house's second walker on the navigation mesh. It patrols the
/// waypoints as the baby monster does and would chase, stand and swing as it does, but it never
/// bites. What it adds: its forward ray notices doors, and its long hand batters the closed ones it
/// sees; and while it is within 20 m of the player the ghost girl is sent away, to come back where
/// she was once it has gone. Nothing outside writes its sight, hiding or door flags.
class AIfollow2 : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player", "doorOpen", "doorClosed", "garderob"};

    static constexpr float kPatrolSpeed = 2.2f;
    static constexpr float kChaseSpeed = 3.2f;
    static constexpr float kPatrolClipSpeed = 1.2f;
    static constexpr float kChaseClipSpeed = 1.5f;
    static constexpr float kAttackClipSpeed = 1.5f;
    static constexpr float kSightRayLength = 20;
    static constexpr float kGhostAwayWithin = 20;
    static constexpr float kWaypointNear = 7;       // the wait timer runs from here
    static constexpr float kWaypointArrived = 2.5f;  // idles within this
    static constexpr float kWaypointLeft = 1;        // walks again beyond this
    static constexpr float kWaitSeconds = 10;

    HEX_FIELD(hex::Ref<hex::SceneObject>, myTransform);  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);      // carries NPCMovement and HexmorraGone
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraBody);  // what of her is seen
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
    // What the forward ray last fell on; the door hand reads them.
    HEX_FIELD(bool, PlayerVisible) = false;
    HEX_FIELD(bool, DoorOpenVisible) = false;
    HEX_FIELD(bool, DoorClosedVisible) = false;
    HEX_FIELD(bool, garderobVisible) = false;
    HEX_FIELD(bool, stopAndAttackPlayer) = false;
    HEX_FIELD(bool, hexmorraActive) = false;  // the ghost girl is sent away
    HEX_FIELD(bool, waypointStop) = false;
    HEX_FIELD(bool, huntingPlayer) = false;  // not read
    HEX_FIELD(float, timer) = 0;
    HEX_FIELD(float, number) = 0;
    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(float, damping) = 0;        // not read
    HEX_FIELD(int, damp) = 5;             // not read
    HEX_FIELD(float, rotationSpeed) = 0;  // not read
    HEX_FIELD(float, seeRange) = 10;
    HEX_FIELD(float, attackRange) = 4;
    HEX_FIELD(float, distance) = 0;
    HEX_FIELD(float, distanceWaypoint) = 0;
    HEX_FIELD(bool, soundEffectPlay) = false;  // not read
    /// Degrees a second it turns toward the player while attacking.
    HEX_FIELD(float, RobotRotatespeed) = 0.1f;
    HEX_FIELD(hex::Ref<hex::SceneObject>, robotEyes);  // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, yellowRay1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, RedRay);  // not read
    HEX_FIELD(hex::Ref<hex::Animation>, monsterAnimHandDoor);  // "MonsterHitDoor"
    HEX_FIELD(hex::Ref<hex::SceneObject>, roboteyeBack);
    HEX_FIELD(hex::Ref<hex::Animation>, monsterHeadAnim);  // "MonsterHeadLook"
    HEX_FIELD(hex::Ref<hex::SceneObject>, followSoundHolder);     // PlayBackgroundSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, roarSoundHolder);       // PLaySoundeffects
    HEX_FIELD(hex::Ref<hex::SceneObject>, FootstepSoundHolder);   // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, BreathingSoundHolder);  // monsterBreathing

    void start() override;
    void update() override;

    hex::Routine stopAndAttack();
    hex::Routine playerStillHiding();
    HEX_OP(void, followPlayer)();
    HEX_OP(void, stopfollowPlayer)();
    hex::Routine attackPlayer();
    hex::Routine randomNavAfterAttack();
    HEX_OP(void, randomNav)();
    HEX_OP(void, newNav)();

private:
    hex::Animation* animation() const;
    void setAgentSpeed(float speed) const;
    void crossFade(const char* clip) const;
    void pickFreshPatrolTarget();
    void sendGhostAway();
    void bringGhostBack();
    void batterDoor();
    void batterWithAttack();
    void playHand() const;
    void stopHand() const;
    void look();
    void roar();

    float roarEndsAt_ = -1;  // game time the last roar ends
};

}  // namespace game
