#pragma once
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A ghost of the last rooms: when first switched on it plays its ending ("ghostEnd") with `Ghostljud`.
class GhostEnd : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, Ghostljud);

    void start() override;

protected:
    virtual std::string_view endClip() const { return "ghostEnd"; }
};

}  // namespace game
