// Sources, one-shots, the listener's volume and pause, and the mix written to a WAV file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

using namespace hex;

namespace {

constexpr float kFrame = 1.0f / 60;  // 735 samples at 44.1 kHz
// Counted per channel: 44,100 / 60 = 735, so a stereo frame holds 1,470 values.
constexpr size_t kFrameSamples = 735;

/// A steady tone: easy to measure, and its level says exactly what the mixer did to it.
std::shared_ptr<AudioClip> tone(float seconds, float hz = 440, float amp = 0.5f) {
    // The length is cut down to whole samples, and no fade is applied at either end. A sine of
    // amplitude 0.5 has an RMS of about 0.35, which is the figure to hold the level checks further
    // down against.
    std::vector<float> s(size_t(seconds * AudioClip::kDefaultRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amp * std::sin(6.2831853f * hz * float(i) / AudioClip::kDefaultRate);
    return std::make_shared<AudioClip>("tone", std::move(s));
}

// The engine takes its configuration at construction, so the fixture needs a finished value that
// it can pass from its initialiser list.
EngineConfig configWith(const std::string& wav) {
    EngineConfig c;
    c.audioWavPath = wav;
    return c;
}

// Gives each test an engine with an audio system and a loaded scene that holds one listener. Tests
// add sources with source() and move time on with frames(); no real clock is involved, so
// positions can be predicted from the number of frames.
class AudioFixture : public ::testing::Test {
protected:
    explicit AudioFixture(const std::string& wav = "") : engine(configWith(wav)) {
        // The system is added before the scene is loaded, so it is already there when the listener
        // and the sources are created.
        engine.addSystem(std::make_unique<AudioSystem>(engine));
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
        auto& ears = engine.scenes().current().createObject("Ears");
        ears.addComponent<AudioListener>();
    }
    AudioSystem& audio() { return *engine.system<AudioSystem>(); }
    AudioSource& source(const char* name, std::shared_ptr<AudioClip> clip, Vector3 at = {0, 0, 0}) {
        auto& o = engine.scenes().current().createObject(name);
        o.transform().setPosition(at);
        o.setActive(false);  // fill the fields before play-on-awake looks at them
        auto* s = o.addComponent<AudioSource>();
        // The name has to be read before the next line moves the pointer away, because clip is
        // null after that. The caller must pass a real clip.
        s->clip.name = clip->name;
        s->clip.ptr = std::move(clip);
        // Activation must not start the sound by itself: the tests call play() when they want it
        // and count frames from there.
        s->playOnAwake = false;
        o.setActive(true);
        return *s;
    }
    // Each step is 1/60 s of unscaled time, so 30 steps make half a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    Engine engine;
};

// ---- without a device: clocks only -----------------------------------------------------------

TEST_F(AudioFixture, RunsWithoutADeviceInHeadlessMode) {
    EXPECT_EQ(audio().device(), AudioSystem::Device::None);
    EXPECT_FALSE(audio().recording());
}

// One row of the end-of-clip test: time scale and looping are varied independently, and the label
// is printed when a check fails.
struct EndCase {
    const char* what;
    float timeScale;
    bool loop;
};
class ClipEnd : public AudioFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEnd, NonLoopingClipStopsAtItsEndByUnscaledTime) {
    const auto& c = GetParam();
    engine.time().timeScale = c.timeScale;
    auto& s = source("S", tone(0.5f));  // 30 frames
    s.loop = c.loop;
    s.play();
    // 29 frames are 0.483 s, just short of the 0.5 s clip. The two further frames below reach
    // 0.517 s; stopping at exactly 30 would leave the outcome to float rounding.
    frames(29);
    EXPECT_TRUE(s.isPlaying()) << c.what;
    EXPECT_NEAR(s.time(), 29 * kFrame, 1e-3) << c.what;
    frames(2);
    EXPECT_EQ(s.isPlaying(), c.loop) << c.what;
    if (c.loop) {
        // 31 frames less one clip length leave about 0.017 s, so the time past the end is carried
        // into the next round and not dropped.
        EXPECT_NEAR(s.time(), 31 * kFrame - 0.5f, 1e-3) << "wraps around";
    }
}
INSTANTIATE_TEST_SUITE_P(Audio, ClipEnd,
                         ::testing::Values(EndCase{"time scale 1", 1, false}, EndCase{"time scale 0", 0, false},
                                           EndCase{"looping", 1, true}, EndCase{"looping at time scale 0", 0, true}));

TEST_F(AudioFixture, PitchSpeedsTheClipUp) {
    auto& s = source("S", tone(0.5f));
    s.pitch = 2;
    s.play();
    // 16 frames are 0.267 s, which at pitch 2 covers 0.533 s of a 0.5 s clip.
    frames(16);
    EXPECT_FALSE(s.isPlaying()) << "0.5 s at double speed is over after 0.25 s";
}

TEST_F(AudioFixture, OneShotOverlapsAndDoesNotCutTheOwnClip) {
    auto& s = source("S", tone(2.0f));
    s.play();
    frames(10);
    const float before = s.time();
    s.playOneShot(tone(0.25f, 880));
    s.playOneShot(tone(0.25f, 660));
    EXPECT_EQ(audio().liveVoices(), 3u) << "both one-shots sound next to the clip";
    frames(1);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), before + kFrame, 1e-3) << "the own clip was not restarted";
    // Together with the frame above this makes 0.35 s since the one-shots began, beyond their 0.25
    // s but well within the 2 s clip.
    frames(20);
    EXPECT_EQ(audio().liveVoices(), 1u) << "one-shots end with their clips";
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioFixture, OneShotsDoNotCountAsPlayingAndStopEndsThem) {
    auto& s = source("S", tone(2.0f));
    s.playOneShot(tone(1.0f));
    // isPlaying() speaks for the source's own clip only, yet stop() below also ends the one-shots.
    EXPECT_FALSE(s.isPlaying());
    s.stop();
    EXPECT_EQ(audio().liveVoices(), 0u);
}

