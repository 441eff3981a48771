/*
 * Two chained routines run on fixed waits counted from start: the text at 4 s, the black at 8 s,
 * the menu at 14 s.
 */
#include "game/endings/HexmorraEndScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "game/scares/TriggerSteps.h"

namespace game {

void HexmorraEndScript::start() { startRoutine(opening()); }

hex::Routine HexmorraEndScript::opening() {
    steps::setActive(joystick, false);
    steps::setActive(joystickRing, false);
    steps::playClipAt(*this, endLjud);
    co_await wait(4);
    steps::setActive(youMadeItText, true);
    // Started as a routine of its own and not awaited, so this one finishes here.
    startRoutine(end());
}

hex::Routine HexmorraEndScript::end() {
    co_await wait(4);
    steps::setActive(fadeBlack, true);
    co_await wait(6);
    engine().scenes().loadScene("Menu");
}

HEX_REGISTER(HexmorraEndScript, Behaviour)

}  // namespace game
