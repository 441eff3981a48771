#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Asset.h"

namespace game {

/// The head-bob clip walking plays; a string made once, as it is named every walking frame.
inline const std::string kHeadBobClip = "HeadBobAnimation";

/// The player's steps: starts and stops the head-bob, and at each footfall (an event of the head-bob
/// clip) plays a step sound of the surface under the player.
class Footsteps : public hex::Behaviour {
public:
    HEX_FIELD(std::vector<hex::Asset<hex::AudioClip>>, footstepSand);
    HEX_FIELD(std::vector<hex::Asset<hex::AudioClip>>, footstepWood);
    HEX_FIELD(std::vector<hex::Asset<hex::AudioClip>>, footstepConcrete);
    HEX_FIELD(float, walkAudioSpeed) = 0;
    HEX_FIELD(bool, isWalking) = false;
    HEX_FIELD(bool, sandWalk) = false;
    HEX_FIELD(bool, woodWalk) = false;
    HEX_FIELD(bool, concreteWalk) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, headBob);

    HEX_OP(void, walk)();
    HEX_OP(void, stopwalk)();
    HEX_OP(void, step)();
    /// The player stands on the floor named `floorName`: its surface's flag is set and the others
    /// cleared. False, changing nothing, for a floor of no known surface.
    bool standOn(const std::string& floorName);
};

}  // namespace game
