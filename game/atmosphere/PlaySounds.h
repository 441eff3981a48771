/*
 * Declares a bank of clips with an operation for each, so that other behaviours can ask for a
 * scare sound by operation name without holding the clip themselves. Clip and operation names
 * often differ, so the pairing has to be looked up in the method bodies.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The scares' sound bank: each method plays its clip once at the holder's position.
class PlaySounds : public hex::Behaviour {
public:
    // Played by inDoor().
    HEX_FIELD(hex::Asset<hex::AudioClip>, seeSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, screamSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, walkSound);
    HEX_FIELD(hex::Asset<hex::AudioClip>, flicker);
    HEX_FIELD(hex::Asset<hex::AudioClip>, faceSee);
    HEX_FIELD(hex::Asset<hex::AudioClip>, lightSwitch);
    HEX_FIELD(hex::Asset<hex::AudioClip>, tavlaHead);
    HEX_FIELD(hex::Asset<hex::AudioClip>, doorSlam);
    HEX_FIELD(hex::Asset<hex::AudioClip>, faceScreen);
    HEX_FIELD(hex::Asset<hex::AudioClip>, standHexmorra);
    HEX_FIELD(hex::Asset<hex::AudioClip>, scareFace);
    HEX_FIELD(hex::Asset<hex::AudioClip>, TVscreenscareFace);

    HEX_OP(void, inDoor)();
    HEX_OP(void, hexmorraScream)();
    HEX_OP(void, hexmorraWalk)();
    // FlashlightOff passes this name as a string, so a rename here must be made there too.
    HEX_OP(void, flickerLight)();
    // Also called by its string name from FlashlightOff, as the face appears.
    HEX_OP(void, hexmorraFace)();
    HEX_OP(void, lightButton)();
    HEX_OP(void, headTavla)();
    HEX_OP(void, slamDoor)();
    HEX_OP(void, screenFace)();
    HEX_OP(void, hexmorraStand)();
    HEX_OP(void, faceScare)();
    HEX_OP(void, tvScreen)();
};

}  // namespace game
