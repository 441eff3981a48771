#pragma once
#include <set>
#include <string>

namespace game {

/// Every tag the game compares or assigns, plus the engine's own; the scene validator flags any other
/// tag in a scene file as a typo.
const std::set<std::string>& tagVocabulary();

}  // namespace game
