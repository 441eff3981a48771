#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Asset.h"

namespace game {

/// Keyboard-play footsteps chosen by the tag of the ground the character mover stands on.
class FootStepScript2 : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Island", "golv", "havsbotten", "concrete"};  // grounds it tells apart
    HEX_FIELD(float, AudioTimer) = 0;
    HEX_FIELD(hex::Asset<hex::AudioClip>, FootStepGrass);
    HEX_FIELD(hex::Asset<hex::AudioClip>, FootStepWood);
    HEX_FIELD(hex::Asset<hex::AudioClip>, SwimmingSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, FootStepConcrete);
    HEX_FIELD(bool, IslandfootGrounded) = false;
    HEX_FIELD(bool, WoodfootGrounded) = false;
    HEX_FIELD(bool, ConcretefootGrounded) = false;

    void update() override;
    /// The mover touched `ground` (called each frame it stands on something).
    void controllerTouched(const hex::SceneObject& ground);

private:
    void play(const hex::Asset<hex::AudioClip>& clip, float timer);
};

}  // namespace game
