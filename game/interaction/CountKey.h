#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Text;
}

namespace game {

/// The door keys the player holds, shown as a number on the HUD. Pickups count up, locked doors
/// count down (the door only spends one when there is one).
class CountKey : public hex::Behaviour {
public:
    HEX_FIELD(int, keys) = 0;
    HEX_FIELD(hex::Ref<hex::Text>, keyText);

    void start() override;

    HEX_OP(void, countUpkeys)();
    HEX_OP(void, countDownkeys)();

private:
    void show();
};

}  // namespace game
