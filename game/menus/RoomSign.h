#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

/// A sign of the room that takes the camera to another view (play to the door, help to the table):
/// the room's signs go dead at once, and only that view's back sign is live, a second after the
/// camera set off.
class RoomSign : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, cameraAnimation);  // the rig: its clips and a SoundHolder
    HEX_FIELD(hex::Ref<hex::SceneObject>, quitButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, highscoreKnapp);

    void update() override;
    /// What a tap on the sign does; `sign` is the object tapped.
    void press(hex::SceneObject& sign);

protected:
    virtual std::string_view signTag() const = 0;
    virtual const char* cameraClip() const = 0;
    virtual const char* pressLine() const = 0;
    /// The room's other signs dead, in the order this kind switches them.
    virtual void otherSignsOff() = 0;
    virtual void backSignOn() = 0;

private:
    hex::Routine buttonsOn();
};

}  // namespace game
