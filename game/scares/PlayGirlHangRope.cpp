/*
 * Plays one named clip on its own object at start, with no further control over it.
 */
#include "game/scares/PlayGirlHangRope.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void PlayGirlHangRope::start() { steps::playClip(hex::Ref<hex::SceneObject>(&object()), "Gunga"); }

HEX_REGISTER(PlayGirlHangRope, Behaviour)

}  // namespace game
