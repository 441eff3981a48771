#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

namespace game {

/// Sits on the computer's screen, whose trigger volume it is: the face (`screen`) for 1 s with the
/// bank's `screenFace` on `soundHolder`, black for 0.05 s, the face for 0.05 s, then black for good and
/// `trigger` destroyed. It stays armed itself: while its volume is there, a later entry runs it again.
class DatorTriggerScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);
    HEX_FIELD(hex::Asset<hex::Texture>, screen);
    HEX_FIELD(hex::Asset<hex::Texture>, black);
    HEX_FIELD(hex::Ref<hex::SceneObject>, trigger);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine flicker();
};

}  // namespace game
