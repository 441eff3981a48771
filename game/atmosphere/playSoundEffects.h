#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The house's sound bank: each method plays its clip once through the holder's audio source, so they
/// overlap and take that source's volume.
class playSoundEffects : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, monsterHeadsSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, endSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, bokhyllaSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, bokhyllaSound2);
    HEX_FIELD(hex::Asset<hex::AudioClip>, babyjumpbed);
    HEX_FIELD(hex::Asset<hex::AudioClip>, dustFromRoof1);
    HEX_FIELD(hex::Asset<hex::AudioClip>, dustFromRoof2);
    HEX_FIELD(hex::Asset<hex::AudioClip>, TavlaFlyger);
    HEX_FIELD(hex::Asset<hex::AudioClip>, BabyHeadEnd);
    HEX_FIELD(hex::Asset<hex::AudioClip>, HexmorraScream);

    HEX_OP(void, monsterHeads)();
    HEX_OP(void, playEndSound)();
    HEX_OP(void, bokhyllaFalls)();
    HEX_OP(void, bokhyllaFalls2)();
    HEX_OP(void, babyJumpBed)();
    HEX_OP(void, dustRoof1)();
    HEX_OP(void, dustRoof2)();
    HEX_OP(void, tavlaFlyger)();
    HEX_OP(void, babyHeadEnd)();
    HEX_OP(void, hexmorraScream)();
};

}  // namespace game
