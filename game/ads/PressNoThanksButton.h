#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The one-more-chance panel and its key plate go away at any touch while the panel is up.
class PressNoThanksButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, oneMoreChanceMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPlate);

    void update() override;
};

}  // namespace game
