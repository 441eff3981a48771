#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hex {

template <class T>
class TypeBuilder;
struct NavRegistry;

/// A box that agents cannot walk into while it is active and enabled (a closed door). It does not
/// change routes: an agent whose path runs through it walks up to it and waits there.
class NavMeshObstacle : public Component {
public:
    HEX_FIELD(Vector3, size){1, 1, 1};
    HEX_FIELD(Vector3, center){0};

    ~NavMeshObstacle() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::weak_ptr<NavRegistry> registry_;
};

}  // namespace hex
