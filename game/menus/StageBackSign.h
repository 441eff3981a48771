#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

/// A "back" sign of the menu's stage: the camera goes back to the room, whose signs are live again a
/// second after the move began. The two views' back signs differ only in their tag and the clip.
class StageBackSign : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, cameraAnimation);  // the rig: its clips and a SoundHolder
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreKnapp);

    void update() override;
    /// What a tap on the sign does (the back key uses it too); `sign` is the object tapped.
    void press(hex::SceneObject& sign);

protected:
    virtual std::string_view signTag() const = 0;
    virtual const char* cameraClip() const = 0;

private:
    hex::Routine buttonsOn();
};

}  // namespace game
