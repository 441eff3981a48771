#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

namespace game {

/// The television flashes a face: `Texture` on `screen` and `soundHolder` switched on (its sound
/// plays as it wakes), then after 0.2 s `Texture2` for the rest of the level; once, at the end.
class TriggerTVscreen : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Asset<hex::Texture>, Texture);
    HEX_FIELD(hex::Asset<hex::Texture>, Texture2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, screen);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine flash();
};

}  // namespace game
