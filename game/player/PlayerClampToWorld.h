#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps the body inside a square world, a buffer away from its edges.
class PlayerClampToWorld : public hex::Behaviour {
public:
    HEX_FIELD(float, worldsizeMinX) = 0;
    HEX_FIELD(float, worldsizeMaxX) = 512;
    HEX_FIELD(float, worldsizeMinZ) = 0;
    HEX_FIELD(float, worldsizeMaxZ) = 512;
    HEX_FIELD(float, edgeOfWorldBuffer) = 10;

    void update() override;
};

}  // namespace game
