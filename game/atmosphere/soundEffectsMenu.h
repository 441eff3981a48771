#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The menu screens' button click, played once through the holder's audio source.
class soundEffectsMenu : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, knappLjud);

    HEX_OP(void, buttonClick)();
};

}  // namespace game
