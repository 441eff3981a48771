#include "game/atmosphere/FadeSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void FadeSound::update() {
    auto* source = getComponent<hex::AudioSource>();
    if (!source) return;
    const float step = kFadeSpeed * time().deltaTime;
    if (soundPlaying) {
        source->setVolume(source->volume() - step);
    } else if (fadingSound) {
        source->setVolume(source->volume() + step);
        if (source->volume() >= 1) fadingSound = false;
    }
}

void FadeSound::musicFadeUp() {
    if (auto* source = getComponent<hex::AudioSource>()) source->play();
    soundPlaying = false;
    fadingSound = true;
}

void FadeSound::musicFadeDown() { soundPlaying = true; }

HEX_REGISTER(FadeSound, Behaviour)

}  // namespace game
