#pragma once
#include "game/menus/RoomSign.h"

namespace game {

/// The "play" sign on the hall door: the camera goes to the door, where the difficulty is chosen.
class PressPlay : public RoomSign {
public:
    static constexpr hex::TagList tags{"play"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, helpButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backButton1);

protected:
    std::string_view signTag() const override { return tags("play"); }
    const char* cameraClip() const override { return "MenuCamera"; }
    const char* pressLine() const override { return "Play!"; }
    void otherSignsOff() override;
    void nextSignsOn() override;
};

}  // namespace game
