#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// The background music: fades down while something hunts the player and back up after, and switches
/// to the end and diary tracks.
class MusicFade : public hex::Behaviour {
public:
    static constexpr float kFadeSpeed = 0.1f;  // volume a second, both ways
    static constexpr float kUpTo = 0.3f;       // where a fade-up stops

    HEX_FIELD(hex::Asset<hex::AudioClip>, backgroundMusic);
    HEX_FIELD(hex::Asset<hex::AudioClip>, EndMusic);
    HEX_FIELD(hex::Asset<hex::AudioClip>, DiaryMusic);
    HEX_FIELD(bool, soundPlaying) = false;  // fading down
    HEX_FIELD(bool, fadingSound) = false;   // fading up
    HEX_FIELD(bool, endMusicPlaying) = false;

    void update() override;

    HEX_OP(void, musicFadeDown)();
    /// Only while fading down: restarts the background (or end) track and fades it up from where it is.
    HEX_OP(void, musicFadeUp)();
    HEX_OP(void, PlayEndMusic)();
    HEX_OP(void, musicFadeUpEnd)();

private:
    void restartWith(const hex::Asset<hex::AudioClip>& track);
};

}  // namespace game
