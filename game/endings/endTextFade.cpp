/*
 * One routine carries the whole ending on fixed waits, 26 s from its start to the last step. Each
 * call of `skyltFade` starts another run, and `start` makes the first.
 */
#include "game/endings/endTextFade.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/atmosphere/soundEffectCam2.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

void endTextFade::start() { skyltFade(); }

void endTextFade::skyltFade() { startRoutine(toTheMenu()); }

hex::Routine endTextFade::toTheMenu() {
    co_await wait(14);
    steps::setActive(headCamera, false);
    steps::setActive(blackScreen, false);
    // The words were written on the black and go with it; the sign itself stays on, or this ends.
    for (hex::Graphic* words : object().getComponentsInChildren<hex::Graphic>()) words->setEnabled(false);
    // Follows the head camera's switch-off with no wait, so the view passes over in one step.
    steps::setActive(endCamera, true);
    steps::setActive(baby, true);
    co_await wait(3);
    steps::playClip(hexmorraTavla, "HexmorraTavla", 0.6f);
    steps::playClip(hexmorraMomTavla, "HexmorraMomTavla", 0.6f);
    if (auto* bank = componentOn<soundEffectCam2>(tavlorSoundHolder)) bank->tavlorFallSound();
    co_await wait(3);
    // Looked up again after the wait; without a bank the sounds are missed but the sequence goes
    // on.
    if (auto* bank = componentOn<soundEffectCam2>(tavlorSoundHolder)) bank->theEndSound();
    steps::setActive(blackScreen, true);
    steps::setActive(theEndText, true);
    co_await wait(6);
    // No scene is loaded here: the routine ends by switching on the holder of ShowAds.
    steps::setActive(PlayAdsHolder, true);
}

HEX_REGISTER(endTextFade, Behaviour)

}  // namespace game