TEST_F(AudioFixture, OneShotsAreReadableByNameUntilTheyEndAndCounted) {
    // tone() gives all its clips the same name, so the list test has to rename them to tell them
    // apart.
    auto named = [](const char* name, float seconds) {
        auto c = tone(seconds);
        c->name = name;
        return c;
    };
    auto& s = source("S", tone(2.0f));
    const FieldInfo* sounding = s.type().field("oneShots");
    const FieldInfo* played = s.type().field("oneShotsPlayed");
    ASSERT_NE(sounding, nullptr);
    ASSERT_NE(played, nullptr);
    // The list is read-only through reflection: the field has a getter but no setter.
    EXPECT_FALSE(sounding->set);
    s.playOneShot(named("short", 0.1f));
    s.playOneShot(named("long", 0.5f));
    EXPECT_EQ(sounding->get(s), nlohmann::json({"short", "long"}));
    // 10 frames are 0.167 s, past the end of the 0.1 s clip and well inside the 0.5 s one.
    frames(10);
    EXPECT_EQ(sounding->get(s), nlohmann::json({"long"})) << "an ended one-shot leaves the list";
    s.stop();
    EXPECT_EQ(sounding->get(s), nlohmann::json::array());
    EXPECT_EQ(played->get(s), 2) << "the count is of one-shots started, ended or not";
}

TEST_F(AudioFixture, PauseHoldsTheClipAndUnPauseCarriesOn) {
    auto& s = source("S", tone(1.0f));
    s.play();
    frames(10);
    s.pause();
    // 100 frames are 1.67 s, longer than the whole clip, so a clock that ran on during the pause
    // would have ended it. The same length serves the global pause test below.
    frames(100);
    EXPECT_TRUE(s.isPlaying()) << "paused mid-way still counts as playing";
    EXPECT_NEAR(s.time(), 10 * kFrame, 1e-3);
    s.unPause();
    frames(5);
    EXPECT_NEAR(s.time(), 15 * kFrame, 1e-3);
}

