#pragma once
#include "engine/core/Ref.h"

namespace hex {
class SceneObject;
}

namespace game::hiding {

/// Tells the navigation chaser on `monster` whether the player is in a hiding place. An empty
/// reference, or an object without the chaser, is left alone.
void setPlayerHiding(const hex::Ref<hex::SceneObject>& monster, bool hiding);

}  // namespace game::hiding
