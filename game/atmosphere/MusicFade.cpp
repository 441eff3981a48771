/*
 * Drives one audio source through flags: the operations pick a track and a fade direction, and
 * update() moves the volume a little each frame.
 */
#include "game/atmosphere/MusicFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void MusicFade::update() {
    // The music keeps playing while it fades down, silent once the fade has run out.
    sound::fadeStep(getComponent<hex::AudioSource>(), time().deltaTime, soundPlaying, kFadeSpeed, fadingSound, kFadeSpeed,
                    kUpTo);
}

void MusicFade::restartWith(const hex::Asset<hex::AudioClip>& track) {
    auto* source = getComponent<hex::AudioSource>();
    if (!source) return;
    source->clip = track;
    source->play();
}

void MusicFade::musicFadeDown() { soundPlaying = true; }

void MusicFade::musicFadeUp() {
    // Without a fade-down there is nothing to undo, and going on would restart the track from its
    // beginning.
    if (!soundPlaying) return;
    restartWith(endMusicPlaying ? EndMusic : backgroundMusic);
    soundPlaying = false;
    fadingSound = true;
}

void MusicFade::PlayEndMusic() {
    restartWith(EndMusic);
    // Remembered so that a later musicFadeUp() returns to the end track. The fade flags stay
    // untouched.
    endMusicPlaying = true;
}

void MusicFade::musicFadeUpEnd() {
    restartWith(DiaryMusic);
    soundPlaying = false;
    fadingSound = true;
}

HEX_REGISTER(MusicFade, Behaviour)

}  // namespace game
