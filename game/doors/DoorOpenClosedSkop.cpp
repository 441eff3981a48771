/*
 * Waits for an opening clip, then sets the flag and the tag once. The flag is tested first, so an
 * open door no longer queries its animation.
 */
#include "game/doors/DoorOpenClosedSkop.h"

#include <iterator>

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "game/doors/PlaysAnyOf.h"

namespace game {

void DoorOpenClosedSkop::update() {
    if (doorOpen || !playsAnyOf(*this, kOpeningClips, std::size(kOpeningClips))) return;
    doorOpen = true;
    object().setTag(std::string(tags("Untagged")));
}

HEX_REGISTER(DoorOpenClosedSkop, Behaviour)

}  // namespace game
