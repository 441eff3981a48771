#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Marks the head of the cellar stairs and reacts to nobody: which floor the ghost keeps to is the business of
/// the stair volumes (GoDownStairs, GoUpstairs).
class UpCellar : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, mapHolder);  // not used
};

}  // namespace game
