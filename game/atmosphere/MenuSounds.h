#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// Menu clicks played once at the holder.
class MenuSounds : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, clickSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, diffclickSound);

    HEX_OP(void, buttonClick)();
    HEX_OP(void, diffbuttonClick)();
};

}  // namespace game
