#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The earthquake's rumble (the audio source's own clip): swells to full and dies away.
class FadeSound : public hex::Behaviour {
public:
    static constexpr float kFadeSpeed = 0.4f;  // volume a second, both ways

    HEX_FIELD(hex::Asset<hex::AudioClip>, earthquakeSound);  // not used: the source has the clip
    HEX_FIELD(float, volume) = 0;                            // not used
    HEX_FIELD(bool, soundPlaying) = false;                   // fading down
    HEX_FIELD(bool, fadingSound) = false;                    // fading up

    void update() override;

    HEX_OP(void, musicFadeUp)();
    HEX_OP(void, musicFadeDown)();
};

}  // namespace game
