#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The ending's sounds on its camera, played once through the camera's audio source.
class soundEffectCam2 : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, tavlorFalls);
    HEX_FIELD(hex::Asset<hex::AudioClip>, theEnd);

    HEX_OP(void, tavlorFallSound)();
    HEX_OP(void, theEndSound)();
};

}  // namespace game
