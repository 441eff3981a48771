/*
 * Uses soundPlaying both as the chase state and, inverted, as the fade-down flag, so ending a
 * chase needs just one flag cleared and update() does the rest.
 */
#include "game/atmosphere/PlayBackgroundSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void PlayBackgroundSound::update() {
    // Between chases it keeps fading down, so it sits at 0.
    sound::fadeStep(getComponent<hex::AudioSource>(), time().deltaTime, !soundPlaying, kFadeOutSpeed, fadingSound,
                    kFadeInSpeed, kUpTo);
}

void PlayBackgroundSound::monsterFollowSound() {
    // Repeated calls during one chase must not restart the track.
    if (soundPlaying) return;
    if (auto* source = getComponent<hex::AudioSource>()) {
        source->clip = monsterHunting;
        source->play();
    }
    soundPlaying = true;
    fadingSound = true;
}

// The source is not stopped here; its volume sinks over the following frames.
void PlayBackgroundSound::monsterFollowSoundStop() { soundPlaying = false; }

HEX_REGISTER(PlayBackgroundSound, Behaviour)

}  // namespace game
