#include "engine/nav/NavMeshObstacle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/nav/NavSystem.h"

namespace hex {

NavMeshObstacle::~NavMeshObstacle() { onDisable(); }

void NavMeshObstacle::onEnable() {
    auto* nav = engine().system<NavSystem>();
    if (!nav) return;
    registry_ = nav->registry();
    auto& list = nav->registry()->obstacles;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void NavMeshObstacle::onDisable() {
    if (auto reg = registry_.lock()) std::erase(reg->obstacles, this);
    registry_.reset();
}

HEX_REGISTER(NavMeshObstacle, Component)

}  // namespace hex
