#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Swings a wardrobe's doors open on request: for a clip event or a button of the scene.
class OpenGardeDoors : public hex::Behaviour {
public:
    /// The wardrobe's body with the doors' clip animation.
    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);

    HEX_OP(void, openDoors)();
};

}  // namespace game
