#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// Clears the cockroaches away: 3 s after its object first wakes, the four and its own object go.
class KAckerlackorDestroy : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, Kackerlacka1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, Kackerlacka2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, Kackerlacka3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, Kackerlacka4);

    void start() override;

private:
    hex::Routine clearAway();
};

}  // namespace game
