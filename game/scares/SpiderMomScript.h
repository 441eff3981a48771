#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The spider mother shows herself when the player walks in (`spiderMom` switched on); once.
class SpiderMomScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, spiderMom);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
