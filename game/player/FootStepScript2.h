#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"

namespace game {

/// Keyboard-play footsteps chosen by the tag of the ground the character mover stands on.
class FootStepScript2 : public hex::Behaviour {
public:
    float AudioTimer = 0;
    hex::Asset<hex::AudioClip> FootStepGrass;
    hex::Asset<hex::AudioClip> FootStepWood;
    hex::Asset<hex::AudioClip> SwimmingSound;
    hex::Asset<hex::AudioClip> FootStepConcrete;
    bool IslandfootGrounded = false;
    bool WoodfootGrounded = false;
    bool ConcretefootGrounded = false;

    void update() override;
    /// The mover touched `ground` (called each frame it stands on something).
    void controllerTouched(const hex::SceneObject& ground);
    static void reflect(hex::TypeBuilder<FootStepScript2>& t);

private:
    void play(const hex::Asset<hex::AudioClip>& clip, float timer);
};

}  // namespace game
