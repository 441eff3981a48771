#include "game/scares/DestroySpider.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void DestroySpider::destroy() { ready = true; }

// Every frame with `ready` set would begin another 3 s sequence, and the first to end removes the
// spider and the rest with it; one sequence under way at a time ends the same way.
void DestroySpider::update() {
    if (!ready || dying_) return;
    dying_ = true;
    startRoutine(die());
}

void DestroySpider::onDisable() { dying_ = false; }

hex::Routine DestroySpider::die() {
    co_await wait(3.0f);
    log("DieSpider");
    steps::destroySelf(*this);
}

HEX_REGISTER(DestroySpider, Behaviour)

}  // namespace game
