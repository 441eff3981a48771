/*
 * Tells RoomSign which signs go dead and which one comes alive when "play" is pressed; the order
 * and moment of the two steps are RoomSign's.
 */
#include "game/menus/PressPlay.h"

#include "engine/core/Registration.h"
#include "game/menus/PressBack1.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressQuit.h"
#include "game/menus/StageSteps.h"

namespace game {

void PressPlay::otherSignsOff() {
    stage::setLive<PressHelp>(helpButton, false);
    stage::setLive<PressQuit>(quitButton, false);
    stage::setLive<PressHighscore>(highscoreKnapp, false);
}

// A live PressBack1 is also what MenuBackKey looks for, so Escape leads back from the door as
// well.
void PressPlay::nextSignsOn() { stage::setLive<PressBack1>(backButton1, true); }

HEX_REGISTER(PressPlay, RoomSign)

}  // namespace game
