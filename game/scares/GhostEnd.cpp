/*
 * Plays one clip on its own object and one sound at its place as it starts.
 */
#include "game/scares/GhostEnd.h"

#include "engine/core/Registration.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void GhostEnd::start() {
    // endClip() is virtual, so a subclass can change the clip and keep this start().
    steps::playClip(hex::Ref<hex::SceneObject>(&object()), endClip());
    steps::playClipAt(*this, Ghostljud);
}

HEX_REGISTER(GhostEnd, Behaviour)

}  // namespace game
