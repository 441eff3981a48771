#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/antagonists/NPCS.h"

namespace hex {
class Rigidbody;
class Transform;
struct RaycastHit;
}  // namespace hex

namespace game {

class PlayerHealth;
class StalkerSight;
class StalkerSteering;

/// The floating stalker: held at one height under the roof, always turning toward the player, it is
/// seen whenever the player faces it, drains them through the sight lines like the ghost girl, jumps
/// behind the player onto the house's own surfaces and retreats to a random point of its box.
class ThornelManMovement : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Terrain", "House"};

private:
    hex::Transform* myTransform = nullptr;
    hex::Ref<hex::Rigidbody> myRigidbody;

public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, target);  // the player's body
    HEX_FIELD(hex::Ref<PlayerHealth>, playerHealthScript);
    HEX_FIELD(float, moveSpeed) = 6;
    HEX_FIELD(float, turnSpeed) = 2;
    HEX_FIELD(float, rotateSpeed) = 2;  // degrees a second of the turn toward the player

private:
    hex::Vector3 desiredVelocity{0};

public:
    HEX_FIELD(bool, isGrounded) = false;
    HEX_FIELD(float, rayDistance) = 20;
    /// The retreat box; its height is also what the teleport adds to the surface it lands on.
    HEX_FIELD(float, teleportPositionXmax) = 0;
    HEX_FIELD(float, teleportPositionXmin) = 0;
    HEX_FIELD(float, teleportPositionY) = 0;
    HEX_FIELD(float, teleportPositionZmax) = 0;
    HEX_FIELD(float, teleportPositionZmin) = 0;
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelAnim);  // not read
    HEX_FIELD(NPCS, myState) = NPCS::Idle;
    HEX_FIELD(float, minimumRange) = 0;
    HEX_FIELD(float, middleRange) = 0;
    HEX_FIELD(float, maximumRange) = 0;

private:
    float minimumRangeSqr = 0;
    float middleRangeSqr = 0;
    float maximumRangeSqr = 0;

public:
    HEX_FIELD(bool, isNpcsChasing) = true;  // read only when deciding without sight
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
    HEX_FIELD(float, teleportRepeating) = 25;  // base of the teleport period, seconds (times 1.3)
    HEX_FIELD(float, killTime) = 0;            // not read: it drains at the health's own rate
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraRight);  // eye points for the near sight lines
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraLeft);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerRight);      // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerLeft);       // not read
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelRenderer);  // not read

    /// The height the figure is held at.
    static constexpr float kHoldHeight = 5.368045f;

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

    // What the shared stalker code reads of this class.
    static constexpr std::string_view kGround = tags("House");
    static constexpr std::string_view kLeftFeelerPasses = tags("Terrain");
    static constexpr std::string_view kRightFeelerPasses = tags("House");

private:
    friend class StalkerSight;
    friend class StalkerSteering;
    void landBehind(const hex::Vector3& candidate, const hex::RaycastHit& floor);
    void nearSighting(float d2);
    void farSighting();
    void seenBeyondReach();
    void holdHeight();
    void faceGhost();
};

}  // namespace game
