/*
 * Hides its own object after a delay that begins when timer() is called.
 */
#include "game/scares/TextInactive2.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"

namespace game {

// Returns without waiting; the delay runs in the routine.
void TextInactive2::timer() { startRoutine(hideLater()); }

hex::Routine TextInactive2::hideLater() {
    co_await wait(kShowFor);
    object().setActive(false);
}

HEX_REGISTER(TextInactive2, Behaviour)

}  // namespace game
