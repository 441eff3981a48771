/*
 * Records each graphic's own alpha once and scales that record, so repeated calls do not compound.
 */
#include "game/endings/GraphicsFade.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace game {

void GraphicsFade::begin(const hex::SceneObject& root) {
    shown_.clear();
    for (hex::Graphic* g : root.getComponentsInChildren<hex::Graphic>()) shown_.push_back({g, g->color.a});
    // Comes after the alphas are read, since it overwrites them with 0.
    apply(0);
}

void GraphicsFade::apply(float level) {
    // A graphic recorded at 0.8 shows 0.4 at level 0.5, and a last step past 1 stops at 0.8.
    const float k = std::clamp(level, 0.0f, 1.0f);
    for (Shown& s : shown_)
        if (auto* g = s.graphic.get()) g->color.a = s.alpha * k;
}

}  // namespace game
