#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/antagonists/NPC.h"

namespace hex {
class Rigidbody;
class Transform;
struct RaycastHit;
}  // namespace hex

namespace game {

class PlayerHealth;
class StalkerSight;
class StalkerSteering;

/// The ghost girl: a body pushed over the floors that walks up behind the player while unseen, jumps
/// in behind them now and then, and once the player looks at her stands still and drains their health,
/// pulling their view toward her; looking away sends her back to her retreat.
class NPCMovement : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Terrain"};

private:
    hex::Transform* myTransform = nullptr;
    hex::Ref<hex::Rigidbody> myRigidbody;

public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, target);  // the player's body
    HEX_FIELD(hex::Ref<PlayerHealth>, playerHealthScript);
    HEX_FIELD(float, moveSpeed) = 6;
    HEX_FIELD(float, turnSpeed) = 2;

private:
    hex::Vector3 desiredVelocity{0};

public:
    HEX_FIELD(bool, isGrounded) = false;
    HEX_FIELD(float, rayDistance) = 20;
    HEX_FIELD(float, distToTarget) = 0;  // not read
    HEX_FIELD(float, teleportPositionXmax) = 0;  // not read
    HEX_FIELD(float, teleportPositionXmin) = 0;  // not read
    HEX_FIELD(float, teleportPositionY) = 0;     // written by the floor-change triggers, not read
    HEX_FIELD(float, teleportPositionZmax) = 0;  // not read
    HEX_FIELD(float, teleportPositionZmin) = 0;  // not read
    HEX_FIELD(NPC, myState) = NPC::Idle;
    HEX_FIELD(float, minimumRange) = 0;
    HEX_FIELD(float, middleRange) = 0;
    HEX_FIELD(float, maximumRange) = 0;

private:
    float minimumRangeSqr = 0;
    float middleRangeSqr = 0;
    float maximumRangeSqr = 0;

public:
    HEX_FIELD(bool, isNpcChasing) = true;  // read only when deciding without sight
    HEX_FIELD(float, freeRoamTimer) = 0;
    HEX_FIELD(float, freeRoamTimerMax) = 5;
    HEX_FIELD(float, freeRoamTimerMaxRange) = 1.5f;
    HEX_FIELD(float, freeRoamTimerMaxAdjusted) = 5;

private:
    hex::Vector3 calcDir{0, 0, 1};

public:
    HEX_FIELD(bool, isThornel) = true;  // decide by sight and teleport; false: by distance alone
    HEX_FIELD(bool, isVisible) = false;
    HEX_FIELD(float, offScreenDot) = 0.8f;  // cosine of half the player's view cone
    HEX_FIELD(hex::Asset<hex::AudioClip>, enemySightedSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, enemySightedSoundFar);

private:
    bool hasPlayedSeenSound = false;
    bool hasPlayedSeenSoundFar = false;
    float reduceDistanceAmount = 0;

public:
    HEX_FIELD(float, increaseSpeedAmount) = 0.2f;
    /// Base of the teleport period (seconds, times 1.3); the level setup writes the difficulty's value.
    HEX_FIELD(float, teleportRepeating) = 25;
    HEX_FIELD(float, killTime) = 25;         // health a second while seen near
    HEX_FIELD(float, killTimeLong) = 12.5f;  // health a second while seen far
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraRight);  // eye points for the near sight lines
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraLeft);

    void start() override;
    void update() override;
    void fixedUpdate() override;

    HEX_OP(void, MakeSomeDecisions)();
    HEX_OP(void, TeleportEnemy)();
    HEX_OP(void, ThornelDecisions)();
    HEX_OP(void, CheckIfVisible)();
    HEX_OP(void, ReduceDistance)();
    void Moving(hex::Vector3 lookDirection);
    void onCollisionEnter(const hex::Collision& c) override;
    void onCollisionStay(const hex::Collision& c) override;
    void onCollisionExit(const hex::Collision& c) override;
    HEX_OP(void, Teleportaway)();

    /// Where Teleportaway sends this stalker.
    virtual hex::Vector3 retreatPoint() const;

    // What the shared stalker code reads of this class.
    static constexpr std::string_view kGround = tags("Terrain");
    static constexpr std::string_view kLeftFeelerPasses = tags("Terrain");
    static constexpr std::string_view kRightFeelerPasses = tags("Terrain");

private:
    friend class StalkerSight;
    friend class StalkerSteering;
    void landBehind(const hex::Vector3& candidate, const hex::RaycastHit& floor);
    void nearSighting(float d2);
    void farSighting();
    void seenBeyondReach() {}
};

}  // namespace game
