#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The girl on the rope starts to swing ("Gunga") when first switched on.
class PlayGirlHangRope : public hex::Behaviour {
public:
    void start() override;
};

}  // namespace game
