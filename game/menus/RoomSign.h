#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

/// A sign of the menu's stage that moves the camera to another view: the signs of the view it leaves
/// go dead at once, and those of the view it goes to are live a second after the camera set off.
class RoomSign : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, cameraAnimation);  // the rig: its clips and a SoundHolder
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreKnapp);

    void update() override;
    /// What a tap on the sign does (the back key uses it too); `sign` is the object tapped.
    void press(hex::SceneObject& sign);

protected:
    virtual std::string_view signTag() const = 0;
    virtual const char* cameraClip() const = 0;
    /// The log line of the press ("" for none).
    virtual const char* pressLine() const { return ""; }
    /// The other signs of the view it leaves, dead in the order this kind switches them.
    virtual void otherSignsOff() {}
    /// The signs of the view it goes to, live.
    virtual void nextSignsOn() = 0;

private:
    hex::Routine buttonsOn();
};

}  // namespace game
