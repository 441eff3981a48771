#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A gun's sounds: the shooting loops on the holder's own source, and letting go of the trigger after
/// a burst plays the tail once.
class SoundEffects : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, vapenLjud);  // not used: the source has the clip
    HEX_FIELD(hex::Asset<hex::AudioClip>, vapenLjudEnd);
    HEX_FIELD(hex::Asset<hex::AudioClip>, reloadLjud);
    HEX_FIELD(hex::Asset<hex::AudioClip>, clickLjud);
    HEX_FIELD(bool, slutSkjutande) = false;  // a burst is running

    /// An ordinary operation, not the start hook; it does nothing.
    HEX_OP(void, start)();
    HEX_OP(void, skjuter)();
    HEX_OP(void, skjuterInte)();
    HEX_OP(void, skjuterSlut)();
    HEX_OP(void, reloadTheGun)();
    HEX_OP(void, gunClick)();
};

}  // namespace game
