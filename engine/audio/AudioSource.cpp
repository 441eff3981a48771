/*
 * Turns a component's settings into voices held by the audio system. Starting a sound hands over a
 * set of VoiceParams and keeps the returned id: main_ for the own clip, shots_ for the overlapping
 * ones. At the end of a frame the system calls syncVoices(), which sends fresh settings and
 * forgets ids whose voices have ended, so a changed volume or a moved object is heard without a
 * restart. Disabling or destroying the component stops the voices it holds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/Transform.h"

namespace hex {

// looked_ is set even when no system is found, so lookup and registration happen once. It stays
// set after onDestroy(), so later calls return null instead of registering a dying object again.
AudioSystem* AudioSource::system() {
    if (!looked_) {
        looked_ = true;
        system_ = engine().system<AudioSystem>();
        if (system_) system_->addSource(this);
    }
    return system_;
}

void AudioSource::setVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

VoiceParams AudioSource::params(float scale) const {
    VoiceParams p;
    // Muting only zeroes the gain, so the voice keeps advancing through its clip. The product is
    // clamped because scale may exceed 1: volume 0.5 with scale 3 gives 1, with scale 0.5 gives
    // 0.25.
    p.gain = mute ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f);
    p.pitch = std::isfinite(pitch) ? pitch : 1.0f;
    p.spatialBlend = spatialBlend;
    p.minDistance = minDistance;
    p.maxDistance = maxDistance;
    p.position = transform().position();
    return p;
}

void AudioSource::play() {
    auto* s = system();
    if (!s) return;
    s->stopVoice(main_);
    // Cleared before the clip check, so play() without a clip just ends the own voice.
    main_ = 0;
    if (!clip) return;
    VoiceParams p = params(1);
    p.loop = loop;
    main_ = s->startVoice(clip.ptr, p);
}

void AudioSource::stop() {
    auto* s = system();
    if (!s) return;
    s->stopVoice(main_);
    main_ = 0;
    for (auto& shot : shots_) s->stopVoice(shot.id);
    shots_.clear();
}

void AudioSource::pause() {
    if (auto* s = system()) {
        s->pauseVoice(main_, true);
        for (auto& shot : shots_) s->pauseVoice(shot.id, true);
    }
}

void AudioSource::unPause() {
    if (auto* s = system()) {
        s->pauseVoice(main_, false);
        for (auto& shot : shots_) s->pauseVoice(shot.id, false);
    }
}

void AudioSource::playOneShot(const Asset<AudioClip>& c, float volumeScale) { playOneShot(c.ptr, volumeScale); }

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    auto* s = system();
    if (!s || !c || !isActiveAndEnabled()) return;
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    std::string name = c->name;
    // An id of 0 means no voice started, as for a clip without samples; such a shot is neither
    // tracked nor counted.
    if (auto id = s->startVoice(std::move(c), params(scale))) {
        shots_.push_back({id, scale, std::move(name)});
        ++oneShotsPlayed_;
    }
}

std::vector<std::string> AudioSource::oneShotsSounding() const {
    std::vector<std::string> out;
    // A voice that ended since the last syncVoices() is still listed here, so the system is asked
    // about each.
    for (const Shot& shot : shots_)
        if (system_ && system_->voicePlaying(shot.id)) out.push_back(shot.clip);
    return out;
}

bool AudioSource::isPlaying() const {
    return system_ && main_ && system_->voicePlaying(main_);
}

float AudioSource::time() const { return system_ ? system_->voiceTime(main_) : 0.0f; }

void AudioSource::setTime(float seconds) {
    if (auto* s = system()) s->setVoiceTime(main_, seconds);
}

void AudioSource::playClipAtPoint(Engine& engine, const Asset<AudioClip>& c, const Vector3& position, float volume) {
    playClipAtPoint(engine, c.ptr, position, volume);
}

void AudioSource::playClipAtPoint(Engine& engine, std::shared_ptr<const AudioClip> c, const Vector3& position,
                                  float volume) {
    if (!c) return;
    if (auto* s = engine.system<AudioSystem>()) s->playAtPoint(std::move(c), position, std::isfinite(volume) ? volume : 0);
}

void AudioSource::syncVoices() {
    if (!system_) return;
    if (main_) {
        VoiceParams p = params(1);
        p.loop = loop;
        if (!system_->updateVoice(main_, p)) main_ = 0;
    }
    std::erase_if(shots_, [this](const Shot& s) { return !system_->updateVoice(s.id, params(s.scale)); });
}

void AudioSource::onEnable() {
    system();
    // Runs on every enable, not only the first; onDisable() stopped the voice, so the clip starts
    // over.
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    // stop() may be the first call to look up the system and so register this source; removal must
    // follow it, or the system would keep a dangling pointer.
    stop();
    if (system_) system_->removeSource(this);
    system_ = nullptr;
}

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .property<float>("volume", [](const AudioSource& s) { return s.volume(); },
                         [](AudioSource& s, const float& v) { s.setVolume(v); }, true)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .property<bool>("playing", [](const AudioSource& s) { return s.isPlaying(); })
        .property<std::vector<std::string>>("oneShots", [](const AudioSource& s) { return s.oneShotsSounding(); })
        .property<int>("oneShotsPlayed", [](const AudioSource& s) { return s.oneShotsPlayed(); })
        .property<float>("time", [](const AudioSource& s) { return s.time(); },
                         [](AudioSource& s, const float& v) { s.setTime(v); })
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop)
        .op("pause", &AudioSource::pause)
        .op("unPause", &AudioSource::unPause);
}

HEX_REGISTER(AudioSource, Component)

}  // namespace hex
