/*
 * Polls a page counter that is raised from outside through countUpBookPages, and latches
 * allPagesFound so that later updates leave the notice alone.
 */
#include "game/interaction/countBookPages.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"

namespace game {

void countBookPages::update() {
    if (allPagesFound || bookPages != kAllPages) return;
    allPagesFound = true;
    if (auto* notice = NowHeadToExitDoorSkylt.get()) notice->setActive(true);
}

void countBookPages::countUpBookPages() { bookPages += 1; }

HEX_REGISTER(countBookPages, Behaviour)

}  // namespace game
