#pragma once
// What the stalkers share of seeing and being seen: finding the player, the sight lines, the choice of
// each frame by distance band, and the jump to a point behind the player. Written against the fields
// every stalker class has by the same names; each class keeps its own reaction to a sighting.
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "game/antagonists/StalkerSteering.h"
#include "game/health/PlayerHealth.h"

namespace game {

class StalkerSight {
public:
    /// A downward ray for the teleport starts this high.
    static constexpr float kDropHeight = 5000;

    /// Whether `figure` lies inside the player body's view cone (cosine `offScreenDot`).
    static bool inViewCone(const hex::SceneObject& player, const hex::Vector3& figure, float offScreenDot);
    /// The object of the first collider on the segment; nullptr when nothing lies on it.
    static hex::SceneObject* firstOnLine(const hex::Engine& engine, const hex::Vector3& from, const hex::Vector3& to);
    /// Line tests know the player by name.
    static bool isTarget(const hex::SceneObject* hit, const hex::SceneObject& target) {
        return hit && hit->name() == target.name();
    }

    /// The two eye-point lines of a near sighting: Clear when the right eye's line meets nothing at all.
    enum class EyeLines { Clear, Seen, Blocked };
    static EyeLines throughEyes(const hex::Engine& engine, const hex::SceneObject* rightEye,
                                const hex::SceneObject* leftEye, const hex::SceneObject& target);

    /// The point `distance` behind the player (all three axes), when the first collider below it, seen
    /// from kDropHeight, is tagged `floorTag`; `floor` is that hit.
    static bool floorBehind(const hex::Engine& engine, const hex::SceneObject& player, float distance,
                            std::string_view floorTag, hex::Vector3& candidate, hex::RaycastHit& floor);

    /// On start: the body, the range squares, and for a stalker that teleports its schedule and the
    /// player, found by name when the scene did not give it.
    template <class S>
    static void begin(S& s, float firstTeleport);

    /// The periodic teleport: unseen, the stalker lands behind the player where the class's ground
    /// lies below; the class places itself there through landBehind(candidate, floor).
    template <class S>
    static void teleportBehind(S& s) {
        hex::SceneObject* player = s.target.get();
        if (!player || !s.myTransform) return;
        s.CheckIfVisible();
        if (s.isVisible) return;
        hex::Vector3 candidate;
        hex::RaycastHit floor;
        if (floorBehind(s.engine(), *player, s.minimumRange, S::kGround, candidate, floor))
            s.landBehind(candidate, floor);
    }

    /// The minimum range shortened by its step (and its square with it), the walk a little faster.
    template <class S>
    static void reduceDistance(S& s) {
        s.minimumRange -= s.reduceDistanceAmount;
        s.minimumRangeSqr = s.minimumRange * s.minimumRange;
        s.moveSpeed += s.increaseSpeedAmount;
    }

    /// One frame of the sighting rules; the class reacts to a sighting through nearSighting(d2),
    /// farSighting() and seenBeyondReach().
    template <class S>
    static void decide(S& s);

    /// Every frame after whatever the class does first: the choice, by sight or by distance, and its move.
    template <class S>
    static void frame(S& s) {
        if (s.isThornel)
            s.ThornelDecisions();
        else
            s.MakeSomeDecisions();
        StalkerSteering::act(s);
    }

    /// The squared distance from the stalker to the player.
    template <class S>
    static float distanceSqr(const S& s) {
        const hex::Vector3 d = s.target->transform().position() - s.myTransform->position();
        return glm::dot(d, d);
    }

private:
    template <class S>
    static void findPlayer(S& s, float firstTeleport);
};

template <class S>
void StalkerSight::begin(S& s, float firstTeleport) {
    s.reduceDistanceAmount = (s.maximumRange - 4) / 7;
    StalkerSteering::attach(s);
    if (s.isThornel) findPlayer(s, firstTeleport);
    StalkerSteering::squareRanges(s);
}

template <class S>
void StalkerSight::findPlayer(S& s, float firstTeleport) {
    s.invokeRepeating("TeleportEnemy", firstTeleport, s.teleportRepeating * 1.3f);
    hex::SceneManager& scenes = s.engine().scenes();
    if (hex::SceneObject* player = scenes.find("Player")) {
        s.target.reset(player);
        s.playerHealthScript.reset(player->getComponent<PlayerHealth>());
    } else {
        s.log("no object named player was found");
    }
    if (!s.target) {
        s.engine().log().warn("no target was set in the scene for " + s.object().name());
        s.target.reset(scenes.find("Player"));
    }
    if (!s.playerHealthScript)
        if (hex::SceneObject* player = s.target.get()) s.playerHealthScript.reset(player->getComponent<PlayerHealth>());
}

template <class S>
void StalkerSight::decide(S& s) {
    using State = decltype(s.myState);
    hex::SceneObject* player = s.target.get();
    if (!player || !s.myTransform) return;
    s.CheckIfVisible();
    const float d2 = distanceSqr(s);

    if (!s.isVisible) {
        // Looking away after a sighting sends it back; the state below still uses the distance from
        // before the jump.
        if (d2 < s.middleRangeSqr && s.hasPlayedSeenSound) s.Teleportaway();
        if (d2 < s.maximumRangeSqr && s.hasPlayedSeenSoundFar) s.Teleportaway();
        s.myState = d2 < s.minimumRangeSqr ? State::Idle : State::Chasing;
        if (PlayerHealth* health = s.playerHealthScript.get()) health->HealthIncreaseBlood();
        s.hasPlayedSeenSound = false;
        s.hasPlayedSeenSoundFar = false;
        return;
    }
    const hex::Vector3 own = s.myTransform->position();
    const hex::Vector3 playerAt = player->transform().position();
    if (d2 > s.maximumRangeSqr) {
        if (isTarget(firstOnLine(s.engine(), own, playerAt), *player)) {
            s.myState = State::Idle;
            s.seenBeyondReach();
        }
        if (PlayerHealth* health = s.playerHealthScript.get()) health->HealthIncreaseBlood();
        return;
    }
    if (d2 == s.maximumRangeSqr) return;  // exactly at the edge nothing happens

    s.playerHealthScript.reset(player->getComponent<PlayerHealth>());
    const bool near = d2 <= s.middleRangeSqr;
    bool seen = false;
    if (near) {
        const EyeLines lines = throughEyes(s.engine(), s.hexmorraRight.get(), s.hexmorraLeft.get(), *player);
        if (lines == EyeLines::Clear) return;
        seen = lines == EyeLines::Seen;
    } else {
        const hex::SceneObject* hit = firstOnLine(s.engine(), own, playerAt);
        if (!hit) return;
        seen = isTarget(hit, *player);
    }
    if (!seen) {
        s.myState = State::Chasing;
        if (PlayerHealth* health = s.playerHealthScript.get()) health->HealthIncreaseBlood();
        return;
    }
    s.myState = State::Idle;
    if (near)
        s.nearSighting(d2);
    else
        s.farSighting();
}

}  // namespace game
