#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A laugh on call: startLaugh() plays this object's audio source from the start (a clip event binds it).
class StartLaughingBaby : public hex::Behaviour {
public:
    HEX_OP(void, startLaugh)();
};

}  // namespace game
