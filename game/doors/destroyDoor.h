#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Removes a door for good when a clip's event calls `doorTimer`.
class destroyDoor : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorParent);

    HEX_OP(void, doorTimer)();
};

}  // namespace game
