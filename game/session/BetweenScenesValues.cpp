/*
 * Checks a difficulty name against the known list before touching the three flags, so an accepted
 * name leaves exactly one of them true and a rejected one leaves the earlier choice standing.
 */
#include "game/session/BetweenScenesValues.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/support/KeepAcrossLoads.h"

namespace game {

void BetweenScenesValues::awake() { keepAcrossLoads(*this); }

bool BetweenScenesValues::chooseDifficulty(std::string_view name) {
    if (std::find(std::begin(kDifficulties), std::end(kDifficulties), name) == std::end(kDifficulties)) return false;
    difficultyEasy = name == "easy";
    difficultyMedium = name == "medium";
    difficultyHard = name == "hard";
    return true;
}

HEX_REGISTER(BetweenScenesValues, Behaviour)

}  // namespace game
