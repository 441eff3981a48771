#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A scene that starts with this runs, and is heard, whatever the last scene left behind.
class StartScript : public hex::Behaviour {
public:
    void start() override;
};

}  // namespace game
