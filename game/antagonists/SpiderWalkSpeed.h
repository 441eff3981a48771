#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A spider that scuttles: its "SpiderMove" clip starts at once, half again as fast as made.
class SpiderWalkSpeed : public hex::Behaviour {
public:
    static constexpr const char* kClip = "SpiderMove";
    static constexpr float kSpeed = 1.5f;

    void start() override;
};

}  // namespace game
