#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A music player with a list of tracks, looping the first from the start.
class MusicManager : public hex::Behaviour {
public:
    static constexpr size_t kTracksWanted = 4;

    HEX_FIELD(std::vector<hex::Asset<hex::AudioClip>>, musicClips);

    void start() override;
    /// Switches to track `trackNumber` (from 0); a number off the list stops the music.
    HEX_OP(void, PlayMusicTrack)(int trackNumber);
};

}  // namespace game
