#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Whatever scene comes, the game clock runs and the sound is at full volume.
class PlayVideoAds : public hex::Behaviour {
public:
    void onSceneLoaded(int buildIndex) override;
};

}  // namespace game
