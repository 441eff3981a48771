#pragma once
#include "game/menus/StageBackSign.h"

namespace game {

/// The back sign at the notebook that tells how to play.
class PressBack2 : public StageBackSign {
public:
    static constexpr hex::TagList tags{"back2"};

protected:
    std::string_view signTag() const override { return tags("back2"); }
    const char* cameraClip() const override { return "MenuCameraHelpBack"; }
};

}  // namespace game
