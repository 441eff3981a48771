#include "game/doors/OpenLocker.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/support/SoundPlay.h"

namespace game {

void OpenLocker::update() {
    for (const hex::Touch& touch : engine().input().touches()) {
        if (touch.phase != hex::TouchPhase::Began) continue;
        hex::Camera* camera = hex::Camera::main(engine());
        if (!camera) return;
        const hex::Ray ray = camera->screenPointToRay(touch.position);
        hex::RaycastHit hit;
        if (!hex::Physics::raycast(engine(), ray.origin, ray.direction, kTapLength, ~0u, hit)) continue;
        if (!hit.object || !hit.object->compareTag(tags("cabinet"))) continue;
        sound::atPosition(*this, Cabinetljud);
        if (auto* anim = hit.object->getComponent<hex::Animation>()) anim->play("OpenDoorV");
    }
}

HEX_REGISTER(OpenLocker, Behaviour)

}  // namespace game
