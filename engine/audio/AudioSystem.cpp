#include "engine/audio/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace hex {

struct AudioSystem::Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    ALuint source = 0;
    double t = 0;        // seconds into the clip
    bool paused = false; // paused on its own (the global pause is kept apart)
    bool alStarted = false;
    bool temporary = false;
    // Declicking: a pause waits for its fade to be heard; a resumed or moved voice is silent until then.
    bool pauseDue = false;
    bool holdSilent = false;
    bool pendingSeek = false;  // move to `t` once the fade-out has been heard
    Stamp since;
    uint64_t startedAt = 0;  // rendered_ when its source started
};

struct AudioSystem::Backend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    bool floatOut = false;
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };
    std::unordered_map<uint64_t, Buffer> buffers;

    ~Backend() {
        if (context) {
            for (auto& [k, b] : buffers) alDeleteBuffers(1, &b.id);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

namespace {

std::unique_ptr<AudioSystem::Backend> makeContext(ALCdevice* device, const ALCint* attrs) {
    auto b = std::make_unique<AudioSystem::Backend>();
    b->device = device;
    b->context = alcCreateContext(device, attrs);
    if (!b->context || !alcMakeContextCurrent(b->context)) return nullptr;
    // Unity-like rolloff: gain = minDistance / distance, held once past maxDistance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return b;
}

std::unique_ptr<AudioSystem::Backend> openLoopback(int rate, std::string& why) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        why = "ALC_SOFT_loopback is missing";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported =
        reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto renderFn = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !renderFn) {
        why = "loopback functions not found";
        return nullptr;
    }
    ALCdevice* dev = open(nullptr);
    if (!dev) {
        why = "loopback device did not open";
        return nullptr;
    }
    // Float out so that silence stays exactly zero (no dither) and we choose the 16-bit rounding.
    const bool floatOut = supported(dev, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,     floatOut ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT,
                            ALC_FREQUENCY,            rate,
                            ALC_HRTF_SOFT,            ALC_FALSE,
                            0};
    auto b = makeContext(dev, attrs);
    if (!b) {
        alcCloseDevice(dev);
        why = "loopback context could not be made";
        return nullptr;
    }
    b->renderSamples = renderFn;
    b->floatOut = floatOut;
    return b;
}

/// Whether the machine has anything to play through. Asking OpenAL on a machine without any makes the
/// sound libraries under it print a page of errors, so look for a sound server or a card first.
bool soundOutputLikely() {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* forced : {"ALSOFT_DRIVERS", "PULSE_SERVER", "PIPEWIRE_REMOTE", "AUDIODEV"})
        if (const char* v = std::getenv(forced); v && *v) return true;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run)
        for (const char* sock : {"pulse/native", "pipewire-0"})
            if (fs::exists(fs::path(run) / sock, ec)) return true;
    if (fs::exists("/run/pulse/native", ec) || fs::exists("/var/run/pulse/native", ec)) return true;
    if (fs::exists("/dev/dsp", ec)) return true;
    for (const auto& e : fs::directory_iterator("/dev/snd", ec))
        if (e.path().filename().string().rfind("pcm", 0) == 0) return true;
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    while (std::getline(cards, line))
        if (line.find('[') != std::string::npos) return true;  // " 0 [PCH ]: HDA-Intel - ..."
    return false;
#else
    return true;
#endif
}

std::unique_ptr<AudioSystem::Backend> openSpeakers(std::string& why) {
    if (!soundOutputLikely()) {
        why = "no sound card or sound server";
        return nullptr;
    }
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev) {
        why = "no default sound device";
        return nullptr;
    }
    auto b = makeContext(dev, nullptr);
    if (!b) {
        alcCloseDevice(dev);
        why = "sound device gave no context";
    }
    return b;
}

inline int16_t pcm16(float x) { return int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); }

std::vector<int16_t> toPcm16(const std::vector<float>& s) {
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = pcm16(s[i]);
    return out;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    const auto& cfg = engine.config();
    std::string why;
    if (!cfg.audioWavPath.empty()) {
        al_ = openLoopback(rate_, why);
        if (al_) {
            device_ = Device::Loopback;
            if (!wav_.open(cfg.audioWavPath, rate_, 2))
                engine.log().error("audio: cannot write WAV file '" + cfg.audioWavPath + "'");
        } else {
            engine.log().warn("audio: cannot record to '" + cfg.audioWavPath + "' (" + why + ")");
        }
    } else if (cfg.mode == EngineConfig::Mode::Window && cfg.audioDevice) {
        al_ = openSpeakers(why);
        if (al_) device_ = Device::Speakers;
        else engine.log().info("audio: " + why + ", running without sound");
    }
}

