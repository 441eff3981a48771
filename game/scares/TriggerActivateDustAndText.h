#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Once: the ceiling sheds its dust with a sound from above, and a line says who did it. Later
/// passes find it spent (the volume stays).
class TriggerActivateDustAndText : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, dustParticles);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);  // carries playSoundEffects
    HEX_FIELD(hex::Ref<hex::SceneObject>, sheIsPissedText);
    HEX_FIELD(bool, textshown) = false;

    void onTriggerEnter(hex::Collider& other) override;
    HEX_OP(void, textIsShowing)();
};

}  // namespace game
