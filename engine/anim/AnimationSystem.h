#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"

namespace hex {

class Animation;

/// Advances every enabled Animation once per frame, after update, routines and invokes, by the frame's
/// game time (so nothing moves at time scale 0).
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    const char* name() const override { return "animation"; }
    int order() const override { return 100; }

    void afterUpdate(float dt) override;

    // Animations enter when enabled and leave when disabled or destroyed.
    void add(Animation& a);
    void remove(Animation& a);
    size_t count() const { return list_.size(); }

private:
    Engine& engine_;
    std::vector<Animation*> list_;
    std::vector<Animation*> snapshot_;  // event handlers may enable or disable animations mid-pass
};

}  // namespace hex
