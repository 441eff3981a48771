/*
 * Puts a root object among the kept ones after clearing out other kept roots with the same
 * component type, so the newest holder wins.
 */
#include "game/support/KeepAcrossLoads.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace game {

void keepAcrossLoads(hex::Component& holder) {
    hex::SceneObject& self = holder.object();
    // A child object is left where it is, and a repeat call on a kept object does nothing.
    if (self.transform().parent() || self.kept()) return;
    hex::SceneManager& scenes = holder.engine().scenes();
    for (hex::SceneObject* root : scenes.keptScene().roots())
        if (root != &self && root->getComponent(holder.typeName())) scenes.keptScene().destroy(*root);
    scenes.keep(self);
}

}  // namespace game
