#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The cross on the diary page: the player has read enough. It tells the front door's exit to go on
/// and hides itself, so a second press finds nothing.
class PressSkipKryss : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, haveSkippedHolder);  // carries OpenDoor
    HEX_FIELD(hex::Ref<hex::SceneObject>, skipButton);

    HEX_OP(void, clickSkip)();
};

}  // namespace game
