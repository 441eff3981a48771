#pragma once
#include "game/menus/RoomSign.h"

namespace game {

/// The "help" sign on the writing table: the camera goes down to the notebook that tells how to play.
class PressHelp : public RoomSign {
public:
    static constexpr hex::TagList tags{"help"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backButton2);

protected:
    std::string_view signTag() const override { return tags("help"); }
    const char* cameraClip() const override { return "MenuCameraHelp"; }
    const char* pressLine() const override { return "Help!"; }
    void otherSignsOff() override;
    void nextSignsOn() override;
};

}  // namespace game
