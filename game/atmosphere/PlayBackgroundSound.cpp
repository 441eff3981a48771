#include "game/atmosphere/PlayBackgroundSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void PlayBackgroundSound::update() {
    auto* source = getComponent<hex::AudioSource>();
    if (!source) return;
    const float dt = time().deltaTime;
    if (!soundPlaying) {
        source->setVolume(source->volume() - kFadeOutSpeed * dt);
    } else if (fadingSound) {
        source->setVolume(source->volume() + kFadeInSpeed * dt);
        if (source->volume() >= kUpTo) fadingSound = false;
    }
}

void PlayBackgroundSound::monsterFollowSound() {
    if (soundPlaying) return;
    if (auto* source = getComponent<hex::AudioSource>()) {
        source->clip = monsterHunting;
        source->play();
    }
    soundPlaying = true;
    fadingSound = true;
}

void PlayBackgroundSound::monsterFollowSoundStop() { soundPlaying = false; }

HEX_REGISTER(PlayBackgroundSound, Behaviour)

}  // namespace game
