/*
 * Runs the whole scare in one call when the player enters, with no routine or wait; the later
 * clean-up is left to `destroyHolder`.
 */
#include "game/scares/KackerlackaTrigger.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void KackerlackaTrigger::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    // KAckerlackorDestroy on this object begins its 3 s count once it is switched on.
    steps::setActive(destroyHolder, true);
    steps::playClipAt(*this, kackerlackaLjud);
    steps::playClip(kackerlacka1, "KackerlackaAnim");
    steps::playClip(kackerlacka2, "KackerlackaAnim2");
    steps::playClip(kackerlacka3, "KackerlackaAnim3");
    steps::playClip(kackerlacka4, "KackerlackaAnim4");
    // The two triggers go last, as one of them may be this very object.
    steps::destroy(trigger2);
    steps::destroy(trigger1);
}

HEX_REGISTER(KackerlackaTrigger, Behaviour)

}  // namespace game
