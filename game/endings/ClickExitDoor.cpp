/*
 * Looks for a tap on the exit door each frame until the ending begins, and from then on fades the
 * sounds each frame instead. A tap without the full page count gives only the locked sound and the
 * sign. With all the pages and a living player, it hides the controls, holds the level and sets
 * `fadeOK`, the one switch between the two phases, which is not cleared here.
 */
#include "game/endings/ClickExitDoor.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "game/atmosphere/MusicFade.h"
#include "game/atmosphere/PlayBackgroundSound.h"
#include "game/atmosphere/PlayMusic.h"
#include "game/atmosphere/playSoundEffects.h"
#include "game/endings/EndingSteps.h"
#include "game/interaction/countBookPages.h"
#include "game/player/Footsteps.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"
#include "game/support/SoundPlay.h"
#include "game/support/TapHits.h"

namespace game {

void ClickExitDoor::update() {
    if (!fadeOK) {
        for (const hex::RaycastHit& hit : tapHits(engine(), kTapRange, hex::kDefaultRaycastLayers)) {
            if (!hit.object || hit.object->tag() != tags("exitdoor")) continue;
            tapped();
            // One tap can hit several objects tagged "exitdoor"; going on would run `tapped()`
            // again and start a second `endText`.
            if (fadeOK) break;
        }
    }
    // A separate test, not an else, so the fade starts in the same frame as the tap.
    if (fadeOK) fadeSounds();
}

void ClickExitDoor::tapped() {
    auto* counter = componentOn<countBookPages>(pages);
    if (!counter || counter->bookPages != kAllPages) {
        sound::atPosition(*this, headDoorLocked);
        if (auto* sign = NotExitYetSkylt.get()) sign->setActive(true);
        return;
    }
    // The house has already taken a player who died at the door.
    if (endings::playerIsDead(playerHealth)) return;
    for (auto* hidden : {&hexmorra, &mom, &joystick, &joystickRing, &swipeArea, &optionButton, &baby, &healthBar,
                         &keyTexture, &pagesTexture})
        if (auto* o = hidden->get()) o->setActive(false);
    if (auto* black = blackScreen.get()) black->setActive(true);
    if (auto* steps = componentOn<Footsteps>(player)) steps->stopwalk();
    endings::holdTheLevel(playerHealth, backKey);
    fadeOK = true;
    startRoutine(endText());
    if (auto* bank = componentOn<playSoundEffects>(endSoundHolder)) bank->playEndSound();
    steps::destroy(doorCollider);
    log("Du har hittat 8 sidor!!");
}

void ClickExitDoor::fadeSounds() {
    // PlayMusic moves one step per call, so a single call would not finish the fade.
    if (auto* screen = componentOn<PlayMusic>(screenSoundHolder)) screen->fadeDown();
    if (auto* music = componentOn<MusicFade>(screenSoundHolder2)) music->musicFadeDown();
    if (auto* chase = componentOn<PlayBackgroundSound>(screenSoundHolder3)) chase->monsterFollowSoundStop();
}

hex::Routine ClickExitDoor::endText() {
    co_await wait(1);
    if (auto* sign = endTextSkylt.get()) sign->setActive(true);
}

HEX_REGISTER(ClickExitDoor, Behaviour)

}  // namespace game
