#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The main menu's button sounds: a press plays the holder's own source, an exit plays `KnappExit` at
/// the holder.
class SoundHolder : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, KnappLjud);  // not used: the source has the clip
    HEX_FIELD(hex::Asset<hex::AudioClip>, KnappExit);

    HEX_OP(void, knappTryckning)();
    HEX_OP(void, knappexit)();
};

}  // namespace game
