/*
 * Turns a finger's movement into yaw and pitch angles, eases the target toward them, then gives
 * the camera the target's rotation and places it relative to the target. Init seeds the angles and
 * distances from the camera's present pose, and runs on both start and enable. Without a target
 * the angles still change but nothing is moved.
 */
#include "game/player/MainCamera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void MainCamera::Init() {
    currentDistance = desiredDistance = distance;
    position = transform().position();
    rotation = currentRotation = desiredRotation = transform().rotation();
    xDeg = hex::vectorAngle(hex::Vector3(1, 0, 0), transform().right());
    yDeg = hex::vectorAngle(hex::Vector3(0, 1, 0), transform().up());
}

void MainCamera::lateUpdate() {
    const hex::Input& input = engine().input();
    const float dt = time().deltaTime;
    const int halfWidth = engine().app().screenWidth / 2;
    // Each finger on the screen runs the step once, always reading the first one.
    for (int n = 0; n < input.touchCount(); ++n) {
        const hex::Touch& touch = input.touch(0);
        if (!(touch.position.x > static_cast<float>(halfWidth))) continue;
        // Pixels become degrees here: 10 pixels at speed 100 in a 0.02 second frame add 20
        // degrees.
        xDeg += touch.deltaPosition.x * rotateSpeed * dt;
        yDeg -= touch.deltaPosition.y * rotateSpeed * dt;
        yDeg = std::clamp(yDeg, -45.0f, 45.0f);
        desiredRotation = hex::Quaternion::euler(yDeg, xDeg, 0);
        currentRotation = transform().rotation();
        if (auto* t = target.get()) {
            // The factor is the share of the turn made in this pass: 0.02 seconds times 5 covers a
            // tenth of it.
            t->transform().setRotation(hex::Quaternion::slerp(transform().rotation(), desiredRotation, dt * zoomDampening));
            transform().setRotation(t->transform().rotation());
            position = t->transform().position() - rotation * hex::Vector3(0, 0, 1) * currentDistance;
            transform().setPosition(position);
        }
    }
}

HEX_REGISTER(MainCamera, Behaviour)

}  // namespace game
