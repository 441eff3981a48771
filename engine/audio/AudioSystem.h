#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/WavWriter.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace hex {

class Engine;
class AudioSource;
class AudioListener;
struct AudioClip;

/// How one voice sounds this frame; AudioSource fills it from its fields and its object's position.
struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;  // 0 = straight to both ears, 1 = placed in the world
    float minDistance = 1;
    float maxDistance = 500;
    Vector3 position{0, 0, 0};
};

/// Mixes every playing voice through OpenAL Soft. Three ways to run:
///  - a loopback device when the run records to a WAV: exactly one frame's worth of samples is rendered
///    per engine frame, so headless runs write the same file every time;
///  - the machine's default device in a window when the config asks for one;
///  - no device at all: voices keep only their clocks, so is-playing still ends when the clip would.
/// Voice clocks run on the frame's unscaled time: sound goes on at time scale 0 unless paused here.
/// A voice that stops or pauses mid-sound is faded to silence over one mixed frame first, and one that
/// resumes or jumps mid-clip is held silent for a frame and then faded in, so that none of them clicks.
class AudioSystem : public EngineSystem {
public:
    using VoiceId = uint64_t;  // 0 = none

    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    const char* name() const override { return "Audio"; }
    int order() const override { return 900; }  // after everything that moves objects
    void endFrame() override;
    void sceneLoaded(int buildIndex) override;

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v);
    /// Pauses every voice where it is; resuming carries on from there.
    bool paused() const { return paused_; }
    void setPaused(bool p);

    enum class Device { None, Speakers, Loopback };
    Device device() const { return device_; }
    bool recording() const { return wav_.isOpen(); }
    uint64_t framesRendered() const { return rendered_; }

    // Voices: what sources and temporary players ask for. Ids of ended voices read as not playing.
    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& p);
    bool updateVoice(VoiceId id, const VoiceParams& p);  // false when the voice has ended
    void stopVoice(VoiceId id);
    void pauseVoice(VoiceId id, bool pause);
    bool voicePlaying(VoiceId id) const;  // started and not ended (a paused voice still counts)
    float voiceTime(VoiceId id) const;    // seconds into its clip
    void setVoiceTime(VoiceId id, float seconds);
    size_t liveVoices() const;

    /// A voice that belongs to nobody and ends with its clip (playClipAtPoint).
    void playAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position, float volume);
    struct PointSound {
        std::string clip;
        Vector3 position;
    };
    /// The voices of playAtPoint still sounding, oldest first.
    std::vector<PointSound> pointSounds() const;

    /// A voice as the listener hears it now, for captions.
    struct HeardVoice {
        std::string clip;
        bool positional = false;  // placed in the world (more than half spatial)
        Vector3 direction{0};     // where from, in the listener's frame: x right, y up, z ahead
        float gain = 0;           // reaching the ear: its volume, the distance and the listener's volume
    };
    /// Every voice sounding and not paused, oldest first.
    std::vector<HeardVoice> heardVoices() const;

    void addSource(AudioSource* s);
    void removeSource(AudioSource* s);
    void addListener(AudioListener* l);
    void removeListener(AudioListener* l);

    /// Closes the WAV now (also done on destruction).
    void finishRecording();

    struct Backend;  // the OpenAL device and context, kept out of this header

private:
    struct Voice;
    Voice* voice(VoiceId id) const;
    void applyParams(Voice& v);
    void releaseVoice(Voice& v);
    void resumeVoiceSource(Voice& v);
    unsigned bufferFor(const std::shared_ptr<const AudioClip>& clip);
    void listenerPose(Vector3& pos, Quaternion& rot) const;
    void captureListener();  // listenerPos_ and listenerRotInv_ from the active listener
    void render(size_t frames);
    /// A change asked for now has been heard: one frame mixed since (recording), or long enough for the
    /// device's own mixer to have passed it.
    struct Stamp {
        uint64_t rendered = 0;
        double clock = 0;
    };
    Stamp now() const { return {rendered_, clock_}; }
    bool heard(const Stamp& s) const;
    void fadeOutAndPause(Voice& v);
    void settleFades();

    Engine& engine_;
    std::unique_ptr<Backend> al_;
    Device device_ = Device::None;
    WavWriter wav_;
    int rate_ = 44100;
    float listenerVolume_ = 1;
    bool paused_ = false;
    std::vector<std::unique_ptr<Voice>> voices_;
    VoiceId nextId_ = 1;
    struct Fading {
        unsigned source;
        Stamp since;
    };
    std::vector<Fading> fading_;  // released voices still fading to silence; deleted once heard
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    double clock_ = 0;  // unscaled seconds mixed so far
    uint64_t rendered_ = 0;
    std::vector<float> mixF_;
    std::vector<int16_t> mixS_;
    bool warnedNoSource_ = false;
    // Listener pose of the frame being mixed.
    Vector3 listenerPos_{0, 0, 0};
    Quaternion listenerRotInv_;
};

}  // namespace hex
