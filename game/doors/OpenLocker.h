#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The wall cabinet whose catch has gone: every tap on a door tagged "cabinet" within 3 m creaks it
/// open ("OpenDoorV" on that door) and lets it fall to again. It keeps its tag, so it answers every tap.
class OpenLocker : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"cabinet"};
    static constexpr float kTapLength = 3.0f;

    HEX_FIELD(hex::Asset<hex::AudioClip>, Cabinetljud);

    void update() override;
};

}  // namespace game
