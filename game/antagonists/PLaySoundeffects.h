#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The monster's roar as a chase begins, heard from where it stands.
class PLaySoundeffects : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, monsterRoarLjud);

    HEX_OP(void, playRoar)();
};

}  // namespace game
