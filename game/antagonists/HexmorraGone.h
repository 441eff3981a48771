#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Transform;
}

namespace game {

/// Beside the ghost girl: puts her back in the house when she has fallen through it, and the flag the
/// variant chaser raises when it sends her away.
class HexmorraGone : public hex::Behaviour {
public:
    HEX_FIELD(bool, particleOnOff) = false;  // she has been sent away
    HEX_FIELD(hex::Ref<hex::SceneObject>, particleHolder);  // not read

private:
    hex::Transform* myTransform = nullptr;

public:
    /// Below this height she has fallen out of the house; she comes back at the given height.
    static constexpr float kFallenBelow = -12, kBackAt = 1.564775f;

    void start() override;
    void update() override;
    HEX_OP(void, HexmorraGoneNow)();

private:
    hex::Routine goneNow();
};

}  // namespace game
