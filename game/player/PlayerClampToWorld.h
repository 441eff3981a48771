#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps the body inside a square world, a buffer away from its edges.
class PlayerClampToWorld : public hex::Behaviour {
public:
    float worldsizeMinX = 0;
    float worldsizeMaxX = 512;
    float worldsizeMinZ = 0;
    float worldsizeMaxZ = 512;
    float edgeOfWorldBuffer = 10;

    void update() override;
    static void reflect(hex::TypeBuilder<PlayerClampToWorld>& t);
};

}  // namespace game
