#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The sounds of the opening flight, called by its clip's events: each plays once where the flight's
/// rig stands (at the foot of the stairs), so the house answers from below.
class FlightCues : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, creak);

    HEX_OP(void, creakBelow)();
};

}  // namespace game
