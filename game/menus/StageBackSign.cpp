/*
 * Supplies the delayed last step of a press: all four room signs are enabled again.
 */
#include "game/menus/StageBackSign.h"

#include "engine/core/Registration.h"
#include "game/menus/StageSteps.h"

namespace game {

void StageBackSign::nextSignsOn() { stage::roomLive(quitButton, helpButton, playButton, highscoreKnapp); }

HEX_REGISTER(StageBackSign, RoomSign)

}  // namespace game
