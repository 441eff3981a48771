/*
 * Polls its own object's animation until "Ghostlook" plays, then moves `obj` and leaves the
 * delayed switch-off to a routine.
 */
#include "game/scares/GhostHaveLook.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void GhostHaveLook::update() {
    if (ghostlooked) return;
    auto* anim = getComponent<hex::Animation>();
    if (!anim || !anim->isPlaying("Ghostlook")) return;
    // The clip plays over many frames; without this latch, later ones would jump and start the
    // routine again.
    ghostlooked = true;
    object().setTag(std::string(tags("Untagged")));
    hex::SceneObject* o = obj.get();
    if (o && !o->destroyPending()) {
        // Aimed before the jump, so the direction is taken from where `obj` stood, not from
        // `closerPlayer`.
        if (hex::SceneObject* p = Player.get()) o->transform().lookAt(p->transform().position());
        steps::moveTo(obj, closerPlayer);
    }
    startRoutine(ghostactive());
}

hex::Routine GhostHaveLook::ghostactive() {
    co_await wait(5.0f);
    steps::setActive(ghost, false);
}

HEX_REGISTER(GhostHaveLook, Behaviour)

}  // namespace game
