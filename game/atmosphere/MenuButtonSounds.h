#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// Button and difficulty clicks played once at the holder, for buttons the scene binds to it.
class MenuButtonSounds : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, buttonLjud);
    HEX_FIELD(hex::Asset<hex::AudioClip>, difficultyLjud);

    HEX_OP(void, buttonClick)();
    HEX_OP(void, difficultyClick)();
};

}  // namespace game
