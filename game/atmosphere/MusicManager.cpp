/*
 * Plays one track at a time from a list on the object's own source. start() sets looping once, and
 * later track changes rely on it.
 */
#include "game/atmosphere/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registration.h"

namespace game {

void MusicManager::start() {
    // A short list only earns a warning; the first track still plays if there is one.
    if (musicClips.size() < kTracksWanted) engine().log().warn("MusicManager: four music tracks are needed");
    auto* source = getComponent<hex::AudioSource>();
    if (!source) return;
    source->loop = true;
    if (musicClips.empty()) return;
    source->clip = musicClips.front();
    source->play();
}

void MusicManager::PlayMusicTrack(int trackNumber) {
    auto* source = getComponent<hex::AudioSource>();
    if (!source) return;
    // Stopping before the range check is what makes a number off the list silence the music.
    source->stop();
    if (trackNumber < 0 || size_t(trackNumber) >= musicClips.size()) return;
    source->clip = musicClips[size_t(trackNumber)];
    source->play();
}

HEX_REGISTER(MusicManager, Behaviour)

}  // namespace game
