#pragma once
// What every way out of the house does first: a level that is won can no longer be lost or left
// another way. The player's health stops (no death on top of an ending) and the back key stops
// opening its pause (a quit over an ending would take a second road to the menu, and its cancel
// would hand the controls back).
#include "engine/core/Ref.h"

namespace hex {
class SceneObject;
}

namespace game::endings {

/// Whether the player on `healthHolder` has already died: then no ending starts.
bool playerIsDead(const hex::Ref<hex::SceneObject>& healthHolder);
/// Switches off the health on `healthHolder` and the back key's pause on `backKeyHolder`.
void holdTheLevel(const hex::Ref<hex::SceneObject>& healthHolder, const hex::Ref<hex::SceneObject>& backKeyHolder);

}  // namespace game::endings
