#include "game/support/FlickerGate.h"

namespace game {

bool FlickerGate::allows(double now, float current, float wanted, double untilLast) {
    if (wanted == current) return true;  // no change, nothing to count
    if (reduced_ && untilLast > 0 && (now - lastChange_ < kSpacing || untilLast < kSpacing)) return false;
    lastChange_ = now;
    return true;
}

}  // namespace game
