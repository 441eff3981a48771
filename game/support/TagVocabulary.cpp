#include "game/support/TagVocabulary.h"

#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
// Tags the level gives its objects before any behaviour here reads them: the floors the ghost walks
// on and the ghost girl. Each moves into the list of the class that compares it when that arrives.
const char* const kCarriedByTheLevel[] = {"Terrain", "hexmorra"};
}  // namespace

const std::set<std::string>& tagVocabulary() {
    static const std::set<std::string> tags = [] {
        const std::vector<std::string> declared = hex::TypeRegistry::instance().tagVocabulary();
        std::set<std::string> all(declared.begin(), declared.end());
        all.insert(std::begin(kCarriedByTheLevel), std::end(kCarriedByTheLevel));
        return all;
    }();
    return tags;
}

}  // namespace game
