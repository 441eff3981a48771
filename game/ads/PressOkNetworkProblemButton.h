#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The network-problem panel goes away at any touch while it is up.
class PressOkNetworkProblemButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, networkProblemMenu);

    void update() override;
};

}  // namespace game
