#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// Cockroaches scatter across the floor: `destroyHolder` switched on (it clears them away later), the
/// scuttle played where the trigger is, each cockroach's run, then `trigger2` and `trigger1` destroyed.
/// It destroys only those two, so it fires again unless it is one of them.
class KackerlackaTrigger : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, kackerlacka1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, kackerlacka2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, kackerlacka3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, kackerlacka4);
    HEX_FIELD(hex::Ref<hex::SceneObject>, destroyHolder);
    HEX_FIELD(hex::Asset<hex::AudioClip>, kackerlackaLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger2);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
