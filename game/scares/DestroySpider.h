#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// A spider that has been told to go (`destroy()`) is removed 3 s later, with the log line "DieSpider".
/// Nothing clears `ready`: switched off and on again while leaving, it goes 3 s after it wakes.
class DestroySpider : public hex::Behaviour {
public:
    HEX_FIELD(bool, ready) = false;

    HEX_OP(void, destroy)();

    void update() override;
    void onDisable() override;

private:
    hex::Routine die();
    bool dying_ = false;  // the one sequence that removes it is under way
};

}  // namespace game