TEST_F(AudioFixture, GlobalPauseFreezesEverySourceUntilResumed) {
    auto& a = source("A", tone(1.0f));
    auto& b = source("B", tone(1.0f));
    a.play();
    frames(5);
    audio().setPaused(true);
    b.play();  // started while paused: waits too
    frames(100);
    EXPECT_NEAR(a.time(), 5 * kFrame, 1e-3);
    EXPECT_NEAR(b.time(), 0, 1e-6);
    audio().setPaused(false);
    frames(5);
    EXPECT_NEAR(a.time(), 10 * kFrame, 1e-3);
    EXPECT_NEAR(b.time(), 5 * kFrame, 1e-3);
}

TEST_F(AudioFixture, PlayRestartsFromTheStart) {
    auto& s = source("S", tone(1.0f));
    s.play();
    frames(20);
    // A second play() replaces the source's voice and does not add one, which is why the live
    // count stays at 1.
    s.play();
    EXPECT_NEAR(s.time(), 0, 1e-6);
    EXPECT_EQ(audio().liveVoices(), 1u);
}

struct VolumeCase {
    float in, out;
};
class VolumeClamp : public AudioFixture, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeClamp, VolumeStaysWithinZeroAndOneByCodeAndByReflection) {
    auto& s = source("S", tone(0.1f));
    s.setVolume(GetParam().in);
    EXPECT_FLOAT_EQ(s.volume(), GetParam().out);
    // Setting a different value first makes sure that the second check sees what setFloat wrote
    // and not what setVolume left behind.
    s.setVolume(0.5f);
    const FieldInfo* f = s.type().field("volume");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->setFloat);
    f->setFloat(s, GetParam().in);  // the path clip tracks and fades take
    EXPECT_FLOAT_EQ(s.volume(), GetParam().out);
    EXPECT_TRUE(f->stored) << "a template's volume must survive copying";
}
// The last case matters because NaN compares false with everything, so a plain pair of limit
// comparisons can let it through. It has to end as silence.
INSTANTIATE_TEST_SUITE_P(Audio, VolumeClamp,
                         ::testing::Values(VolumeCase{0.3f, 0.3f}, VolumeCase{1.7f, 1.0f}, VolumeCase{-0.2f, 0.0f},
                                           VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}));

TEST_F(AudioFixture, ListenerVolumeIsClamped) {
    audio().setListenerVolume(3);
    EXPECT_FLOAT_EQ(audio().listenerVolume(), 1);
    audio().setListenerVolume(-1);
    EXPECT_FLOAT_EQ(audio().listenerVolume(), 0);
}

TEST_F(AudioFixture, PlayingIsAReadOnlyProperty) {
    auto& s = source("S", tone(1.0f));
    const FieldInfo* f = s.type().field("playing");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->set);
    EXPECT_EQ(f->get(s), false);
    s.play();
    EXPECT_EQ(f->get(s), true);
}

TEST_F(AudioFixture, PlayOnAwakeStartsWhenActivatedAndDeactivationStops) {
    auto& o = engine.scenes().current().createObject("Music");
    o.setActive(false);
    auto* s = o.addComponent<AudioSource>();
    auto clip = tone(1.0f);
    s->clip.ptr = clip;
    s->loop = true;
    // playOnAwake is left at its default here, unlike in source(), so activation alone must start
    // the clip. The clip is set while the object is inactive because it has to be in place by this
    // line.
    o.setActive(true);
    EXPECT_TRUE(s->isPlaying());
    o.setActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().liveVoices(), 0u);
}

TEST_F(AudioFixture, ClipAtPointLivesForItsClipOnly) {
    // There is no source to ask for its state here, so the live voice count is the only evidence.
    // 16 frames are 0.267 s against a clip of 0.25 s.
    AudioSource::playClipAtPoint(engine, tone(0.25f), {3, 0, 0}, 0.8f);
    EXPECT_EQ(audio().liveVoices(), 1u);
    frames(16);
    EXPECT_EQ(audio().liveVoices(), 0u);
}

TEST_F(AudioFixture, EmptyClipsPlayNothing) {
    auto& o = engine.scenes().current().createObject("Bare");
    // All three ways to start a sound are tried without a clip: a source that never got one, a
    // null one-shot and a null clip at a point.
    auto* s = o.addComponent<AudioSource>();
    s->play();
    s->playOneShot(std::shared_ptr<AudioClip>());
    AudioSource::playClipAtPoint(engine, std::shared_ptr<AudioClip>(), {0, 0, 0});
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().liveVoices(), 0u);
}

