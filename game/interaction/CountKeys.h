#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// An older key counter kept in the level's objects; the key count lives in CountKey.
class CountKeys : public hex::Behaviour {};

}  // namespace game
