/*
 * Sets the player's arrival against a countdown begun in start(). Whichever comes first decides
 * the outcome and destroys the trigger.
 */
#include "game/scares/TriggerCrawlHexmorra.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Registration.h"
#include "game/endings/HexmorraCrawlAttackEnd.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void TriggerCrawlHexmorra::start() {
    // At 1.3 the clip runs 30% faster, so 1.3 s of crawling takes 1 s. Without the animation or
    // the state, the countdown still starts.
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
    if (auto* close = componentOn<HexmorraCrawlAttackEnd>(EndCrawl)) close->crawlEnd();
    // Removing the trigger also ends the pending countdown, so it no longer switches stopHexmorra
    // on.
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerCrawlHexmorra, Behaviour)

}  // namespace game
