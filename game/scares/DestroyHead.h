#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A head that is only there for a moment: four seconds after this first starts, `head` is gone.
class DestroyHead : public hex::Behaviour {
public:
    static constexpr float kGoneAfter = 4;

    HEX_FIELD(hex::Ref<hex::SceneObject>, head);

    void start() override;

private:
    hex::Routine destroyHead();
};

}  // namespace game
