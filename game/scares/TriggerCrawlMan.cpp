/*
 * Switches one haunting off and another on when the player enters, then destroys the trigger so
 * the exchange happens once.
 */
#include "game/scares/TriggerCrawlMan.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void TriggerCrawlMan::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(stopHexmorra, false);
    steps::setActive(crawlMan, true);
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerCrawlMan, Behaviour)

}  // namespace game
