/*
 * Takes the score board down and has stage::roomLive() bring back the signs that
 * PressHighscore::press() switched off. A tap on "ok" and MenuBackKey's Escape both end in
 * press().
 */
#include "game/menus/PressHighscoreOk.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/atmosphere/SoundHolder.h"
#include "game/menus/StageSteps.h"

namespace game {

void PressHighscoreOk::update() {
    if (stage::tappedSign(engine(), tags("ok"))) press();
}

void PressHighscoreOk::press() {
    if (auto* sound = componentOn<SoundHolder>(soundHolder)) sound->knappexit();
    if (auto* board = highscoreTavla.get()) board->setActive(false);
    stage::roomLive(quitButton, helpButton, playButton, highscoreKnapp);
}

HEX_REGISTER(PressHighscoreOk, Behaviour)

}  // namespace game
