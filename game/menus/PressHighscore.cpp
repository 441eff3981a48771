/*
 * Brings up the score board when its sign is tapped and switches off the room's signs, this one
 * included, so that they do not answer while the board is up. PressHighscoreOk::press() undoes
 * this.
 */
#include "game/menus/PressHighscore.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/atmosphere/SoundHolder.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"
#include "game/menus/StageSteps.h"

namespace game {

void PressHighscore::update() {
    if (hex::SceneObject* sign = stage::tappedSign(engine(), tags("highscore"))) press(*sign);
}

void PressHighscore::press(hex::SceneObject& sign) {
    if (auto* sound = componentOn<SoundHolder>(soundHolder)) sound->knappexit();
    if (auto* board = highscoreTavla.get()) board->setActive(true);
    // update() looks for a tag, not for its own object, so the component to switch off is taken
    // from the sign that was tapped.
    if (auto* own = sign.getComponent<PressHighscore>()) own->setEnabled(false);
    stage::setLive<PressQuit>(quitButton, false);
    stage::setLive<PressPlay>(playButton, false);
    stage::setLive<PressHelp>(helpButton, false);
}

HEX_REGISTER(PressHighscore, Behaviour)

}  // namespace game
