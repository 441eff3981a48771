#include "game/antagonists/HexmorraGone.h"

#include "engine/core/Registration.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void HexmorraGone::start() { myTransform = &transform(); }

void HexmorraGone::update() {
    if (!myTransform) return;
    hex::Vector3 at = myTransform->position();
    if (!(at.y < kFallenBelow)) return;
    log("FAlling!!");
    at.y = kBackAt;
    myTransform->setPosition(at);
    // Her fall stops there too: put back with the speed of the fall she would go through the floor
    // again, faster each time.
    if (auto* body = object().getComponent<hex::Rigidbody>()) {
        hex::Vector3 v = body->velocity();
        v.y = 0;
        body->setVelocity(v);
    }
}

void HexmorraGone::HexmorraGoneNow() { startRoutine(goneNow()); }

hex::Routine HexmorraGone::goneNow() {
    if (particleOnOff) co_return;
    particleOnOff = true;
    co_await wait(0.5f);
}

HEX_REGISTER(HexmorraGone, Behaviour)

}  // namespace game
