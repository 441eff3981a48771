#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The maker's page in the app store, from the menu's button.
class MoreGamesLink : public hex::Behaviour {
public:
    HEX_OP(void, clickMoreGames)();
};

}  // namespace game
