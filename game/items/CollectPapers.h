#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Kept for the scenes that name it: the loose pages are taken and counted by PickUpObject.
class CollectPapers : public hex::Behaviour {};

}  // namespace game