AudioSystem::~AudioSystem() {
    // The engine destroys its objects (through their hooks, so every source and listener has left)
    // before its systems; only our own voices are left to free.
    if (al_) {
        for (auto& v : voices_)
            if (v->source) alDeleteSources(1, &v->source);
        for (auto& f : fading_) alDeleteSources(1, &f.source);
    }
    voices_.clear();
    al_.reset();
    wav_.close();
}

void AudioSystem::finishRecording() { wav_.close(); }

void AudioSystem::setListenerVolume(float v) {
    listenerVolume_ = std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
    if (al_) alListenerf(AL_GAIN, listenerVolume_);
}

void AudioSystem::setPaused(bool p) {
    if (p == paused_) return;
    paused_ = p;
    if (!al_) return;
    for (auto& v : voices_) {
        if (!v->source || v->paused) continue;
        if (p) fadeOutAndPause(*v);
        else resumeVoiceSource(*v);
    }
}

bool AudioSystem::heard(const Stamp& s) const {
    if (device_ == Device::Loopback) return rendered_ > s.rendered;
    // The device mixes on its own thread a few periods ahead; 60 ms covers its usual queue.
    return clock_ >= s.clock + 0.06;
}

void AudioSystem::fadeOutAndPause(Voice& v) {
    if (!v.source) return;
    if (!v.alStarted) return;
    if (v.holdSilent) {  // nothing of it has been heard since it resumed: pause at once
        alSourcePause(v.source);
        v.holdSilent = v.pendingSeek = false;  // resuming seeks to our clock anyway
        return;
    }
    v.pauseDue = true;
    v.since = now();
    alSourcef(v.source, AL_GAIN, 0.0f);
}

void AudioSystem::settleFades() {
    if (!al_) return;
    std::erase_if(fading_, [this](Fading& f) {
        if (!heard(f.since)) return false;
        alSourceStop(f.source);
        alDeleteSources(1, &f.source);
        return true;
    });
    for (auto& v : voices_) {
        if (!v->source) continue;
        if (v->pauseDue && heard(v->since)) {
            alSourcePause(v->source);
            v->pauseDue = false;
        }
        if (v->holdSilent && heard(v->since)) {
            if (v->pendingSeek) alSourcef(v->source, AL_SEC_OFFSET, float(v->t));
            // Its gain is at zero now; applyParams raises it, and the mixer fades that in.
            v->holdSilent = v->pendingSeek = false;
        }
    }
}

void AudioSystem::resumeVoiceSource(Voice& v) {
    if (!v.source) return;
    if (v.pauseDue) {  // still fading out: turn it back up from where the fade is
        v.pauseDue = false;
        return;
    }
    // Start silent from our own clock, then fade in once that has been heard.
    alSourcef(v.source, AL_GAIN, 0.0f);
    alSourcef(v.source, AL_SEC_OFFSET, float(v.t));
    alSourcePlay(v.source);
    v.alStarted = true;
    v.holdSilent = v.t > 0;
    v.since = now();
}

AudioSystem::Voice* AudioSystem::voice(VoiceId id) const {
    if (id == 0) return nullptr;
    for (auto& v : voices_)
        if (v->id == id) return v.get();
    return nullptr;
}

size_t AudioSystem::liveVoices() const { return voices_.size(); }

unsigned AudioSystem::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto& b = al_->buffers[clip->id()];
    if (b.id && !b.clip.expired()) return b.id;
    if (!b.id) alGenBuffers(1, &b.id);
    b.clip = clip;
    const auto pcm = toPcm16(clip->samples);
    alBufferData(b.id, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), clip->sampleRate);
    return b.id;
}

