/*
 * Plays one named clip on its own object at start, with no further control over it.
 */
#include "game/scares/GhostStartWalk.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void GhostStartWalk::start() { steps::playClip(hex::Ref<hex::SceneObject>(&object()), "GhostWalkForward"); }

HEX_REGISTER(GhostStartWalk, Behaviour)

}  // namespace game
