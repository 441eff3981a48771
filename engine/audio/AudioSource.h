#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"

namespace hex {

/// Plays clips from its object's position. Its own clip is one voice (play/stop/pause); one-shots are
/// extra voices that overlap it and never cut it. Without an audio system nothing sounds and nothing
/// plays; without a device the voices still keep time.
///
/// Scene keys: clip (a clip name), volume (kept within 0..1), pitch, loop, playOnAwake (starts when the
/// object becomes active), mute, spatialBlend (0 = 2D, 1 = 3D), minDistance, maxDistance.
class AudioSource : public Component {
public:

    Asset<AudioClip> clip;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    float volume() const { return volume_; }
    void setVolume(float v);

    /// The own clip from its start (restarts it if playing).
    void play();
    /// Ends the own clip and every one-shot.
    void stop();
    void pause();
    void unPause();
    /// Plays `clip` once over whatever is playing, at volume × volumeScale.
    void playOneShot(const Asset<AudioClip>& c, float volumeScale = 1);
    void playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1);
    /// The own clip is playing (or paused mid-way); one-shots do not count.
    bool isPlaying() const;
    /// Names of the one-shots still sounding, oldest first.
    std::vector<std::string> oneShotsSounding() const;
    /// One-shots started on this source since it was made (scripted runs count footfalls with it).
    int oneShotsPlayed() const { return oneShotsPlayed_; }
    /// Seconds into the own clip.
    float time() const;
    void setTime(float seconds);

    /// Plays `clip` once at `position` through a voice of its own, 3D, at `volume`.
    static void playClipAtPoint(Engine& engine, const Asset<AudioClip>& c, const Vector3& position, float volume = 1);
    static void playClipAtPoint(Engine& engine, std::shared_ptr<const AudioClip> c, const Vector3& position,
                                float volume = 1);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<AudioSource>& t);

    // AudioSystem only.
    void syncVoices();

private:
    AudioSystem* system();
    VoiceParams params(float scale) const;

    AudioSystem* system_ = nullptr;
    bool looked_ = false;
    float volume_ = 1;
    AudioSystem::VoiceId main_ = 0;
    struct Shot {
        AudioSystem::VoiceId id;
        float scale;
        std::string clip;
    };
    std::vector<Shot> shots_;
    int oneShotsPlayed_ = 0;
};

}  // namespace hex
