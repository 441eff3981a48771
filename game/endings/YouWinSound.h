#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A win heard once where it stands, for a button or a clip's event to call.
class YouWinSound : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, youWinLjud);

    HEX_OP(void, winSound)();
};

}  // namespace game
