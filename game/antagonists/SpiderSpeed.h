#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A spider whose legs run twice as fast as its "walk" clip was made, whenever something plays it.
class SpiderSpeed : public hex::Behaviour {
public:
    static constexpr const char* kClip = "walk";
    static constexpr float kSpeed = 2;

    void start() override;
};

}  // namespace game