AudioSystem::VoiceId AudioSystem::startVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& p) {
    if (!clip || clip->samples.empty()) return 0;
    auto v = std::make_unique<Voice>();
    v->id = nextId_++;
    v->clip = std::move(clip);
    v->params = p;
    if (al_) {
        alGetError();
        alGenSources(1, &v->source);
        if (alGetError() != AL_NO_ERROR) {
            v->source = 0;
            if (!warnedNoSource_) engine_.log().warn("audio: out of voices; further sounds are silent");
            warnedNoSource_ = true;
        } else {
            alSourcei(v->source, AL_BUFFER, ALint(bufferFor(v->clip)));
            alSourcei(v->source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(v->source, AL_ROLLOFF_FACTOR, 1.0f);
        }
    }
    captureListener();
    applyParams(*v);
    if (v->source && !paused_) {
        alSourcePlay(v->source);
        v->alStarted = true;
        v->startedAt = rendered_;
    }
    voices_.push_back(std::move(v));
    return voices_.back()->id;
}

void AudioSystem::applyParams(Voice& v) {
    if (!v.source) return;
    const VoiceParams& p = v.params;
    const bool silent = v.pauseDue || v.holdSilent || v.paused || paused_;
    alSourcef(v.source, AL_GAIN, silent ? 0.0f : std::clamp(p.gain, 0.0f, 1.0f));
    alSourcef(v.source, AL_PITCH, std::clamp(p.pitch, 0.01f, 10.0f));
    alSourcei(v.source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    const float minD = std::max(p.minDistance, 0.0f);
    alSourcef(v.source, AL_REFERENCE_DISTANCE, minD);
    alSourcef(v.source, AL_MAX_DISTANCE, std::max(p.maxDistance, minD));
    // Every voice is listener-relative: we place it in the listener's frame ourselves. A partial blend
    // pulls the voice toward the head, which softens both panning distance and rolloff.
    const float blend = std::clamp(p.spatialBlend, 0.0f, 1.0f);
    Vector3 rel = listenerRotInv_ * (p.position - listenerPos_) * blend;
    if (!std::isfinite(rel.x) || !std::isfinite(rel.y) || !std::isfinite(rel.z)) rel = Vector3(0, 0, 0);
    // Our world is left-handed with z forward; OpenAL's listener looks down -z.
    alSource3f(v.source, AL_POSITION, rel.x, rel.y, -rel.z);
}

bool AudioSystem::updateVoice(VoiceId id, const VoiceParams& p) {
    auto* v = voice(id);
    if (!v) return false;
    v->params = p;
    return true;
}

void AudioSystem::releaseVoice(Voice& v) {
    if (v.source && al_) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING && !v.holdSilent) {
            // Cut mid-sound, it would click: fade it out over the next mixed frame, then let it go.
            alSourcef(v.source, AL_GAIN, 0.0f);
            fading_.push_back({v.source, now()});
        } else {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
    }
    v.source = 0;
}

void AudioSystem::stopVoice(VoiceId id) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i]->id == id) {
            releaseVoice(*voices_[i]);
            voices_.erase(voices_.begin() + long(i));
            return;
        }
}

void AudioSystem::pauseVoice(VoiceId id, bool pause) {
    auto* v = voice(id);
    if (!v || v->paused == pause) return;
    v->paused = pause;
    if (!v->source || paused_) return;
    if (pause) fadeOutAndPause(*v);
    else resumeVoiceSource(*v);
}

bool AudioSystem::voicePlaying(VoiceId id) const { return voice(id) != nullptr; }

float AudioSystem::voiceTime(VoiceId id) const {
    auto* v = voice(id);
    return v ? float(v->t) : 0.0f;
}

void AudioSystem::setVoiceTime(VoiceId id, float seconds) {
    auto* v = voice(id);
    if (!v || !std::isfinite(seconds)) return;
    v->t = std::clamp(double(seconds), 0.0, double(v->clip->length()));
    if (!v->source) return;
    // A jump in a clip already heard would click: go silent, and jump once the fade-out has been mixed.
    // (A voice not heard yet just starts there: the mixer fades a new voice in.)
    if (v->alStarted && !v->paused && !paused_ && rendered_ > v->startedAt) {
        v->holdSilent = v->pendingSeek = true;
        v->since = now();
        alSourcef(v->source, AL_GAIN, 0.0f);
        return;
    }
    alSourcef(v->source, AL_SEC_OFFSET, float(v->t));
}

void AudioSystem::playAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position, float volume) {
    VoiceParams p;
    p.gain = std::clamp(volume, 0.0f, 1.0f);
    p.spatialBlend = 1;
    p.position = position;
    const VoiceId id = startVoice(std::move(clip), p);
    if (auto* v = voice(id)) v->temporary = true;
}

std::vector<AudioSystem::PointSound> AudioSystem::pointSounds() const {
    std::vector<PointSound> out;
    for (const auto& v : voices_)
        if (v->temporary) out.push_back({v->clip ? v->clip->name : std::string(), v->params.position});
    return out;
}

