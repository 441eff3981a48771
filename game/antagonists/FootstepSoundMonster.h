#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// On the monster's animated model, called by its clips: `step` at each footfall of the walk, and
/// `attackHit` at the moment the attack's bite lands.
class FootstepSoundMonster : public hex::Behaviour {
public:
    HEX_FIELD(std::vector<hex::Asset<hex::AudioClip>>, footstepSand);
    HEX_FIELD(bool, isWalking) = false;
    HEX_FIELD(bool, sandWalk) = false;  // the model's steps sound (footstepSand holds them)
    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);  // carries the chaser's AIfollow

    HEX_OP(void, step)();
    HEX_OP(void, attackHit)();
};

}  // namespace game