TEST_F(AudioFixture, DestroyingASourceEndsItsVoices) {
    auto& s = source("S", tone(1.0f));
    s.play();
    s.playOneShot(tone(1.0f));
    engine.scenes().current().destroy(s.object());
    frames(1);
    EXPECT_EQ(audio().liveVoices(), 0u);
}

// A window asks for the machine's sound device. Whether there is one or not, sources behave the same,
// and a machine without one gets one line saying so, not a page of errors from the libraries below.
TEST(AudioInAWindow, SourcesKeepTheirStateWithOrWithoutADevice) {
    EngineConfig cfg;
    cfg.mode = EngineConfig::Mode::Window;
    cfg.audioDevice = true;
    Engine engine(cfg);
    engine.log().setEcho(false);
    // What the sound libraries print while the device is looked for.
    const std::string errPath = (std::filesystem::temp_directory_path() /
                                 ("hexhouse_audio_stderr_" + std::to_string(::getpid()) + ".txt")).string();
    // Text already waiting in the stderr buffer must go out before the descriptor is swapped, or
    // it would land in the capture file and be taken for library output.
    std::fflush(stderr);
    // The swap is made on descriptor 2 itself, because C libraries write there directly and
    // redirecting a C++ stream would miss them. The duplicate keeps the real stderr so that it can
    // be put back.
    const int saved = ::dup(2);
    const int capture = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, 2);
    engine.addSystem(std::make_unique<AudioSystem>(engine));
    // Flushed again before the restore, so that text buffered during the device search reaches the
    // capture file and not the real stderr.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(capture);
    std::ifstream errIn(errPath);
    const std::string printed((std::istreambuf_iterator<char>(errIn)), {});
    // The file is removed before the first check, so a failing check leaves nothing behind.
    std::remove(errPath.c_str());
    auto& audio = *engine.system<AudioSystem>();
    EXPECT_NE(audio.device(), AudioSystem::Device::Loopback);
    // The output is judged only when no device was found; with a real device the libraries may
    // print what they like.
    if (audio.device() == AudioSystem::Device::None) {
        EXPECT_EQ(printed, "") << "without a device, nothing on stderr";
    }
    EXPECT_EQ(engine.log().problems(), 0) << "no device is not a problem";

    engine.scenes().setLoader([](Scene&) { return true; });
    engine.scenes().loadNow("Menu");
    auto& o = engine.scenes().current().createObject("S");
    o.addComponent<AudioListener>();
    auto* s = o.addComponent<AudioSource>();
    s->clip.ptr = tone(0.5f);
    s->play();
    // 15 frames are half of the 0.5 s clip. The 30 paused frames that follow would finish it if
    // its clock ran on, and the last 16 bring the played time to 31 frames, just past the end.
    for (int i = 0; i < 15; ++i) engine.frame(kFrame);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 15 * kFrame, 1e-3);
    s->pause();
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);
    EXPECT_TRUE(s->isPlaying()) << "paused mid-way still counts";
    EXPECT_NEAR(s->time(), 15 * kFrame, 1e-3);
    s->unPause();
    for (int i = 0; i < 16; ++i) engine.frame(kFrame);
    EXPECT_FALSE(s->isPlaying()) << "ends with its clip";
    EXPECT_EQ(engine.log().problems(), 0);
}

TEST(AudioWithoutSystem, SourcesDoNothingAndNeverCrash) {
    // No AudioSystem is added to this engine, so each call below has to cope with finding none.
    Engine engine;
    engine.scenes().setLoader([](Scene&) { return true; });
    engine.scenes().loadNow("Menu");
    auto& o = engine.scenes().current().createObject("S");
    auto* s = o.addComponent<AudioSource>();
    s->clip.ptr = tone(0.5f);
    s->play();
    s->playOneShot(tone(0.5f));
    AudioSource::playClipAtPoint(engine, tone(0.5f), {0, 0, 0});
    engine.frame(kFrame);
    EXPECT_FALSE(s->isPlaying());
}

