#include "game/player/PlayerScriptHooks.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/UiTestDriver.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/NewJoystickScript.h"

namespace game {
namespace {

// Puts the finger down at the element's centre first, so the press lands on it; the move to `local`
// is seen a frame later, as a real drag would be.
void holdAt(hex::Engine& engine, hex::TouchHold& finger, hex::SceneObject& element, hex::Vector2 local) {
    std::string error;
    if (!finger.down() && !finger.hold(engine, element, {0, 0}, error)) {
        engine.log().warn("script: cannot hold '" + element.path() + "': " + error);
        return;
    }
    finger.hold(engine, element, local, error);
}

hex::TouchJoystick* lookPad(hex::Engine& engine) {
    auto* look = engine.scenes().findObjectOfType<CameraFollowExample>();
    hex::TouchJoystick* pad = look ? look->RotateJoystick.get() : nullptr;
    if (!pad) engine.log().warn("script: 'look' found no look pad in the scene");
    return pad;
}

}  // namespace

void addPlayerHarnessHooks(hex::Engine&, hex::PlatformHooks& h) {
    auto stickFinger = std::make_shared<hex::TouchHold>(hex::kStickFinger);
    h.player = "Player";
    h.playerHead = "Main Camera";
    h.stick = [stickFinger](hex::Engine& engine, hex::Vector2 reading) {
        auto* stick = engine.scenes().findObjectOfType<NewJoystickScript>();
        if (!stick) {
            engine.log().warn("script: 'stick' found no movement joystick in the scene");
            return;
        }
        auto* rt = stick->getComponent<hex::RectTransform>();
        const hex::Rect r = rt ? rt->rect() : hex::Rect{};
        // The stick reads the finger's offset divided by the background's size.
        holdAt(engine, *stickFinger, stick->object(), {reading.x * r.width, reading.y * r.height});
    };
    h.stickRelease = [stickFinger](hex::Engine& engine) { stickFinger->release(engine); };
    h.look = [](hex::Engine& engine, hex::Vector2 axes) {
        // Exact axes from the first frame on, the way a gamepad's right stick drives the pad.
        if (hex::TouchJoystick* pad = lookPad(engine)) pad->setExternalAxes(axes.x, axes.y);
    };
    h.lookRelease = [](hex::Engine& engine) {
        if (hex::TouchJoystick* pad = lookPad(engine)) pad->setExternalAxes(0, 0);
    };
    h.faced = [](hex::Engine& engine, float, float pitch) {
        // The look code keeps its own tilt (positive looks up) and sets the head from it every frame.
        if (auto* look = engine.scenes().findObjectOfType<CameraFollowExample>())
            look->rotationx = -(pitch > 180 ? pitch - 360 : pitch);
    };
}

}  // namespace game
