#pragma once
#include "engine/core/Component.h"

namespace game {

/// Keeps the component's object across scene loads. Every visit to a scene brings its own holder, so an
/// older kept object carrying the same component type is destroyed instead of piling up.
void keepAcrossLoads(hex::Component& holder);

}  // namespace game
