#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On the garden gate: `destroyGate()` takes it away, for whatever ending lets the player out.
class DestroyGate : public hex::Behaviour {
public:
    HEX_OP(void, destroyGate)();
};

}  // namespace game
