/*
 * Binds the ghost's engine callbacks to shared stalker code: StalkerSight for sight, decisions and
 * teleports, StalkerSteering for movement, contact and arrival. Both work on this object's own
 * fields and, as friends, reach its private ones. What stays here is particular to this ghost: its
 * visibility test, where it lands or retreats, and how a near or far sighting drains health, turns
 * the view and plays a sound.
 */
#include "game/antagonists/NPCMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"
#include "game/antagonists/StalkerSight.h"
#include "game/antagonists/StalkerStateField.h"
#include "game/antagonists/StalkerSteering.h"

namespace game {

namespace {
// The ghost girl's retreat: the shut-up room behind the stairs.
const hex::Vector3 kRetreat(55.18904f, 1.564775f, 13.86844f);
// The first teleport comes this long after she starts.
constexpr float kFirstTeleport = 15;
}  // namespace

void NPCMovement::start() { StalkerSight::begin(*this, kFirstTeleport); }

void NPCMovement::update() { StalkerSight::frame(*this); }

void NPCMovement::fixedUpdate() { StalkerSteering::push(*this); }

void NPCMovement::MakeSomeDecisions() { StalkerSteering::decideWithoutSight(*this, isNpcChasing); }

void NPCMovement::TeleportEnemy() { StalkerSight::teleportBehind(*this); }

void NPCMovement::ThornelDecisions() { StalkerSight::decide(*this); }

void NPCMovement::CheckIfVisible() {
    // Cleared first, so a missing player or transform leaves her unseen.
    isVisible = false;
    hex::SceneObject* player = target.get();
    if (!player || !myTransform) return;
    const hex::Vector3 own = myTransform->position();
    const hex::SceneObject* hit = StalkerSight::firstOnLine(engine(), own, player->transform().position());
    // An empty line counts as unseen, and so does terrain met first. The default offScreenDot of
    // 0.8 allows about 37 degrees either side of the view direction.
    isVisible = hit && !hit->compareTag(kGround) && StalkerSight::inViewCone(*player, own, offScreenDot);
}

void NPCMovement::ReduceDistance() { StalkerSight::reduceDistance(*this); }

void NPCMovement::Moving(hex::Vector3 lookDirection) { StalkerSteering::moving(*this, lookDirection); }

void NPCMovement::onCollisionEnter(const hex::Collision& c) { StalkerSteering::touch(*this, c, true); }
void NPCMovement::onCollisionStay(const hex::Collision& c) { StalkerSteering::touch(*this, c, true); }
void NPCMovement::onCollisionExit(const hex::Collision& c) { StalkerSteering::touch(*this, c, false); }

void NPCMovement::Teleportaway() {
    // The point comes from a virtual call, so NPCMovement2 shares this method but goes to its own
    // room.
    StalkerSteering::arrive(*this, retreatPoint());
}

hex::Vector3 NPCMovement::retreatPoint() const { return kRetreat; }

// The point behind the player keeps its own height: the ray only proved a floor lies below it.
void NPCMovement::landBehind(const hex::Vector3& candidate, const hex::RaycastHit&) {
    StalkerSteering::arrive(*this, candidate);
}

void NPCMovement::nearSighting(float d2) {
    PlayerHealth* health = playerHealthScript.get();
    // Compares squares, so a middle range of 4 is tested as 16. Beyond it, the view turns only
    // along with the first sound below.
    if (health && d2 < middleRangeSqr) health->faceGhost();
    if (health) {
        // Written before the drain call, since farSighting leaves its own rate in the same field.
        health->healthDecayRate = killTime;
        health->HealthDecreaseBlood();
    }
    if (!hasPlayedSeenSound) {
        if (target) hex::AudioSource::playClipAtPoint(engine(), enemySightedSound, target->transform().position());
        if (health) health->faceGhost();
        hasPlayedSeenSound = true;
    }
}

void NPCMovement::farSighting() {
    PlayerHealth* health = playerHealthScript.get();
    if (health) {
        health->faceGhost();
        health->healthDecayRate = killTimeLong;
        health->HealthDecreaseBlood();
    }
    // Has a flag apart from the near one, so a far sighting does not use up the near sound.
    if (!hasPlayedSeenSoundFar) {
        if (target) hex::AudioSource::playClipAtPoint(engine(), enemySightedSoundFar, target->transform().position());
        hasPlayedSeenSoundFar = true;
    }
}

HEX_REGISTER(NPCMovement, Behaviour)

}  // namespace game
