#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"

namespace hex {
class CharacterMover;
}

namespace game {

/// Walking and running steps at a fixed cadence while the movement axes are held (keyboard play).
class PlayerRunAndFootsteps : public hex::Behaviour {
public:
    std::vector<hex::Asset<hex::AudioClip>> walkSounds;
    std::vector<hex::Asset<hex::AudioClip>> runSounds;
    float walkAudioSpeed = 0.4f;
    float runAudioSpeed = 0.2f;
    float walkAudioTimer = 0;
    float runAudioTimer = 0;
    bool isWalking = false;
    bool isRunning = false;
    float walkSpeed = 8;
    float runSpeed = 20;
    hex::Ref<hex::CharacterMover> chCtrl;

    void start() override;
    void update() override;
    static void reflect(hex::TypeBuilder<PlayerRunAndFootsteps>& t);

private:
    void playFrom(const std::vector<hex::Asset<hex::AudioClip>>& set);
};

}  // namespace game
