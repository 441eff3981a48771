/*
 * Tells RoomSign which signs go dead and which one comes alive when "help" is pressed; the order
 * and moment of the two steps are RoomSign's.
 */
#include "game/menus/PressHelp.h"

#include "engine/core/Registration.h"
#include "game/menus/PressBack2.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/StageSteps.h"

namespace game {

void PressHelp::otherSignsOff() {
    stage::setLive<PressQuit>(quitButton, false);
    stage::setLive<PressPlay>(playButton, false);
    stage::setLive<PressHighscore>(highscoreKnapp, false);
}

// A live PressBack2 is also what MenuBackKey looks for, so Escape leads back from this view as
// well.
void PressHelp::nextSignsOn() { stage::setLive<PressBack2>(backButton2, true); }

HEX_REGISTER(PressHelp, RoomSign)

}  // namespace game
