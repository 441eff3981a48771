#pragma once
#include <set>
#include <string>

namespace game {

/// Every tag a registered class compares or assigns (each lists its own beside its fields), with the
/// engine's "Untagged" and the few the level's objects carry for readers still to come. The scene check
/// flags any other tag in a scene file as a typo.
const std::set<std::string>& tagVocabulary();

}  // namespace game
