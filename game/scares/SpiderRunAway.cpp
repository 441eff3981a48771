/*
 * Tells one object to leave when the player enters, starts a clip on each of two objects, then
 * removes itself.
 */
#include "game/scares/SpiderRunAway.h"

#include "engine/core/Registration.h"
#include "game/scares/DestroySpider.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void SpiderRunAway::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    // Without a DestroySpider on spiderAnim this step is skipped, and both clips are still
    // requested.
    if (auto* leaving = componentOn<DestroySpider>(spiderAnim)) leaving->destroy();
    steps::playClip(spiderAnim, "SpiderWalk2");
    steps::playClip(spiderAnim2, "walk");
    steps::destroySelf(*this);
}

HEX_REGISTER(SpiderRunAway, Behaviour)

}  // namespace game
