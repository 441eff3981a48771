#pragma once
#include "engine/core/Behaviour.h"
#include "game/endings/GraphicsFade.h"

namespace game {

/// The diary page comes up out of the black when it is first shown, at `fadeBlackSpeed` a second,
/// its words with it.
class FadeUpDiaryPage : public hex::Behaviour {
public:
    HEX_FIELD(float, fadeBlackSpeed) = 1;
    HEX_FIELD(float, fade) = 0;  // 0 hidden .. 1 full

    void start() override;
    void update() override;

private:
    GraphicsFade graphics_;
};

}  // namespace game
