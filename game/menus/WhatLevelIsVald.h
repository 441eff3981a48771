#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Which level of the level chooser is picked, and the timed start that loads it. A level whose scene
/// this build does not have is refused by the scene manager (one log line) and the menu stays usable.
class WhatLevelIsVald : public hex::Behaviour {
public:
    static constexpr float kStartAfter = 2;

    HEX_FIELD(bool, warehouse) = false;
    HEX_FIELD(bool, hotel) = false;
    HEX_FIELD(bool, yard) = false;
    HEX_FIELD(bool, swamp) = false;

    /// Loads the first chosen level's scene 2 s later; nothing when none is chosen.
    HEX_OP(void, play)();
    /// The scene of the first chosen level, in the order warehouse, hotel, yard, swamp; null for none.
    const char* chosenScene() const;

private:
    hex::Routine startLevel(const char* scene);
};

}  // namespace game
