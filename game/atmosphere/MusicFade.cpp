#include "game/atmosphere/MusicFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void MusicFade::update() {
    auto* source = getComponent<hex::AudioSource>();
    if (!source) return;
    const float step = kFadeSpeed * time().deltaTime;
    if (soundPlaying) {
        source->setVolume(source->volume() - step);  // keeps playing, silent once it runs out
    } else if (fadingSound) {
        source->setVolume(source->volume() + step);
        if (source->volume() >= kUpTo) fadingSound = false;
    }
}

void MusicFade::restartWith(const hex::Asset<hex::AudioClip>& track) {
    auto* source = getComponent<hex::AudioSource>();
    if (!source) return;
    source->clip = track;
    source->play();
}

void MusicFade::musicFadeDown() { soundPlaying = true; }

void MusicFade::musicFadeUp() {
    if (!soundPlaying) return;
    restartWith(endMusicPlaying ? EndMusic : backgroundMusic);
    soundPlaying = false;
    fadingSound = true;
}

void MusicFade::PlayEndMusic() {
    restartWith(EndMusic);
    endMusicPlaying = true;
}

void MusicFade::musicFadeUpEnd() {
    restartWith(DiaryMusic);
    soundPlaying = false;
    fadingSound = true;
}

HEX_REGISTER(MusicFade, Behaviour)

}  // namespace game
