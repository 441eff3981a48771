/*
 * Exact, case-sensitive lookups in the description's scene and difficulty lists by linear search;
 * an empty list accepts no name.
 */
#include "engine/core/GameDescription.h"

#include <algorithm>

namespace hex {

bool GameDescription::hasScene(const std::string& scene) const {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

bool GameDescription::hasDifficulty(const std::string& difficulty) const {
    return std::find(difficulties.begin(), difficulties.end(), difficulty) != difficulties.end();
}

}  // namespace hex
