#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Pauses every sound of the game where it is (the quit question, the back button) and resumes it.
class StopAllSound : public hex::Behaviour {
public:
    HEX_OP(void, stopSounds)();
    HEX_OP(void, startSounds)();
};

}  // namespace game
