#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The way out of the game, live with the room's other signs; pressed through its on-screen button.
class PressQuit : public hex::Behaviour {
public:
    HEX_OP(void, clickQuit)();
};

}  // namespace game