// ---- recording the mix -----------------------------------------------------------------------

struct Wav {
    int channels = 0, rate = 0;
    // These two sizes are what the header claims, while fileSize is what was really read, so tests
    // can hold one against the other.
    uint32_t riffSize = 0, dataSize = 0;
    size_t fileSize = 0;
    std::vector<int16_t> samples;  // interleaved
    // Level of one channel over the frames from fromFrame up to but not including toFrame, with
    // 1.0 as full scale. A range that runs past the end is cut short, and an empty one gives 0, so
    // a "greater than" check fails on a missing recording and does not divide by zero.
    double rms(size_t fromFrame, size_t toFrame, int channel) const {
        double sum = 0;
        size_t n = 0;
        for (size_t f = fromFrame; f < toFrame && f * channels + channel < samples.size(); ++f, ++n) {
            const double v = samples[f * channels + channel] / 32768.0;
            sum += v * v;
        }
        return n ? std::sqrt(sum / double(n)) : 0;
    }
    // Takes frame numbers like rms() but looks at all channels together. Samples are widened to
    // int first, because the absolute value of -32768 does not fit in 16 bits.
    int peak(size_t fromFrame, size_t toFrame) const {
        int p = 0;
        for (size_t i = fromFrame * channels; i < toFrame * channels && i < samples.size(); ++i)
            p = std::max(p, std::abs(int(samples[i])));
        return p;
    }
};

// Reads fields at the fixed places of a plain 44-byte WAV header and takes everything after it as
// 16-bit samples; it does not search for chunks. A file shorter than the header returns with only
// fileSize set, so its zero channels and rate fail the checks.
Wav readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    w.fileSize = bytes.size();
    if (bytes.size() < 44) return w;
    // WAV numbers are little-endian, so they are put together byte by byte and the result does not
    // depend on the machine.
    auto u32 = [&](size_t at) { return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24; };
    auto u16 = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
    w.riffSize = u32(4);
    w.channels = u16(22);
    w.rate = int(u32(24));
    w.dataSize = u32(40);
    // The i + 1 test drops a lone last byte, which can occur when the file is read while recording
    // is still going on.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) w.samples.push_back(int16_t(u16(i)));
    return w;
}

class RecordedAudio : public AudioFixture {
protected:
    // The process id keeps test processes running at the same time from writing to one file. The
    // slash in parameterised names has to go, or it would be taken for a directory.
    static std::string tempWav() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();  // "Case/param" for parameterised tests
        std::replace(name.begin(), name.end(), '/', '_');
        return (std::filesystem::temp_directory_path() /
                ("hexhouse_" + name + "_" + std::to_string(::getpid()) + ".wav"))
            .string();
    }
    // The name depends only on the test, so the base and this member agree on it.
    RecordedAudio() : AudioFixture(tempWav()) {}
    ~RecordedAudio() override { std::remove(path_.c_str()); }
    void SetUp() override {
        // Skipping in SetUp() keeps the test body from running at all, so the tests below can
        // count on a recording being under way.
        if (audio().device() != AudioSystem::Device::Loopback) GTEST_SKIP() << "OpenAL Soft has no loopback device here";
    }
    // Recording has to be closed before the file is read, so call this after the last frames().
    // Tests that want the file in its unfinished state use readWav() directly.
    Wav finish() {
        audio().finishRecording();
        return readWav(path_);
    }
    std::string path_ = tempWav();
};

TEST_F(RecordedAudio, WritesExactlyOneFramesWorthOfSamplesPerFrame) {
    frames(60);
    audio().finishRecording();
    frames(3);  // after closing nothing more is written, and nothing breaks
    const Wav w = readWav(path_);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 44100);
    // 60 * 735 * 2 is 88,200 values or 176,400 bytes. The RIFF size leaves out its own first 8
    // bytes, so it is the data plus 44 - 8 = 36.
    EXPECT_EQ(w.samples.size(), 60 * kFrameSamples * 2);
    EXPECT_EQ(w.dataSize, w.samples.size() * 2);
    EXPECT_EQ(w.riffSize, w.dataSize + 36);
}

