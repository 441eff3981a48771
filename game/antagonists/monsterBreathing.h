#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The monster's breathing loop on its own source: slow while it wanders, fast and ragged while it
/// hunts. Asking for the mode it is already in leaves the loop running.
class monsterBreathing : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, walkBreath);
    HEX_FIELD(hex::Asset<hex::AudioClip>, huntBreath);
    HEX_FIELD(bool, walking) = false;
    HEX_FIELD(bool, hunting) = false;

    void start() override;
    HEX_OP(void, Walking)();
    HEX_OP(void, Hunting)();
};

}  // namespace game
