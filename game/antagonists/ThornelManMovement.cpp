/*
 * Drives one stalker by handing its fields to the shared sight and steering templates, which call
 * back into it for its own reactions. Each frame turns it toward the player, pins its height, then
 * chooses a state and computes a velocity; the physics step applies that velocity while it is
 * grounded. The two sound flags link a sighting to the retreat that follows when the player looks
 * away.
 */
#include "game/antagonists/ThornelManMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"
#include "game/antagonists/StalkerSight.h"
#include "game/antagonists/StalkerStateField.h"
#include "game/antagonists/StalkerSteering.h"

namespace game {

namespace {
// It comes later than the ghost girl: the first teleport 25 s after it starts.
constexpr float kFirstTeleport = 25;
}  // namespace

// With isThornel set this also schedules the teleport: first after 25 s, then every 32.5 s at the
// default teleportRepeating of 25.
void ThornelManMovement::start() { StalkerSight::begin(*this, kFirstTeleport); }

void ThornelManMovement::update() {
    if (!myTransform) return;
    if (hex::SceneObject* player = target.get()) {
        const hex::Vector3 toward = player->transform().position() - myTransform->position();
        // Standing inside the player there is no way to turn.
        if (glm::length(toward) > StalkerSteering::kNearZero)
            myTransform->setRotation(hex::Quaternion::rotateTowards(
                myTransform->rotation(), hex::Quaternion::lookRotation(toward), rotateSpeed * time().deltaTime));
    }
    // Comes before the frame's choice, so distances and sight lines are measured from the pinned
    // height.
    holdHeight();
    StalkerSight::frame(*this);
}

void ThornelManMovement::fixedUpdate() { StalkerSteering::push(*this); }

void ThornelManMovement::MakeSomeDecisions() { StalkerSteering::decideWithoutSight(*this, isNpcsChasing); }

// The shared start code schedules this by its name as a string, so a rename must change both.
void ThornelManMovement::TeleportEnemy() { StalkerSight::teleportBehind(*this); }

// On the surface found below the point behind the player, lifted by the box's height.
void ThornelManMovement::landBehind(const hex::Vector3&, const hex::RaycastHit& floor) {
    // Uses the surface hit, not the candidate point. The height lasts until the next update, which
    // pins it again.
    StalkerSteering::arrive(*this, floor.point + hex::Vector3(0, teleportPositionY, 0));
}

void ThornelManMovement::ThornelDecisions() { StalkerSight::decide(*this); }

void ThornelManMovement::CheckIfVisible() {
    // Facing alone: walls do not hide it from this test.
    hex::SceneObject* player = target.get();
    isVisible = player && myTransform && StalkerSight::inViewCone(*player, myTransform->position(), offScreenDot);
}

// The step is set at start: a maximumRange of 18 gives (18 - 4) / 7 = 2, so a minimumRange of 10
// becomes 8 and its square 64.
void ThornelManMovement::ReduceDistance() { StalkerSight::reduceDistance(*this); }

void ThornelManMovement::Moving(hex::Vector3 lookDirection) { StalkerSteering::moving(*this, lookDirection); }

void ThornelManMovement::onCollisionEnter(const hex::Collision& c) { StalkerSteering::touch(*this, c, true); }
// Stay sets the flag again, so leaving one ground object while resting on another clears it only
// briefly.
void ThornelManMovement::onCollisionStay(const hex::Collision& c) { StalkerSteering::touch(*this, c, true); }
void ThornelManMovement::onCollisionExit(const hex::Collision& c) { StalkerSteering::touch(*this, c, false); }

// Can run twice in one frame when both sound flags are set; the second point then stands.
void ThornelManMovement::Teleportaway() {
    if (!myTransform) return;
    hex::Random& random = engine().random();
    // The box's bounds may come in either order.
    StalkerSteering::arrive(*this, {random.range(teleportPositionXmax, teleportPositionXmin), teleportPositionY,
                                    random.range(teleportPositionZmax, teleportPositionZmin)});
}

void ThornelManMovement::nearSighting(float d2) {
    // The caller also lets through a distance exactly at the middle range, and only that case
    // skips this block.
    if (d2 < middleRangeSqr) {
        faceGhost();
        holdHeight();
    }
    if (PlayerHealth* health = playerHealthScript.get()) health->HealthDecreaseBlood();
    faceGhost();
    log("Middle");
    // The flag is cleared once the player no longer faces the stalker, so the sound plays once per
    // sighting while the drain above repeats each frame.
    if (!hasPlayedSeenSound) {
        if (target) hex::AudioSource::playClipAtPoint(engine(), enemySightedSound, target->transform().position());
        faceGhost();
        hasPlayedSeenSound = true;
        holdHeight();
    }
}

void ThornelManMovement::farSighting() {
    faceGhost();
    holdHeight();
    if (PlayerHealth* health = playerHealthScript.get()) health->HealthDecreaseBlood();
    faceGhost();
    log("Max");
    // Separate from the near flag, so a stalker that closes in during one sighting can play both
    // sounds.
    if (!hasPlayedSeenSoundFar) {
        if (target) hex::AudioSource::playClipAtPoint(engine(), enemySightedSoundFar, target->transform().position());
        hasPlayedSeenSoundFar = true;
    }
}

void ThornelManMovement::seenBeyondReach() { log("See the Player!!"); }

void ThornelManMovement::holdHeight() {
    if (!myTransform) return;
    hex::Vector3 at = myTransform->position();
    at.y = kHoldHeight;
    myTransform->setPosition(at);
}

void ThornelManMovement::faceGhost() {
    if (PlayerHealth* health = playerHealthScript.get()) health->faceGhost();
}

HEX_REGISTER(ThornelManMovement, Behaviour)

}  // namespace game
