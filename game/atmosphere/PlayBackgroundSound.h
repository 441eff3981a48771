#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The chase music: fades in fast while a monster follows the player, dies away slowly after.
class PlayBackgroundSound : public hex::Behaviour {
public:
    static constexpr float kFadeInSpeed = 1.5f;   // volume a second
    static constexpr float kFadeOutSpeed = 0.2f;
    static constexpr float kUpTo = 0.5f;

    HEX_FIELD(hex::Asset<hex::AudioClip>, monsterHunting);
    HEX_FIELD(bool, soundPlaying) = false;  // the chase music is on
    HEX_FIELD(bool, fadingSound) = false;   // fading in

    void update() override;

    /// Starts the chase track from its beginning, unless it is on already.
    HEX_OP(void, monsterFollowSound)();
    HEX_OP(void, monsterFollowSoundStop)();
};

}  // namespace game
