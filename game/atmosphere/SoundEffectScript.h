#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// Plays its object's audio source while an enemy sees the player, stops it when it does not.
class SoundEffectScript : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, FollowSound);      // not used
    HEX_FIELD(hex::Asset<hex::AudioClip>, BackgroundSound);  // not used
    HEX_FIELD(bool, fadeMusic) = false;
    HEX_FIELD(float, musicFadeSpeed) = 1;

    HEX_OP(void, EnemySeePlayer)();
    HEX_OP(void, EnemyNotSeePlayer)();
    /// The fade it was meant to run was never written; it does nothing.
    HEX_OP(void, MusicFading)();
};

}  // namespace game
