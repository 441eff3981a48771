#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The menu's sound back at full volume when it starts, whatever road paused it.
class LoadVideos : public hex::Behaviour {
public:
    void start() override;
};

}  // namespace game
