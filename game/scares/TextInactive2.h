#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On a line that stays where it is: timer() hides it three seconds later. Each start is its own
/// countdown; switching the line off ends the ones pending.
class TextInactive2 : public hex::Behaviour {
public:
    static constexpr float kShowFor = 3.0f;

    HEX_OP(void, timer)();

private:
    hex::Routine hideLater();
};

}  // namespace game
