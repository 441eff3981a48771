/*
 * Starts the crawl and takes the controls at once, then leaves the timed rest to a routine that
 * gives them back 4 s later.
 */
#include "game/endings/HexmorraCrawlAttackEnd.h"

#include "engine/core/Registration.h"
#include "game/player/FPSControllerNEW.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void HexmorraCrawlAttackEnd::crawlEnd() {
    steps::setActive(hexmorraCrawlAttack, true);
    steps::playClipAt(*this, crawlSound);
    holdPlayer(true);
    startRoutine(blackScreenEnd());
}

hex::Routine HexmorraCrawlAttackEnd::blackScreenEnd() {
    co_await wait(3.8f);
    // The black goes up before the face is switched off and comes down after the girl is on, so
    // both swaps happen behind it.
    steps::setActive(blackScreen, true);
    steps::setActive(hexmorraCrawlFace, false);
    co_await wait(0.2f);
    holdPlayer(false);
    steps::setActive(hexmorra, true);
    steps::setActive(blackScreen, false);
}

void HexmorraCrawlAttackEnd::holdPlayer(bool held) {
    if (auto* walk = componentOn<FPSControllerNEW>(stopMovement)) walk->setEnabled(!held);
    // The touch area goes with the walking; a hold without its release would leave both off.
    steps::setActive(touchArea, !held);
}

HEX_REGISTER(HexmorraCrawlAttackEnd, Behaviour)

}  // namespace game