TEST_F(RecordedAudio, HeaderStaysValidWhileTheRunIsStillGoing) {
    frames(150);  // 2.5 s; sizes were last written at 2 s
    const Wav w = readWav(path_);
    // Two seconds of stereo 16-bit sound are 2 * 44,100 * 4 = 352,800 bytes. The header may lag
    // behind the file but must never claim more than the file holds, which the next line checks.
    EXPECT_GE(w.dataSize, 2u * 44100 * 4);
    EXPECT_LE(w.dataSize + 44, w.fileSize);
    EXPECT_EQ(w.riffSize, w.dataSize + 36);
}

TEST_F(RecordedAudio, PausedListenerWritesSilenceAndThenResumes) {
    auto& s = source("S", tone(5.0f));
    s.play();
    frames(30);
    audio().setPaused(true);
    frames(30);
    audio().setPaused(false);
    frames(30);
    const Wav w = finish();
    const size_t F = kFrameSamples;
    EXPECT_GT(w.rms(2 * F, 30 * F, 0), 0.1);
    // The pause begins after frame 30, and the check starts one frame later to leave room for the
    // fade-out. From there on the samples must be exactly zero, not just quiet.
    EXPECT_EQ(w.peak(31 * F, 60 * F), 0) << "nothing at all while paused";
    EXPECT_GT(w.rms(62 * F, 90 * F, 0), 0.1) << "the tone comes back";
    // 90 frames were run, but the 30 paused ones do not move the source's clock.
    EXPECT_NEAR(s.time(), 60 * kFrame, 1e-3);
}

TEST_F(RecordedAudio, ListenerVolumeScalesTheMix) {
    auto& s = source("S", tone(5.0f));
    s.play();
    frames(30);
    audio().setListenerVolume(0.25f);
    frames(30);
    const Wav w = finish();
    const size_t F = kFrameSamples;
    // Dividing the two levels cancels whatever fixed gain the mixer applies. The second range
    // starts at frame 32 so that the change of volume has two frames to settle.
    EXPECT_NEAR(w.rms(32 * F, 60 * F, 0) / w.rms(2 * F, 30 * F, 0), 0.25, 0.03);
}

TEST_F(RecordedAudio, FarSourceIsQuieterThanNearOneAndSidesPan) {
    // The listener looks down +z; +x is its right.
    struct Spot {
        Vector3 at;
        // The frame at which this spot's tone begins. Each spot is given 40 frames and its tone
        // lasts 30, so the sounds do not overlap.
        size_t from;
    };
    const Spot near{{0, 0, 2}, 0}, far{{0, 0, 40}, 40}, right{{5, 0, 0}, 80};
    for (const Spot& p : {near, far, right}) {
        auto& s = source("S", tone(0.5f), p.at);
        s.spatialBlend = 1;
        s.play();
        frames(40);
    }
    const Wav w = finish();
    const size_t F = kFrameSamples;
    // Frames 3 to 28 of a 30-frame tone leave out its start and its end, where the level is not
    // steady.
    auto level = [&](const Spot& p, int ch) { return w.rms((p.from + 3) * F, (p.from + 28) * F, ch); };
    EXPECT_GT(level(near, 0), 0.05);
    EXPECT_LT(level(far, 0), level(near, 0) * 0.2) << "1/distance past minDistance";
    EXPECT_GT(level(right, 1), level(right, 0) * 2) << "a source on the right is louder in the right ear";
}

TEST_F(RecordedAudio, TwoDSourcesIgnoreDistance) {
    auto& s = source("S", tone(2.0f), {0, 0, 100});
    s.play();
    frames(30);
    // The source stays at distance 100 throughout. Only the blend changes, so the drop in level
    // shows that distance counts for a 3D source and not for the default one.
    s.spatialBlend = 1;
    frames(30);
    const Wav w = finish();
    const size_t F = kFrameSamples;
    EXPECT_GT(w.rms(2 * F, 28 * F, 0), 10 * w.rms(32 * F, 58 * F, 0));
}