std::vector<AudioSystem::HeardVoice> AudioSystem::heardVoices() const {
    std::vector<HeardVoice> out;
    if (paused_) return out;
    for (const auto& v : voices_) {
        if (v->paused || !v->clip) continue;
        const VoiceParams& p = v->params;
        HeardVoice h;
        h.clip = v->clip->name;
        const float blend = std::clamp(p.spatialBlend, 0.0f, 1.0f);
        h.positional = blend > 0.5f;
        h.direction = listenerRotInv_ * (p.position - listenerPos_);
        if (!std::isfinite(h.direction.x) || !std::isfinite(h.direction.y) || !std::isfinite(h.direction.z))
            h.direction = Vector3(0);
        // The device's model: inverse distance, clamped between the two distances.
        const float ref = std::max(p.minDistance, 0.0f);
        const float d = glm::length(h.direction * blend);
        const float falloff = ref > 0 ? ref / std::clamp(d, ref, std::max(p.maxDistance, ref)) : 1.0f;
        h.gain = std::clamp(p.gain, 0.0f, 1.0f) * falloff * listenerVolume_;
        out.push_back(std::move(h));
    }
    return out;
}

void AudioSystem::addSource(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioSystem::removeSource(AudioSource* s) { std::erase(sources_, s); }
void AudioSystem::addListener(AudioListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}
void AudioSystem::removeListener(AudioListener* l) { std::erase(listeners_, l); }

void AudioSystem::listenerPose(Vector3& pos, Quaternion& rot) const {
    pos = Vector3(0, 0, 0);
    rot = Quaternion::identity();
    for (auto* l : listeners_)
        if (l->isActiveAndEnabled()) {
            pos = l->transform().position();
            rot = l->transform().rotation();
            return;
        }
}

void AudioSystem::captureListener() {
    Vector3 lp;
    Quaternion lr;
    listenerPose(lp, lr);
    listenerPos_ = lp;
    listenerRotInv_ = lr.inverse();
}

void AudioSystem::render(size_t frames) {
    if (frames == 0) return;
    if (al_ && al_->renderSamples) {
        if (al_->floatOut) {
            mixF_.resize(frames * 2);
            al_->renderSamples(al_->device, mixF_.data(), ALCsizei(frames));
            mixS_.resize(frames * 2);
            for (size_t i = 0; i < mixF_.size(); ++i)
                mixS_[i] = pcm16(mixF_[i]);
        } else {
            mixS_.resize(frames * 2);
            al_->renderSamples(al_->device, mixS_.data(), ALCsizei(frames));
        }
        wav_.write(mixS_.data(), frames);
    }
    rendered_ += frames;
}

void AudioSystem::endFrame() {
    const float dt = engine_.time().unscaledDeltaTime;
    // Where everything is this frame.
    captureListener();
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->syncVoices();
    for (auto& v : voices_) applyParams(*v);

    // Exactly this frame's share of samples, carried so that frames of odd length add up.
    clock_ += dt;
    const auto due = uint64_t(std::floor(clock_ * rate_ + 1e-6));
    if (due > rendered_) render(size_t(due - rendered_));

    if (paused_) {
        settleFades();
        return;
    }
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = *voices_[i];
        bool ended = false;
        if (!v.paused) {
            v.t += double(dt) * std::clamp(v.params.pitch, 0.0f, 10.0f);
            const double len = v.clip->length();
            if (v.t >= len) {
                if (v.params.loop && len > 0) v.t = std::fmod(v.t, len);
                else ended = true;
            }
        }
        if (ended) {
            releaseVoice(v);
            voices_.erase(voices_.begin() + long(i));
        } else {
            ++i;
        }
    }
    settleFades();
}

void AudioSystem::sceneLoaded(int) {
    // Temporary voices belonged to the scene that was left.
    for (size_t i = 0; i < voices_.size();) {
        if (voices_[i]->temporary) {
            releaseVoice(*voices_[i]);
            voices_.erase(voices_.begin() + long(i));
        } else {
            ++i;
        }
    }
    if (al_)
        for (auto it = al_->buffers.begin(); it != al_->buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.id);
                it = al_->buffers.erase(it);
            } else {
                ++it;
            }
        }
}

HEX_REGISTER_SYSTEM(AudioSystem)

}  // namespace hex
