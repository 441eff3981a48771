/*
 * Goes through the tap hits each frame; one on a Head object removes headFloor and shows face and
 * border, which a routine hides again.
 */
#include "game/scares/TapHead.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/TapHits.h"

namespace game {

void TapHead::update() {
    for (const hex::RaycastHit& hit : tapHits(engine(), kTapLength, hex::kDefaultRaycastLayers)) {
        if (!hit.object || !hit.object->compareTag(tags("Head"))) continue;
        // headFloor is a separate reference: a hit on whatever object is tagged Head removes it,
        // even if that object is another one.
        steps::destroy(headFloor);
        steps::setActive(headFace, true);
        steps::setActive(ScreenBorder, true);
        startRoutine(tapHead());
    }
}

hex::Routine TapHead::tapHead() {
    co_await wait(kFaceFor);
    steps::setActive(headFace, false);
    steps::setActive(ScreenBorder, false);
}

HEX_REGISTER(TapHead, Behaviour)

}  // namespace game
