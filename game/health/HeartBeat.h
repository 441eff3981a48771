#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A heart beat on this object's audio source that races when a ghost is seen and calms down by 0.02
/// of pitch every 3 s.
class HeartBeat : public hex::Behaviour {
public:
    static constexpr float kRaise = 0.3f, kCalmStep = 0.02f, kCalmEvery = 3, kCalm = 1.05f;

    HEX_FIELD(hex::Ref<hex::SceneObject>, heartText);  // not read
    HEX_FIELD(float, pitch) = 1;
    HEX_FIELD(bool, counderOn) = false;

    void start() override;
    void update() override;

    /// For a clip event at a ghost's appearance.
    HEX_OP(void, seeGhost)();

private:
    hex::Routine countDown();
    void changePitch(float by);
};

}  // namespace game
