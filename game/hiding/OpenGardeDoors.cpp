/*
 * Plays the opening clip named by gardeOpenClosed on the animation holder; without a holder or an
 * animation the request does nothing.
 */
#include "game/hiding/OpenGardeDoors.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "game/hiding/gardeOpenClosed.h"

namespace game {

void OpenGardeDoors::openDoors() {
    if (auto* anim = hex::componentOf<hex::Animation>(animationHolder.get())) anim->play(gardeOpenClosed::kOpenClip);
}

HEX_REGISTER(OpenGardeDoors, Behaviour)

}  // namespace game
