/*
 * Builds a velocity from the input axes, turned by the body's yaw, and passes it to the character
 * mover. Steering and jumping are read only when the previous move ended on the ground, so a jump
 * keeps its horizontal velocity.
 */
#include "game/player/PlayerController.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"

namespace game {

void PlayerController::fixedUpdate() {
    const hex::Input& input = engine().input();
    const float dt = time().fixedDeltaTime;
    if (grounded) {
        const float yaw = transform().localEulerAngles().y;
        moveDir = hex::Quaternion::euler(0, yaw, 0) *
                  hex::Vector3(input.getAxis("Horizontal"), 0, input.getAxis("Vertical")) * speed;
        if (input.getButton("Jump")) moveDir.y = jumpSpeed;
    }
    // Applied on the ground too, which keeps pressing the body down so that the move can report
    // contact below.
    moveDir.y -= gravity * dt;
    if (auto* mover = getComponent<hex::CharacterMover>())
        grounded = (mover->move(moveDir * dt) & hex::kCollisionBelow) != 0;
}

HEX_REGISTER(PlayerController, Behaviour)

}  // namespace game
