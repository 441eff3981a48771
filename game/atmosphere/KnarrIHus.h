#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A board that creaks once when the player walks over it, then is gone.
class KnarrIHus : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Asset<hex::AudioClip>, knarrLjud);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
