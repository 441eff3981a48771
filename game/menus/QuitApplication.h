#pragma once
#include "engine/core/Behaviour.h"
#include "game/menus/FreshTouches.h"

namespace game {

/// On the screen that asks whether to leave: any touch leaves the game.
class QuitApplication : public hex::Behaviour {
public:
    void onEnable() override;
    void update() override;

private:
    FreshTouches touches_;
};

}  // namespace game
