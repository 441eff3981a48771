#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Back at the menu (build index 0) the game always runs: time scale 1, full and unpaused sound.
class LevelLoad : public hex::Behaviour {
public:
    void onSceneLoaded(int buildIndex) override;
};

}  // namespace game
