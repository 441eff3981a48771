#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The noise that swells while the player looks at a ghost. It keeps no fade of its own: callers step
/// it up or down on each frame the sound should rise or fall.
class PlayMusic : public hex::Behaviour {
public:
    static constexpr float kUpSpeed = 0.4f;    // 0 to 1 in 2.5 s of looking
    static constexpr float kDownSpeed = 0.2f;  // 1 to 0 in 5 s

    HEX_FIELD(hex::Asset<hex::AudioClip>, screenSound);  // not used: the source has the clip
    HEX_FIELD(float, volume) = 0;                        // not used
    HEX_FIELD(bool, fading) = false;                     // not used

    void start() override;

    HEX_OP(void, fadeUp)();
    HEX_OP(void, fadeDown)();
    HEX_OP(void, stopAudio)();

private:
    void step(float speed);
};

}  // namespace game
