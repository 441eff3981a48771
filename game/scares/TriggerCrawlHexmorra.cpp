#include "game/scares/TriggerCrawlHexmorra.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void TriggerCrawlHexmorra::start() {
    if (auto* anim = componentOn<hex::Animation>(crawlAnimation))
        if (auto* s = anim->state("Crawling")) s->speed = 1.3f;
    startRoutine(countdown());
}

hex::Routine TriggerCrawlHexmorra::countdown() {
    co_await wait(7.0f);
    steps::setActive(stopHexmorra, true);
    steps::destroySelf(*this);
}

void TriggerCrawlHexmorra::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    // The attack's close is called through its registered operation, by name.
    if (hex::SceneObject* end = EndCrawl.get())
        if (hex::Component* close = end->getComponent("HexmorraCrawlAttackEnd"))
            if (const hex::OperationInfo* op = close->type().operation("crawlEnd")) op->call(*close, hex::Json());
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerCrawlHexmorra, Behaviour)

}  // namespace game
