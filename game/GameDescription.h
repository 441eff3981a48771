#pragma once
#include <memory>

#include "engine/core/GameDescription.h"

namespace game {

/// hexhouse as the engine is told about it: its scenes, where it starts, its tags, its difficulties,
/// its self-play and its side of the script harness. The program passes it to every engine it makes.
std::shared_ptr<const hex::GameDescription> describeGame();

}  // namespace game
