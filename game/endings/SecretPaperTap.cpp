/*
 * Searches the hits of a tap each frame for the photograph and then the paper. Taking the
 * photograph switches the paper on; the paper later gives itself the tag that is matched here. A
 * flag for each keeps it from running twice, and once the paper is tapped the update does nothing
 * more.
 */
#include "game/endings/SecretPaperTap.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "game/endings/EndingSteps.h"
#include "game/endings/SetPlayerPosAndRot.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/TapHits.h"

namespace game {

void SecretPaperTap::update() {
    if (paperTapped) return;
    for (const hex::RaycastHit& hit : tapHits(engine(), kTapRange, hex::kDefaultRaycastLayers)) {
        if (!hit.object) continue;
        // Tag and identity must both match, so another object with the same tag is passed over.
        if (!photoTaken && hit.object->tag() == tags("secretPhoto") && hit.object == photo.get()) {
            takePhoto();
            return;
        }
        if (hit.object->tag() == tags("secretPaperClick") && hit.object == secretPaper.get()) {
            tapPaper(*hit.object);
            return;
        }
    }
}

void SecretPaperTap::takePhoto() {
    // Checked before anything changes: a dead player leaves the photograph where it is and the
    // level as it was.
    if (endings::playerIsDead(playerHealth)) return;
    photoTaken = true;
    endings::holdTheLevel(playerHealth, backKey);
    for (auto* gone : {&hexmorra, &thornelMan, &baby}) steps::setActive(*gone, false);
    steps::setActive(photo, false);
    steps::setActive(secretPaper, true);
    log("SecretPaperTap: the family's photograph");
}

void SecretPaperTap::tapPaper(hex::SceneObject& paper) {
    auto* sequence = paper.getComponent<SetPlayerPosAndRot>();
    if (!sequence) return;
    // Set only once the sequence is found, so a paper without one takes neither the controls nor
    // the flag.
    paperTapped = true;
    steps::setActive(joystick, false);
    steps::setActive(swipeArea, false);
    startRoutine(sequence->clickPaperAnim());
}

HEX_REGISTER(SecretPaperTap, Behaviour)

}  // namespace game
