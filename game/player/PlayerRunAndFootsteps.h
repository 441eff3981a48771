/*
 * Keeps separate clips, cadence and timer for each gait, so the same stepping code can serve both.
 */
#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Asset.h"

namespace hex {
class CharacterMover;
}

namespace game {

/// Walking and running steps at a fixed cadence while the movement axes are held (keyboard play).
class PlayerRunAndFootsteps : public hex::Behaviour {
public:
    HEX_FIELD(std::vector<hex::Asset<hex::AudioClip>>, walkSounds);
    HEX_FIELD(std::vector<hex::Asset<hex::AudioClip>>, runSounds);
    // Seconds between steps: 0.4 gives roughly two and a half steps a second, and 0.2 roughly
    // five.
    HEX_FIELD(float, walkAudioSpeed) = 0.4f;
    HEX_FIELD(float, runAudioSpeed) = 0.2f;
    // Seconds since this gait last sounded, or a large value set in the air to make a step due.
    HEX_FIELD(float, walkAudioTimer) = 0;
    HEX_FIELD(float, runAudioTimer) = 0;
    HEX_FIELD(bool, isWalking) = false;
    HEX_FIELD(bool, isRunning) = false;
    HEX_FIELD(float, walkSpeed) = 8;
    HEX_FIELD(float, runSpeed) = 20;
    HEX_FIELD(hex::Ref<hex::CharacterMover>, chCtrl);

    void start() override;
    void update() override;

private:
    void playFrom(const std::vector<hex::Asset<hex::AudioClip>>& set);
};

}  // namespace game
