#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// On the player: the mother's lunge pulls the view toward `target` and her cry comes from there.
class SeeHexmorraMom : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);  // kept for the scene; the turn is of this object
    HEX_FIELD(hex::Ref<hex::SceneObject>, target);
    HEX_FIELD(float, speed) = 20;
    HEX_FIELD(hex::Asset<hex::AudioClip>, hexmorraMomPopUp);

    /// One step of the turn (frame time × `speed` of the angle, at most all of it), then the cry.
    HEX_OP(void, faceGhost)();
};

}  // namespace game