// Stopping, pausing or moving a voice mid-sound must not make a jump in the mix: each one is a click.
struct CutCase {
    const char* what;
    // Runs after 20 frames of steady tone, with 20 more to follow. It is handed the engine as
    // well, so a case can step frames between its own actions.
    std::function<void(Engine&, AudioSystem&, AudioSource&)> act;
};
class Declick : public RecordedAudio, public ::testing::WithParamInterface<CutCase> {};

TEST_P(Declick, NoSampleJumpsWhenAVoiceIsCutMidSound) {
    // A loud tone makes a hard cut stand out. At full gain a 440 Hz sine of amplitude 0.9 moves by
    // at most about 0.0627 * 0.9 * 32768 = 1,849 between samples, while a cut near its peak would
    // jump by many times that.
    auto& s = source("S", tone(5.0f, 440, 0.9f));
    s.play();
    frames(20);
    GetParam().act(engine, audio(), s);
    frames(20);
    const Wav w = finish();
    // The steadiest the tone itself moves from one sample to the next, left ear, before anything happened.
    int steady = 0, worst = 0;
    // Steps in the first 19 frames set the yardstick and later ones are put to the test. The split
    // lies one frame before the action, so the moment of the cut always falls on the tested side.
    for (size_t f = 1; f < w.samples.size() / 2; ++f) {
        const int d = std::abs(w.samples[f * 2] - w.samples[(f - 1) * 2]);
        (f < 19 * kFrameSamples ? steady : worst) = std::max(f < 19 * kFrameSamples ? steady : worst, d);
    }
    // Without this check a silent recording would pass, since both maxima would be 0.
    ASSERT_GT(steady, 500) << "the tone is heard";
    // The allowance is a tenth: a steady step of 1,849 permits up to 2,033.
    EXPECT_LE(worst, steady * 11 / 10) << GetParam().what;
}
INSTANTIATE_TEST_SUITE_P(
    Audio, Declick,
    ::testing::Values(CutCase{"stop", [](Engine&, AudioSystem&, AudioSource& s) { s.stop(); }},
                      CutCase{"restart", [](Engine&, AudioSystem&, AudioSource& s) { s.play(); }},
                      CutCase{"seek", [](Engine&, AudioSystem&, AudioSource& s) { s.setTime(2.3f); }},
                      CutCase{"restart in the middle",
                              [](Engine&, AudioSystem&, AudioSource& s) {
                                  // No frame passes between the two calls, so the mixer meets a
                                  // restart and a seek at once.
                                  s.play();
                                  s.setTime(2.3f);
                              }},
                      CutCase{"pause",
                              [](Engine& e, AudioSystem&, AudioSource& s) {
                                  s.pause();
                                  // One long step of 5/60 s, not five short ones, so the fade has
                                  // to work within a single engine frame too.
                                  e.frame(kFrame * 5);
                                  s.unPause();
                              }},
                      CutCase{"listener pause",
                              [](Engine& e, AudioSystem& a, AudioSource&) {
                                  a.setPaused(true);
                                  e.frame(kFrame);
                                  a.setPaused(false);  // while the fade-out is still under way
                                  e.frame(kFrame);
                                  a.setPaused(true);
                                  e.frame(kFrame * 4);
                                  a.setPaused(false);
                              }},
                      CutCase{"mute", [](Engine&, AudioSystem&, AudioSource& s) { s.mute = true; }},
                      CutCase{"object deactivated", [](Engine&, AudioSystem&, AudioSource& s) { s.object().setActive(false); }}),
    [](const auto& info) {
        // Test names may not contain spaces, so "listener pause" becomes "listener_pause".
        std::string n = info.param.what;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(RecordedAudio, SoundGoesOnAtTimeScaleZero) {
    // The clip-end cases above check only the clock at time scale 0; this one checks that sound
    // really reaches the mix.
    engine.time().timeScale = 0;
    auto& s = source("S", tone(2.0f));
    s.play();
    frames(30);
    const Wav w = finish();
    EXPECT_GT(w.rms(2 * kFrameSamples, 28 * kFrameSamples, 0), 0.1);
}

}  // namespace
