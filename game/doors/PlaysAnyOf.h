#pragma once
// The watchers' one question: does the object's own animation play one of these clips now?
#include <cstddef>

namespace hex {
class Component;
}

namespace game {

/// True when the Animation on `on`'s object plays one of the `count` clips named; false without one.
bool playsAnyOf(const hex::Component& on, const char* const* clips, size_t count);

}  // namespace game
