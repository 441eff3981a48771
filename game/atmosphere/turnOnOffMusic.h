#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The music's on/off switch, on the music's own object: the speaker calls it.
class turnOnOffMusic : public hex::Behaviour {
public:
    /// The music's audio source from the start.
    HEX_OP(void, musicOn)();
    HEX_OP(void, musicOff)();
};

}  // namespace game
