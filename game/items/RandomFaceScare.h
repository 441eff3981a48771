#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Which of the three face scares is armed this visit: one of three, drawn at level start; the other two are
/// switched off whatever the scene had them as.
class RandomFaceScare : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, face1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, face2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, face3);
    HEX_FIELD(int, number) = 0;  // 1..3

    void start() override;
};

}  // namespace game
