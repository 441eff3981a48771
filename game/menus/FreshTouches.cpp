#include "game/menus/FreshTouches.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game {

void FreshTouches::panelShown(const hex::Input& input) {
    opening_.clear();
    for (const hex::Touch& t : input.touches()) opening_.push_back(t.fingerId);
}

int FreshTouches::count(const hex::Input& input) {
    int n = 0;
    std::vector<int> stillDown;
    for (const hex::Touch& t : input.touches()) {
        const bool opening = std::find(opening_.begin(), opening_.end(), t.fingerId) != opening_.end();
        if (!opening) ++n;
        // A finger id comes back for a later touch: once the opening finger is up, it counts again.
        else if (t.phase != hex::TouchPhase::Ended && t.phase != hex::TouchPhase::Canceled) stillDown.push_back(t.fingerId);
    }
    opening_ = std::move(stillDown);
    return n;
}

}  // namespace game
