/*
 * Turns two flags into a volume fade on the object's source: the fade methods just set flags, and
 * update() passes them to sound::fadeStep, which gets the frame time.
 */
#include "game/atmosphere/FadeSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void FadeSound::update() {
    sound::fadeStep(getComponent<hex::AudioSource>(), time().deltaTime, soundPlaying, kFadeSpeed, fadingSound, kFadeSpeed, 1);
}

void FadeSound::musicFadeUp() {
    if (auto* source = getComponent<hex::AudioSource>()) source->play();
    soundPlaying = false;
    fadingSound = true;
}

void FadeSound::musicFadeDown() { soundPlaying = true; }

HEX_REGISTER(FadeSound, Behaviour)

}  // namespace game
