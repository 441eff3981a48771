#pragma once
#include "game/menus/StageBackSign.h"

namespace game {

/// The back sign at the door, where the difficulty is chosen.
class PressBack1 : public StageBackSign {
public:
    static constexpr hex::TagList tags{"back1"};

protected:
    std::string_view signTag() const override { return tags("back1"); }
    const char* cameraClip() const override { return "MenuCameraBack"; }
};

}  // namespace game
