#pragma once
#include <set>
#include <string>

namespace game {

/// Every tag a registered class compares or assigns (each lists its own beside its fields), with the
/// engine's "Untagged" and the one the level's floors carry for a reader still to come. The scene check
/// flags any other tag in a scene file as a typo.
const std::set<std::string>& tagVocabulary();

}  // namespace game
