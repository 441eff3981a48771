/*
 * An entry by the tagged body starts a routine that plays sound and clip, then destroys the
 * animated object.
 */
#include "game/scares/GirlSee.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void GirlSee::onTriggerEnter(hex::Collider& other) {
    if (steps::enteredBy(other, tags("girlhang"))) startRoutine(see());
}

hex::Routine GirlSee::see() {
    steps::playClipAt(*this, girlLjud);
    steps::playClip(animationHolder, "GirlSee");
    // The object has to outlast the look, so its destruction waits.
    co_await wait(2.0f);
    steps::destroy(animationHolder);
}

HEX_REGISTER(GirlSee, Behaviour)

}  // namespace game
