#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavBuild.h"

namespace hex {

template <class T>
class TypeBuilder;
struct NavRegistry;

/// A box that agents cannot walk into while it is active and enabled (a closed door). Without carving
/// it does not change routes: an agent whose path runs through it walks up to it and waits there.
/// With carving, the bake gives the floor under the box polygons of their own (where the box stands
/// when the scene loads, enabled or not), and while the obstacle is active and enabled no path crosses
/// them: routes go round, or stop short when there is no other way. Switching it off opens them again.
class NavMeshObstacle : public Component {
public:
    HEX_FIELD(Vector3, size){1, 1, 1};
    HEX_FIELD(Vector3, center){0};
    HEX_FIELD(bool, carving) = false;

    /// The box's footprint and height in the world, as the bake takes it.
    NavVolume worldVolume() const;

    ~NavMeshObstacle() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::weak_ptr<NavRegistry> registry_;
};

}  // namespace hex
