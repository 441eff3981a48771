#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A head lying in the house that the player can tap from close by: it is gone, and a face fills the
/// view inside a dark border for two seconds.
class TapHead : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Head"};
    static constexpr float kTapLength = 5;
    static constexpr float kFaceFor = 2;

    HEX_FIELD(hex::Ref<hex::SceneObject>, headFloor);
    HEX_FIELD(hex::Ref<hex::SceneObject>, headFace);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ScreenBorder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerSound);  // kept for the scene; nothing plays it

    void update() override;

private:
    hex::Routine tapHead();
};

}  // namespace game
