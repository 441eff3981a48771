#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Once: the ghost girl leaves and another haunting takes her place; the trigger goes with it.
class TriggerCrawlMan : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, crawlMan);
    HEX_FIELD(hex::Ref<hex::SceneObject>, stopHexmorra);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
