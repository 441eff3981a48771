#pragma once
#include "engine/core/Behaviour.h"
#include "game/endings/GraphicsFade.h"

namespace game {

/// A picture that rises slowly out of the black when first shown: over 8 seconds, its words with it.
class FadeGuiTexture : public hex::Behaviour {
public:
    static constexpr float kFadeSeconds = 8;
    HEX_FIELD(float, fade) = 0;  // 0 hidden .. 1 full

    void start() override;
    void update() override;

private:
    GraphicsFade graphics_;
};

}  // namespace game
