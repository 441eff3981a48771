// Recipes of the procedural clips. Each one is a small physical picture: what is struck, what rings,
// what rubs. Lengths and levels are chosen for how the game uses the clip. Most recipes only draw their
// events into a clip of silence: the table at the end gives each clip its name, seed, length, level and
// edges, and whether it loops.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/assets/sound/SoundLibrary.h"
#include "engine/assets/sound/SoundSynth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"

namespace hex {

using namespace synth;

namespace {

// ---- shared pieces ---------------------------------------------------------------------------

/// Stick-slip friction: a jittery pulse train whose rate follows `rate(t)` exciting a few narrow
/// resonances. Hinges and floorboards both creak this way.
Buffer creak(Rng& r, float seconds, const std::function<float(float)>& rate, std::vector<float> formants, float q,
             float fadeIn, float fadeOut) {
    Buffer b = silence(seconds);
    std::vector<Biquad> bank;
    for (float f : formants) bank.emplace_back(Biquad::BandPass, f, q);
    float phase = 0;
    OnePoleLP body(900);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        phase += rate(t) * (1.0f + 0.25f * r.noise()) / kRate;
        float x = 0;
        if (phase >= 1) {
            phase -= 1;
            x = 1.0f + 0.5f * r.noise();
        }
        x += 0.02f * r.noise();
        float y = 0;
        for (size_t k = 0; k < bank.size(); ++k) y += bank[k](x) / float(k + 1);
        const float env = smoothstep(0, fadeIn, t) * (1.0f - smoothstep(seconds - fadeOut, seconds, t));
        b[i] = env * (y + 0.3f * body(y));
    }
    return b;
}

/// A short burst of filtered noise (clicks, ticks, grit).
void noiseHit(Buffer& b, Rng& r, float at, float decay, Biquad filter, float gain) {
    const size_t start = samplesFor(at), n = samplesFor(decay * 7);
    for (size_t i = 0; i < n && start + i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[start + i] += gain * filter(r.noise()) * hit(t, 0.0005f, decay);
    }
}

/// Struck body: decaying modes with a noise transient.
void knock(Buffer& b, Rng& r, float at, const std::vector<Mode>& ms, float noiseGain, float noiseHz) {
    const size_t start = samplesFor(at);
    float longest = 0;
    for (auto& m : ms) longest = std::max(longest, m.decay);
    const size_t n = samplesFor(longest * 7);
    Biquad nf(Biquad::BandPass, noiseHz, 0.8f);
    Ringer ring(ms);
    const float fall = std::exp(-1.0f / (0.012f * kRate));
    float noiseEnv = 1;
    for (size_t i = 0; i < n && start + i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float a = std::min(1.0f, t / 0.0008f);
        b[start + i] += a * (ring() + noiseGain * nf(r.noise()) * noiseEnv);
        noiseEnv *= fall;
    }
}

/// A voiced cry: sawtooth at f0(t) with vibrato and jitter, shaped by formants, plus breath. `rough`
/// beats every other cycle against its neighbour (the cords no longer keep time): what makes a cry a scream.
Buffer voice(Rng& r, float seconds, const std::function<float(float)>& f0, const std::function<float(float)>& amp,
             std::vector<float> formants, float breath, const std::function<float(float)>& rough = nullptr) {
    Buffer b = silence(seconds);
    Saw saw;
    std::vector<Biquad> bank;
    for (float f : formants) bank.emplace_back(Biquad::BandPass, f, 6.0f);
    Biquad air(Biquad::BandPass, 3000, 0.7f);
    float jitter = 0, half = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        jitter += 0.002f * (r.noise() - jitter * 0.02f);
        const float hz = f0(t) * (1.0f + 0.02f * std::sin(kTwoPi * 6.0f * t) + jitter);
        half += 0.5f * hz / kRate;
        if (half >= 1) half -= 1;
        const float fry = rough ? 1.0f + rough(t) * fastSin(half) : 1.0f;
        const float src = saw(hz) * fry + breath * r.noise();
        float y = 0;
        for (size_t k = 0; k < bank.size(); ++k) y += bank[k](src) * (k == 0 ? 1.0f : 0.7f / float(k));
        b[i] = amp(t) * (y + 0.15f * breath * air(r.noise()));
    }
    return b;
}

/// A bell-like tone (music box tines, key rings): inharmonic partials decaying at their own rates.
void bell(Buffer& b, float at, float hz, float decay, float gain, const std::vector<float>& ratios = {1, 2.76f, 5.4f, 8.9f}) {
    std::vector<Mode> ms;
    for (size_t k = 0; k < ratios.size(); ++k)
        ms.push_back({hz * ratios[k], decay / (1.0f + 1.5f * float(k)), gain / (1.0f + float(k))});
    const size_t start = samplesFor(at), n = samplesFor(decay * 4.5f);
    Ringer ring(ms);
    for (size_t i = 0; i < n && start + i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[start + i] += std::min(1.0f, t / 0.002f) * ring();
    }
}

// ---- steps -----------------------------------------------------------------------------------

void footstepWood(Buffer& b, Rng& r, float len) {
    const float s = r.range(0.9f, 1.12f);
    knock(b, r, 0.004f, {{110 * s, 0.045f, 0.8f}, {240 * s, 0.03f, 0.5f}, {470 * s, 0.018f, 0.25f}, {830 * s, 0.01f, 0.15f}},
          0.6f, 1400 * s);
    knock(b, r, r.range(0.07f, 0.1f), {{150 * s, 0.03f, 0.35f}, {390 * s, 0.015f, 0.2f}}, 0.4f, 2200);
    // A faint board groan after the weight lands.
    Buffer groan = creak(r, 0.16f, [](float) { return 70.0f; }, {520 * s, 900 * s}, 20, 0.04f, 0.08f);
    mixInto(b, groan, samplesFor(0.12f), 0.05f);
}

void footstepConcrete(Buffer& b, Rng& r, float len) {
    const float s = r.range(0.9f, 1.1f);
    knock(b, r, 0.003f, {{80 * s, 0.025f, 0.5f}, {190 * s, 0.012f, 0.25f}}, 1.0f, 2500 * s);
    // The sole meeting the floor: a short scuff, bright but not a tick.
    noiseHit(b, r, 0.004f, 0.006f, Biquad(Biquad::BandPass, 3800, 0.8f), 0.5f);
    // Grit under the sole.
    Biquad grit(Biquad::BandPass, 3800 * s, 1.2f);
    const size_t a = samplesFor(0.03f), n = samplesFor(0.12f);
    for (size_t i = 0; i < n && a + i < b.size(); ++i)
        b[a + i] += 0.25f * bump(float(i) / kRate, 0, 0.12f) * grit(r.noise());
    knock(b, r, r.range(0.06f, 0.08f), {{120 * s, 0.015f, 0.2f}}, 0.5f, 3000);
}

void footstepSand(Buffer& b, Rng& r, float len) {
    Biquad band(Biquad::BandPass, r.range(2200, 3200), 0.9f);
    OnePoleLP thud(180);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float env = bump(t, 0.0f, 0.22f) * (0.6f + 0.4f * std::exp(-t / 0.05f));
        // Grains: sparse crackle inside the envelope.
        const float grain = r.uniform() < 0.08f ? r.noise() * 3.0f : r.noise() * 0.3f;
        b[i] = env * (band(grain) + 2.0f * thud(r.noise()) * std::exp(-t / 0.04f));
    }
}

/// A heavy palm slapping the boards, then the knee dragged after it and set down: softer than a shoe,
/// with more weight, and a little wet.
void monsterCrawl(Buffer& b, Rng& r, float len) {
    const float s = r.range(0.88f, 1.1f);
    // The palm: a flat slap, dull in the low mids.
    noiseHit(b, r, 0.004f, 0.009f, Biquad(Biquad::BandPass, 900 * s, 0.7f), 0.9f);
    knock(b, r, 0.005f, {{95 * s, 0.05f, 0.7f}, {210 * s, 0.025f, 0.35f}}, 0.25f, 700 * s);
    // The knee: a short drag over the grain, then its weight on the board.
    Biquad drag(Biquad::BandPass, 1600 * s, 1.1f);
    const float dragAt = r.range(0.1f, 0.14f);
    const size_t a = samplesFor(dragAt), n = samplesFor(0.09f);
    for (size_t i = 0; i < n && a + i < b.size(); ++i) b[a + i] += 0.12f * bump(float(i) / kRate, 0, 0.09f) * drag(r.noise());
    knock(b, r, dragAt + 0.09f, {{70 * s, 0.06f, 0.8f}, {160 * s, 0.03f, 0.3f}}, 0.2f, 500);
    Buffer groan = creak(r, 0.18f, [](float) { return 60.0f; }, {480 * s, 820 * s}, 20, 0.04f, 0.09f);
    mixInto(b, groan, samplesFor(dragAt + 0.12f), 0.04f);
}

// ---- doors and furniture ---------------------------------------------------------------------

void doorSlam(Buffer& b, Rng& r, float len) {
    knock(b, r, 0.005f, {{62, 0.16f, 1.0f}, {104, 0.12f, 0.7f}, {181, 0.08f, 0.45f}, {347, 0.04f, 0.25f}}, 2.0f, 900);
    // Rattle of the frame and a short room tail.
    Biquad rattle(Biquad::BandPass, 1800, 3);
    OnePoleLP room(500);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float tick = (r.uniform() < 0.015f ? r.noise() : 0.0f) * std::exp(-t / 0.12f);
        b[i] += 0.8f * rattle(tick) + 0.35f * room(r.noise()) * hit(t, 0.01f, 0.35f);
    }
}

void doorLocked(Buffer& b, Rng& r, float len) {
    const float times[] = {0.02f, 0.14f, 0.27f, 0.4f, 0.55f, 0.66f};
    for (float at : times) {
        at += r.range(-0.01f, 0.01f);
        noiseHit(b, r, at, 0.004f, Biquad(Biquad::BandPass, r.range(2600, 3400), 6), 0.9f);
        knock(b, r, at + 0.002f, {{2890, 0.02f, 0.15f}, {4410, 0.012f, 0.1f}, {160, 0.03f, 0.5f}}, 0.3f, 1200);
    }
}

void doorUnlock(Buffer& b, Rng& r, float len) {
    for (float at : {0.03f, 0.11f, 0.2f}) noiseHit(b, r, at, 0.003f, Biquad(Biquad::BandPass, 4200, 5), 0.35f);
    knock(b, r, 0.34f, {{1480, 0.05f, 0.5f}, {3210, 0.03f, 0.3f}, {5100, 0.015f, 0.15f}, {220, 0.05f, 0.6f}}, 0.8f, 2500);
    knock(b, r, 0.4f, {{180, 0.04f, 0.4f}}, 0.4f, 800);
}

void drawerOpen(Buffer& b, Rng& r, float len) {
    Biquad slide(Biquad::BandPass, 750, 1.2f), squeak(Biquad::BandPass, 2100, 12);
    OnePoleLP rumble(160);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float env = bump(t, 0.02f, 0.72f);
        const float stick = 1.0f + 0.6f * std::sin(kTwoPi * 23.0f * t + 3 * std::sin(kTwoPi * 3 * t));
        b[i] = env * (0.6f * slide(r.noise()) * stick + 1.5f * rumble(r.noise()) + 0.05f * squeak(r.noise()));
    }
    knock(b, r, 0.7f, {{190, 0.05f, 0.8f}, {420, 0.03f, 0.4f}}, 0.5f, 1500);
}

void cabinetOpen(Buffer& b, Rng& r, float len) {
    noiseHit(b, r, 0.01f, 0.004f, Biquad(Biquad::BandPass, 3000, 4), 0.8f);
    knock(b, r, 0.012f, {{820, 0.02f, 0.3f}, {240, 0.03f, 0.3f}}, 0.2f, 2000);
    Buffer c = creak(r, 0.6f, [](float t) { return 90.0f + 120.0f * t; }, {980, 1720, 2760}, 20, 0.08f, 0.2f);
    mixInto(b, c, samplesFor(0.12f), 0.6f);
}

// A wardrobe's two doors: the catch ticks, then each small hinge creaks as its door swings out.
void wardrobeOpen(Buffer& b, Rng& r, float len) {
    noiseHit(b, r, 0.01f, 0.003f, Biquad(Biquad::BandPass, 3400, 5), 0.5f);
    for (auto [at, basePitch] : {std::pair{0.08f, 60.0f}, std::pair{0.2f, 85.0f}}) {
        const float pitch = basePitch;  // clang 14 cannot capture a structured binding
        Buffer c = creak(r, 0.85f, [pitch](float t) { return pitch + 70.0f * t + 8.0f * std::sin(kTwoPi * 3.3f * t); },
                         {720, 1350, 2300}, 20, 0.1f, 0.3f);
        mixInto(b, c, samplesFor(at), 0.45f);
    }
}

// Drawn shut from inside, gently: a faint hinge, the first door meeting the frame with a soft wooden
// thud, the second against it and its catch clicking home.
void wardrobeShut(Buffer& b, Rng& r, float len) {
    Buffer c = creak(r, 0.8f, [](float t) { return 45.0f + 30.0f * t; }, {640, 1180, 2000}, 18, 0.15f, 0.3f);
    mixInto(b, c, samplesFor(0.1f), 0.2f);
    knock(b, r, 1.05f, {{150, 0.06f, 0.55f}, {340, 0.035f, 0.3f}, {720, 0.02f, 0.12f}}, 0.12f, 900);
    knock(b, r, 1.35f, {{165, 0.05f, 0.45f}, {370, 0.03f, 0.25f}}, 0.1f, 900);
    noiseHit(b, r, 1.37f, 0.003f, Biquad(Biquad::BandPass, 3200, 5), 0.35f);
}

void safeOpen(Buffer& b, Rng& r, float len) {
    for (int i = 0; i < 6; ++i)
        knock(b, r, 0.02f + 0.09f * float(i) + r.range(0, 0.02f), {{3700, 0.01f, 0.3f}, {5900, 0.006f, 0.15f}}, 0.3f, 5000);
    knock(b, r, 0.75f, {{220, 0.3f, 0.9f}, {563, 0.2f, 0.5f}, {1090, 0.12f, 0.3f}, {1870, 0.06f, 0.15f}, {70, 0.15f, 0.8f}},
          1.2f, 700);
    Buffer c = creak(r, 1.0f, [](float t) { return 30.0f + 25.0f * t; }, {310, 620, 1240}, 18, 0.2f, 0.4f);
    mixInto(b, c, samplesFor(1.05f), 0.5f);
}

// Locks and hinges of the doors that are tapped open: iron for the cellar's cell, heavy planks for the
// cellar door, glass for the display cabinet, steel for the safe.
const std::vector<Mode> kIron = {{310, 0.35f, 0.6f}, {742, 0.25f, 0.45f}, {1356, 0.18f, 0.3f}, {2210, 0.1f, 0.2f},
                                 {3380, 0.06f, 0.12f}};

void ironClank(Buffer& b, Rng& r, float at, float gain) {
    std::vector<Mode> ms = kIron;
    const float s = r.range(0.95f, 1.05f);
    for (auto& m : ms) {
        m.freq *= s;
        m.amp *= gain;
    }
    knock(b, r, at, ms, 0.6f * gain, 3000);
}

// An iron hinge dry of grease: a high, slow squeal.
void ironSqueal(Buffer& b, Rng& r, float at, float seconds) {
    Buffer c = creak(r, seconds, [seconds](float t) { return 170.0f + 150.0f * (t / seconds) + 30.0f * std::sin(kTwoPi * 1.7f * t); },
                     {1900, 2750, 4100}, 30, 0.15f, 0.3f);
    mixInto(b, c, samplesFor(at), 0.7f);
}

void prisonDoorOpen(Buffer& b, Rng& r, float len) {
    ironClank(b, r, 0.02f, 0.5f);
    ironSqueal(b, r, 0.12f, 1.5f);
    ironClank(b, r, 1.68f, 1.0f);  // the bars swing against the wall
}

void prisonDoorLocked(Buffer& b, Rng& r, float len) {
    for (float at : {0.02f, 0.17f, 0.3f, 0.46f}) {
        ironClank(b, r, at + r.range(-0.01f, 0.01f), r.range(0.6f, 1.0f));
        noiseHit(b, r, at + 0.01f, 0.01f, Biquad(Biquad::BandPass, r.range(2400, 3600), 4), 0.5f);
    }
}

void prisonDoorUnlock(Buffer& b, Rng& r, float len) {
    for (float at : {0.03f, 0.13f}) noiseHit(b, r, at, 0.004f, Biquad(Biquad::BandPass, 2500, 5), 0.5f);
    ironClank(b, r, 0.32f, 0.9f);  // the bolt
    ironSqueal(b, r, 0.6f, 1.4f);
    ironClank(b, r, 2.05f, 0.8f);
}

// A heavy plank door: a low groan on its hinges and the bottom edge dragging over the sill.
void heavyDoorSwing(Buffer& b, Rng& r, float at, float seconds) {
    Buffer c = creak(r, seconds, [seconds](float t) { return 24.0f + 40.0f * std::sin(kPi * t / seconds); }, {380, 720, 1150},
                     18, 0.25f, 0.4f);
    mixInto(b, c, samplesFor(at), 0.8f);
    Biquad drag(Biquad::BandPass, 420, 0.9f);
    const size_t a = samplesFor(at), n = samplesFor(seconds);
    for (size_t i = 0; i < n && a + i < b.size(); ++i)
        b[a + i] += 0.12f * bump(float(i) / kRate, 0.1f * seconds, 0.8f * seconds) * drag(r.noise());
    knock(b, r, at + seconds - 0.05f, {{70, 0.2f, 0.5f}, {140, 0.12f, 0.3f}, {310, 0.05f, 0.15f}}, 0.4f, 700);
}

void cellarDoorOpen(Buffer& b, Rng& r, float len) { heavyDoorSwing(b, r, 0.02f, 2.0f); }

void cellarDoorLocked(Buffer& b, Rng& r, float len) {
    for (float at : {0.02f, 0.24f, 0.47f}) {
        at += r.range(-0.01f, 0.01f);
        knock(b, r, at, {{85, 0.09f, 0.9f}, {190, 0.05f, 0.5f}, {420, 0.03f, 0.2f}}, 0.5f, 900);
        noiseHit(b, r, at + 0.006f, 0.006f, Biquad(Biquad::BandPass, 1800, 5), 0.4f);  // the bolt in its keeper
    }
}

void cellarDoorUnlock(Buffer& b, Rng& r, float len) {
    Biquad slide(Biquad::BandPass, 1300, 2.5f);
    const size_t n = samplesFor(0.3f), a = samplesFor(0.05f);
    for (size_t i = 0; i < n; ++i) b[a + i] += 0.35f * bump(float(i) / kRate, 0.0f, 0.3f) * slide(r.noise());
    knock(b, r, 0.38f, {{240, 0.08f, 0.6f}, {610, 0.05f, 0.4f}, {90, 0.06f, 0.5f}}, 0.5f, 1500);
    heavyDoorSwing(b, r, 0.6f, 1.9f);
}

// A room door: the key turns, the latch gives, and the door swings on its hinge.
void unlockedSwing(Buffer& b, Rng& r, float seconds, float rateBase, float wobble) {
    doorUnlock(b, r, 0.5f);
    Buffer c = creak(r, seconds, [=](float t) { return rateBase + 70.0f * (t / seconds) + wobble * std::sin(kTwoPi * 2.1f * t); },
                     {600, 1120, 1850, 2800}, 22, 0.15f, 0.3f);
    // The creak as loud as the latch: the hinge is what the player listens for.
    auto peak = [](const Buffer& x) {
        float p = 1e-6f;
        for (float v : x) p = std::max(p, std::abs(v));
        return p;
    };
    mixInto(b, c, samplesFor(0.55f), 0.9f * peak(b) / peak(c));
}

void doorUnlockOpen(Buffer& b, Rng& r, float len) { unlockedSwing(b, r, 1.2f, 45, 12); }
void doorUnlockOpenLong(Buffer& b, Rng& r, float len) { unlockedSwing(b, r, 1.8f, 35, 25); }

void vitrineOpen(Buffer& b, Rng& r, float len) {
    noiseHit(b, r, 0.01f, 0.004f, Biquad(Biquad::BandPass, 3400, 4), 0.6f);
    Buffer c = creak(r, 0.45f, [](float t) { return 120.0f + 100.0f * t; }, {1100, 1900, 3000}, 20, 0.06f, 0.15f);
    mixInto(b, c, samplesFor(0.08f), 0.45f);
    // The panes shiver in their frame.
    for (int i = 0; i < 7; ++i)
        bell(b, 0.06f + 0.05f * float(i) + r.range(0, 0.03f), r.range(3200, 5200), 0.05f, r.range(0.08f, 0.18f), {1, 1.58f, 2.41f});
}

void safeLocked(Buffer& b, Rng& r, float len) {
    for (float at : {0.03f, 0.3f}) {
        knock(b, r, at + r.range(0, 0.01f), {{180, 0.15f, 0.8f}, {470, 0.1f, 0.5f}, {980, 0.06f, 0.3f}, {2300, 0.03f, 0.15f}},
              0.7f, 1800);
        noiseHit(b, r, at, 0.003f, Biquad(Biquad::BandPass, 4500, 3), 0.4f);
    }
}

// ---- pickups and interface -------------------------------------------------------------------

void pickupKey(Buffer& b, Rng& r, float len) {
    for (int i = 0; i < 5; ++i) {
        const float at = 0.01f + r.range(0.0f, 0.3f);
        const float hz = r.range(2300, 3600);
        bell(b, at, hz, 0.12f, r.range(0.3f, 0.6f), {1, 1.47f, 2.09f, 2.56f});
        noiseHit(b, r, at, 0.002f, Biquad(Biquad::HighPass, 5000, 0.7f), 0.3f);
    }
}

void pickupItem(Buffer& b, Rng& r, float len) {
    Biquad paper(Biquad::BandPass, 3500, 0.8f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float env = bump(t, 0.0f, 0.45f) * (0.5f + 0.5f * std::abs(std::sin(kTwoPi * 7.0f * t)));
        const float crackle = r.uniform() < 0.05f ? r.noise() * 2.5f : r.noise() * 0.4f;
        b[i] = env * paper(crackle);
    }
    knock(b, r, 0.05f, {{260, 0.04f, 0.5f}, {610, 0.02f, 0.2f}}, 0.2f, 900);
}

void buttonClick(Buffer& b, Rng& r, float len) {
    knock(b, r, 0.003f, {{1800, 0.008f, 0.5f}, {3400, 0.004f, 0.3f}, {600, 0.01f, 0.3f}}, 0.6f, 4000);
}

// ---- voices and creatures --------------------------------------------------------------------

void whisper(Buffer& b, Rng& r, float len) {
    Biquad f1, f2, f3;
    Biquad sss(Biquad::HighPass, 5000, 0.7f);
    // Syllables: random formant targets, each 0.15..0.3 s.
    float next = 0, a1 = 700, a2 = 1200, t1 = 700, t2 = 1200, sib = 0;
    float amp = 0, ampTarget = 1;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        if (t >= next) {
            next = t + r.range(0.14f, 0.3f);
            t1 = r.range(300, 900);
            t2 = r.range(900, 2300);
            sib = r.uniform() < 0.35f ? 1.0f : 0.0f;
            ampTarget = r.range(0.3f, 1.0f);
        }
        a1 += (t1 - a1) * 0.0008f;
        a2 += (t2 - a2) * 0.0008f;
        amp += (ampTarget - amp) * 0.0006f;
        if ((i & 31) == 0) {
            f1.set(Biquad::BandPass, a1, 5);
            f2.set(Biquad::BandPass, a2, 6);
            f3.set(Biquad::BandPass, 2700, 4);
        }
        const float syll = 0.5f + 0.5f * std::sin(kTwoPi * 4.5f * t + std::sin(kTwoPi * 0.7f * t));
        const float n = r.noise();
        const float env = smoothstep(0, 0.2f, t) * (1 - smoothstep(len - 0.4f, len, t));
        b[i] = env * (amp * syll * (f1(n) + 0.7f * f2(n) + 0.3f * f3(n)) + 0.25f * sib * syll * sss(n));
    }
}

void breathing(Buffer& b, Rng& r, bool hunting) {
    const float cycle = hunting ? 0.7f : 3.4f;
    Biquad in(Biquad::BandPass, hunting ? 900 : 1400, 1.0f), out(Biquad::BandPass, hunting ? 500 : 800, 0.9f);
    Saw growl;
    Biquad growlF(Biquad::LowPass, 400, 0.8f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate, ph = std::fmod(t, cycle) / cycle;
        // Inhale takes the first 40 %, exhale the rest; both come back to nothing at the loop point.
        const float inhale = bump(ph, 0.02f, 0.4f), exhale = bump(ph, 0.42f, 0.98f);
        const float n = r.noise();
        float y = 0.6f * inhale * in(n) + exhale * out(n);
        if (hunting) y += 0.5f * exhale * growlF(growl(75.0f + 10.0f * std::sin(kTwoPi * 9 * t)) * (1 + 0.5f * r.noise()));
        b[i] = y;
    }
}

void monsterRoar(Buffer& b, Rng& r, float len) {
    Saw a, c;
    Biquad f1(Biquad::BandPass, 420, 2.5f), f2(Biquad::BandPass, 950, 3), f3(Biquad::BandPass, 2200, 3);
    OnePoleLP rough(60);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float wobble = rough(r.noise()) * 8.0f;
        const float hz = 95.0f + 35.0f * smoothstep(0, 0.4f, t) - 30.0f * smoothstep(1.0f, 2.3f, t);
        float src = a(hz * (1 + 0.15f * wobble)) + 0.6f * c(hz * 0.503f) + 0.6f * r.noise();
        src = std::tanh(2.5f * src);
        const float env = smoothstep(0, 0.18f, t) * (1 - smoothstep(len - 0.9f, len, t));
        b[i] = env * (f1(src) + 0.7f * f2(src) + 0.3f * f3(src) + 0.2f * src);
    }
}

void monsterBite(Buffer& b, Rng& r, float len) {
    noiseHit(b, r, 0.01f, 0.003f, Biquad(Biquad::HighPass, 3000, 0.7f), 1.0f);
    knock(b, r, 0.012f, {{1900, 0.01f, 0.3f}, {3100, 0.006f, 0.2f}}, 0.3f, 3000);
    Biquad crunch(Biquad::BandPass, 1500, 1.5f), wet;
    for (size_t i = samplesFor(0.03f); i < b.size(); ++i) {
        const float t = float(i) / kRate - 0.03f;
        if ((i & 31) == 0) wet.set(Biquad::BandPass, 300 + 900 * std::exp(-t / 0.1f), 4);
        const float g = r.uniform() < 0.1f ? r.noise() * 2 : r.noise() * 0.3f;
        b[i] += 0.6f * crunch(g) * hit(t, 0.005f, 0.07f) + 0.8f * wet(r.noise()) * hit(t, 0.02f, 0.12f);
    }
}

Buffer babyCry() {
    Rng r = Rng::fromName("cry");
    const float len = 3.2f;
    // Three cries, each a rise-and-fall of pitch, with a gasp between.
    auto cryAmp = [](float t) {
        return bump(t, 0.05f, 0.95f) + bump(t, 1.15f, 2.05f) + 0.8f * bump(t, 2.25f, 3.1f);
    };
    auto f0 = [](float t) {
        const float ph = std::fmod(t, 1.1f);
        return 420.0f + 140.0f * std::sin(kPi * std::clamp(ph / 0.9f, 0.0f, 1.0f));
    };
    Buffer b = voice(r, len, f0, cryAmp, {1100, 1650, 3300}, 0.25f);
    Biquad gasp(Biquad::BandPass, 2000, 1.5f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[i] += 0.15f * (bump(t, 0.97f, 1.13f) + bump(t, 2.07f, 2.23f)) * gasp(r.noise());
    }
    finish(b, 0.75f, 0.01f, 0.1f);
    return b;
}

Buffer babyLaugh() {
    Rng r = Rng::fromName("laugh");
    const float len = 1.6f;
    auto amp = [](float t) {
        float a = 0;
        for (int k = 0; k < 6; ++k) a += (1.0f - 0.1f * float(k)) * bump(t, 0.05f + 0.22f * float(k), 0.2f + 0.22f * float(k));
        return a;
    };
    auto f0 = [](float t) { return 380.0f + 90.0f * std::fmod(t, 0.22f) / 0.22f - 40.0f * t; };
    Buffer b = voice(r, len, f0, amp, {1000, 1600, 3200}, 0.5f);
    finish(b, 0.7f, 0.01f, 0.1f);
    return b;
}

// ---- the house and the light -----------------------------------------------------------------

void doorSmash(Buffer& b, Rng& r, float len) {
    knock(b, r, 0.005f, {{55, 0.2f, 1.0f}, {97, 0.15f, 0.7f}, {170, 0.09f, 0.5f}, {310, 0.05f, 0.3f}}, 2.5f, 700);
    // Splinters: many short cracks, thinning out.
    for (int i = 0; i < 40; ++i) {
        const float at = 0.01f + 0.5f * std::pow(r.uniform(), 2.0f);
        noiseHit(b, r, at, r.range(0.002f, 0.008f), Biquad(Biquad::BandPass, r.range(900, 4000), 3), r.range(0.2f, 0.7f));
    }
    // Debris settling.
    for (int i = 0; i < 8; ++i) {
        const float at = r.range(0.4f, 1.3f);
        knock(b, r, at, {{r.range(150, 400), 0.03f, r.range(0.1f, 0.3f)}}, 0.3f, 1500);
    }
}

void doorBash(Buffer& b, Rng& r, float len) {
    // A body thrown against a shut door: a dull boom of the leaf, the latch and hinges jumping in
    // their frame, a crack in the wood where it starts to give.
    knock(b, r, 0.004f, {{48, 0.18f, 1.0f}, {86, 0.12f, 0.75f}, {151, 0.07f, 0.45f}, {280, 0.04f, 0.2f}}, 1.6f, 650);
    Biquad rattle(Biquad::BandPass, 2300, 4);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[i] += 0.9f * rattle((r.uniform() < 0.02f ? r.noise() : 0.0f) * std::exp(-t / 0.09f));
    }
    for (int i = 0; i < 5; ++i)
        noiseHit(b, r, 0.012f + 0.03f * r.uniform(), r.range(0.002f, 0.005f), Biquad(Biquad::BandPass, r.range(1200, 3200), 3),
                 r.range(0.15f, 0.35f));
}

void objectFall(Buffer& b, Rng& r, float len) {
    knock(b, r, 0.01f, {{85, 0.12f, 1.0f}, {150, 0.08f, 0.6f}, {290, 0.05f, 0.4f}}, 1.5f, 1100);
    knock(b, r, 0.18f, {{120, 0.06f, 0.4f}, {330, 0.03f, 0.2f}}, 0.8f, 1600);
    for (int i = 0; i < 12; ++i)
        noiseHit(b, r, r.range(0.02f, 0.4f), 0.004f, Biquad(Biquad::BandPass, r.range(1500, 4500), 4), 0.3f);
}

void dustFall(Buffer& b, Rng& r, float len) {
    // Plaster and grit trickling down from the ceiling: a thin patter that thickens and dies away, a few
    // bigger bits ticking on the floor, and the board above groaning as it starts.
    Buffer groan = creak(r, 0.7f, [](float t) { return 30.0f + 30.0f * t; }, {420, 830}, 14, 0.15f, 0.3f);
    mixInto(b, groan, 0, 1.0f);
    Biquad grit(Biquad::BandPass, 3500, 1.2f), hiss(Biquad::BandPass, 6000, 0.8f);
    OnePoleLP pour(6.0f);  // how thick the trickle is, wandering
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float flow = bump(t, 0.15f, 2.3f) * std::exp(-std::max(0.0f, t - 0.5f) / 0.6f);
        const float density = 0.03f * flow * (1.0f + 6.0f * std::abs(pour(r.noise())));
        const float grain = r.uniform() < density ? r.noise() * 4.0f : 0.0f;
        b[i] += grit(grain) + 0.02f * flow * hiss(r.noise());
    }
    for (int i = 0; i < 9; ++i) {
        const float at = 0.3f + 1.4f * std::pow(r.uniform(), 1.5f);
        knock(b, r, at, {{r.range(900, 2600), 0.01f, r.range(0.1f, 0.25f)}}, 0.3f, 3000);
    }
}

void bedThump(Buffer& b, Rng& r, float len) {
    // Something heavy landing on a bed: a muffled thump into the mattress and the springs ringing under it.
    knock(b, r, 0.005f, {{70, 0.09f, 1.0f}, {120, 0.06f, 0.5f}}, 0.6f, 250);
    OnePoleLP muffle(400);
    for (size_t i = 0; i < b.size(); ++i) b[i] = muffle(b[i]) * 1.6f;
    Buffer springs = silence(1.0f);
    bell(springs, 0.0f, 610, 0.25f, 0.12f, {1, 1.83f, 2.91f});
    bell(springs, 0.01f, 735, 0.2f, 0.1f, {1, 1.71f, 3.2f});
    Buffer squeak = creak(r, 0.45f, [](float t) { return 55.0f - 40.0f * t; }, {1500, 2600}, 18, 0.02f, 0.25f);
    mixInto(springs, squeak, samplesFor(0.02f), 0.5f);
    mixInto(b, springs, samplesFor(0.02f));
}

void lightSwitch(Buffer& b, Rng& r, float len) {
    knock(b, r, 0.01f, {{2600, 0.006f, 0.4f}, {4700, 0.004f, 0.2f}, {900, 0.012f, 0.3f}}, 0.7f, 3500);
    knock(b, r, 0.028f, {{1900, 0.008f, 0.25f}, {600, 0.015f, 0.2f}}, 0.3f, 2500);
}

void flickerBuzz(Buffer& b, Rng& r, float len) {
    Saw hum;
    Biquad body(Biquad::BandPass, 1200, 1.0f);
    OnePoleLP gateLp(150);  // soften the gate so cut-outs do not click
    bool on = true;
    float nextFlip = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        if (t >= nextFlip) {
            on = !on;
            nextFlip = t + (on ? r.range(0.05f, 0.25f) : r.range(0.02f, 0.12f));
        }
        const float gate = gateLp(on ? 1.0f : 0.05f);
        float x = hum(100.0f);
        x = std::clamp(3.0f * x, -1.0f, 1.0f) * 0.5f + 0.5f * body(x);
        const float crackle = (on && r.uniform() < 0.002f) ? r.noise() * 4 : 0.0f;
        b[i] = gate * (0.5f * x + crackle);
    }
    Biquad tame(Biquad::LowPass, 6000, 0.7f);
    for (float& s : b) s = tame(s);
}

Buffer earthquakeRumble() {
    Rng r = Rng::fromName("quake");
    const float len = 6.0f, over = 0.5f;  // rendered past the loop and faded into its head
    const size_t n = samplesFor(len);
    Buffer b = silence(len + over);
    Biquad low(Biquad::LowPass, 70, 1.2f), mid(Biquad::BandPass, 180, 1.0f);
    OnePoleLP swell(0.7f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float s = 0.6f + 0.4f * std::sin(kTwoPi * t / len * 3) + 2.0f * swell(r.noise());
        const float n = r.noise();
        b[i] = s * (2.5f * low(n) + 0.4f * mid(n));
    }
    // Rattling debris; the ones near the end ring on into the head.
    for (int i = 0; i < 14; ++i)
        noiseHit(b, r, r.range(0.2f, len - 0.1f), 0.01f, Biquad(Biquad::BandPass, r.range(800, 2500), 3), 0.15f);
    crossfadeTail(b, n);
    finishLoop(b, 0.85f);
    return b;
}

void heartBeat(Buffer& b, Rng& r, float len) {
    // Two slow beats, lub-dub, with silence between: the loop point falls in the silence.
    const float period = 0.9f;
    for (int k = 0; k < 2; ++k)
        for (auto [at, gain] : {std::pair{0.02f, 1.0f}, std::pair{0.3f, 0.7f}}) {
            const size_t start = samplesFor(at + period * float(k));
            Biquad valve(Biquad::BandPass, 140, 1.2f);
            for (size_t i = 0; i < samplesFor(0.3f) && start + i < b.size(); ++i) {
                const float t = float(i) / kRate;
                // A falling pitch gives the soft "thump" rather than a tone; the overtone and the muffled
                // knock of the valve are what a small speaker can still play.
                const float ph = 48.0f * t + 0.75f * (1 - std::exp(-t / 0.03f));
                const float body = std::sin(kTwoPi * ph) + 0.45f * std::sin(kTwoPi * 2 * ph + 0.6f);
                b[start + i] += gain * (body * hit(t, 0.008f, 0.06f) + 1.6f * valve(r.noise()) * hit(t, 0.004f, 0.025f));
            }
        }
}

void scareSting(Buffer& b, Rng& r, float len) {
    Saw s1, s2, s3;
    Biquad hi(Biquad::HighPass, 900, 0.7f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const float env = hit(t, 0.006f, 0.35f);
        const float tone = s1(1245) + s2(1318) + s3(1865);  // clustered, so it grates
        b[i] = env * (0.4f * hi(tone) + 0.5f * r.noise() * std::exp(-t / 0.08f));
    }
    knock(b, r, 0.002f, {{45, 0.25f, 1.2f}, {70, 0.2f, 0.6f}}, 1.0f, 500);
}

// ---- music -----------------------------------------------------------------------------------

Buffer musicDrone() {
    // Every oscillator runs a whole number of cycles in the loop, and a pre-roll settles the filter, so
    // the end meets the start exactly.
    const float len = 8.0f;
    const size_t n = samplesFor(len);
    const long pre = long(samplesFor(0.25f));
    Buffer b(n, 0.0f);
    Saw a1, a2, c1;
    Sine hi1;
    Biquad lp(Biquad::LowPass, 300, 1.5f);
    for (long i = -pre; i < long(n); ++i) {
        const size_t k = size_t((i + long(n)) % long(n));
        const float t = float(k) / kRate, x = t / len;
        if ((k & 63) == 0) lp.set(Biquad::LowPass, 220 + 180 * fastSin(x * 2), 2.0f);
        const float low = a1(55.0f) + a2(55.25f) + 0.6f * c1(77.75f);  // A beating against itself, and a flat fifth
        const float shimmer = hi1(880.0f + 3 * fastSin(x)) * (0.5f + 0.5f * fastSin(x * 4));
        // It breathes slowly, never down to silence: this is what is heard under the whole game.
        const float breathe = 0.75f - 0.25f * fastCos(x);
        // Gently saturated: a dense drone that sits at its level in the mix without loud peaks.
        const float y = std::tanh(breathe * (0.5f * lp(low) + 0.06f * shimmer));
        if (i >= 0) b[k] = y;
    }
    // Near full scale: the scene plays it at 0.3 at most, which lands it near -24 dBFS in the mix.
    finishLoop(b, 0.9f);
    return b;
}

Buffer musicChase() {
    Rng r = Rng::fromName("chase");
    const float bpm = 150, beat = 60 / bpm, len = beat * 8, eighth = beat / 2;
    const size_t n = samplesFor(len);
    const long pre = long(samplesFor(0.1f));
    Buffer b(n, 0.0f);
    Saw bass;
    Sine t1, t2;
    Biquad lp(Biquad::LowPass, 500, 2);
    const float notes[] = {55.0f, 55.0f, 58.3f, 55.0f, 55.0f, 61.7f, 55.0f, 51.9f};
    for (long i = -pre; i < long(n); ++i) {
        const size_t k = size_t((i + long(n)) % long(n));
        const float t = float(k) / kRate;
        const int step = int(t / eighth) % 16;
        const float inStep = std::fmod(t, eighth);
        const float note = notes[(step / 2) % 8];
        // Each note is let go just before the next one starts, so notes never step into each other.
        const float gate = hit(inStep, 0.004f, 0.09f) * (1 - smoothstep(eighth - 0.006f, eighth, inStep));
        const float trem = 0.5f - 0.5f * fastCos(12.5f * t);  // 40 wobbles a loop, silent at the loop point
        // Whole cycles per loop for both shrill tones (3.2 s: multiples of 0.3125 Hz).
        const float y = 0.5f * gate * lp(bass(note)) + 0.12f * trem * (t1(1046.5625f) + t2(1108.75f));
        if (i >= 0) b[k] = y;
    }
    // The kick on every beat; the last one rings on over the loop point.
    Buffer kicks = silence(len + 1.0f);
    for (int k = 0; k < 8; ++k) knock(kicks, r, beat * float(k) + 0.001f, {{50, 0.09f, 0.9f}, {85, 0.05f, 0.4f}}, 0.4f, 300);
    foldTail(kicks, n);
    mixInto(b, kicks, 0);
    finishLoop(b, 0.7f, len - 0.012f, len);  // start a hair before the first beat, where all is quiet
    return b;
}

Buffer musicEnd() {
    Rng r = Rng::fromName("end");
    const float chordLen = 2.0f, len = 4 * chordLen;
    const size_t n = samplesFor(len);
    Buffer b = silence(len);
    // Am - F - Dm - E, soft pads that swell in and out with each chord.
    const float chords[4][3] = {{220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f}, {146.8f, 174.6f, 220.0f},
                                {164.8f, 207.7f, 246.9f}};
    Saw v[3];
    Biquad lp(Biquad::LowPass, 900, 0.7f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        const int c = std::min(3, int(t / chordLen));
        const float ct = t - chordLen * float(c);
        const float env = bump(ct, 0.0f, chordLen) * (0.7f + 0.3f * fastSin(0.5f * t / len));
        float s = 0;
        for (int k = 0; k < 3; ++k) s += v[k](chords[c][k] * (1 + 0.002f * float(k)));
        b[i] = env * lp(s) * 0.3f + 0.003f * r.noise() * env;
    }
    // A bell on each chord; the last one rings on into the first chord of the next time round.
    Buffer bells = silence(len + 6.0f);
    for (int c = 0; c < 4; ++c) bell(bells, chordLen * float(c) + 0.4f, chords[c][0] * 2, 1.2f, 0.15f);
    foldTail(bells, n);
    mixInto(b, bells, 0);
    finishLoop(b, 0.55f, 0, 0.01f);
    return b;
}

Buffer musicDiary() {
    Rng r = Rng::fromName("diary");
    const float step = 0.3f, len = 24 * step;
    const size_t n = samplesFor(len);
    Buffer b = silence(len + 3.0f);
    // A music box in A minor, a little out of tune.
    const float tune[] = {440.0f, 523.3f, 659.3f, 587.3f, 523.3f, 493.9f, 440.0f, 0.0f, 392.0f, 440.0f, 493.9f,
                          523.3f, 493.9f, 440.0f, 415.3f, 0.0f, 440.0f, 659.3f, 622.3f, 587.3f, 523.3f, 493.9f,
                          440.0f, 0.0f};
    // Each tine is struck several times: ring it once and copy it.
    std::map<float, Buffer> tines;
    for (int k = 0; k < 24; ++k) {
        if (tune[k] <= 0) continue;
        auto [it, fresh] = tines.try_emplace(tune[k]);
        if (fresh) {
            it->second = silence(0.6f * 4.5f);
            bell(it->second, 0, tune[k] * 2 * (1 + r.range(-0.003f, 0.003f)), 0.6f, 0.35f);
        }
        mixInto(b, it->second, samplesFor(step * float(k) + 0.01f));
    }
    foldTail(b, n);  // the last notes ring on under the first ones
    Sine p1, p2;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[i] += 0.06f * fastSin(0.5f * t / len) * (p1(110.0f) + 0.7f * p2(164.8f));
    }
    finishLoop(b, 0.55f, 0, 0.01f);
    return b;
}

Buffer scareSwell() {
    Rng r = Rng::fromName("swell");
    const float len = 4.0f, over = 0.3f;
    const size_t n = samplesFor(len);
    Buffer b = silence(len + over);
    Biquad stat(Biquad::BandPass, 3000, 0.6f), screech;
    Saw s1, s2;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate, x = t / len;
        if ((i & 63) == 0) screech.set(Biquad::BandPass, 1800 + 500 * std::sin(kTwoPi * x * 2), 8);
        const float tone = s1(233.1f) + s2(246.9f);  // a semitone apart: a slow, sick beating
        b[i] = 0.6f * stat(r.noise()) + 0.4f * screech(tone) + 0.045f * tone;
    }
    // The game swells it by volume; the loop itself stays level and runs on without a gap.
    crossfadeTail(b, n);
    finishLoop(b, 0.7f);
    return b;
}

Buffer standInBeep() {
    Buffer b = silence(0.25f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[i] = std::sin(kTwoPi * 660 * t) * bump(t, 0, 0.25f);
    }
    finish(b, 0.1f, 0.005f, 0.02f);
    return b;
}

void paintingFall(Buffer& b, Rng& r, float len) {
    // A painting coming off its nail: the frame scrapes down the wall, its corner hits the floor, it
    // slaps flat, and the glass breaks into a spray of small bright pieces.
    Biquad scrape(Biquad::BandPass, 1800, 1.5f);
    for (size_t i = 0; i < samplesFor(0.22f) && i < b.size(); ++i) {
        const float t = float(i) / kRate;
        b[i] += 0.25f * bump(t, 0, 0.22f) * scrape(r.noise());
    }
    knock(b, r, 0.22f, {{210, 0.05f, 0.8f}, {460, 0.03f, 0.5f}, {910, 0.015f, 0.3f}}, 1.0f, 1800);
    knock(b, r, 0.34f, {{150, 0.07f, 1.0f}, {380, 0.035f, 0.45f}}, 1.4f, 900);
    for (int i = 0; i < 22; ++i) {
        const float at = 0.35f + 0.7f * std::pow(r.uniform(), 2.0f);
        bell(b, at, r.range(2800, 6500), r.range(0.05f, 0.14f), r.range(0.05f, 0.18f), {1, 2.3f, 3.9f});
    }
}

void cockroachScuttle(Buffer& b, Rng& r, float len) {
    // Cockroaches running over boards: bursts of tiny, dry leg ticks, many legs out of step, the swarm
    // coming near and moving off.
    float next = 0.02f;
    while (next < len - 0.05f) {
        const float near = bump(next, 0, len);
        const float burst = r.range(0.08f, 0.25f);
        for (float t = next; t < std::min(next + burst, len - 0.03f); t += r.range(0.006f, 0.02f))
            noiseHit(b, r, t, 0.0012f, Biquad(Biquad::BandPass, r.range(4000, 8000), 3), 0.4f + 0.6f * near);
        next += burst + r.range(0.02f, 0.12f);
    }
}

void catYowl(Buffer& b, Rng& r, float len) {
    // A tomcat's yowl: a nasal "mrrraooww" whose pitch climbs, wavers and falls, the mouth opening from
    // an "mm" to a wide "ow" and closing again.
    Buffer yowl = voice(
        r, len, [len](float t) { return 420.0f + 520.0f * bump(t, 0.05f, len * 0.95f) + 60.0f * std::sin(kTwoPi * 3.5f * t); },
        [len](float t) { return smoothstep(0, 0.12f, t) * (1 - smoothstep(len - 0.35f, len, t)); }, {780, 1500, 3300}, 0.25f,
        [len](float t) { return 0.15f + 0.5f * bump(t, len * 0.3f, len * 0.8f); });
    Biquad mouth(Biquad::LowPass, 900, 0.9f);
    for (size_t i = 0; i < b.size() && i < yowl.size(); ++i) {
        const float t = float(i) / kRate;
        mouth.set(Biquad::LowPass, 700 + 3200 * bump(t, 0.1f, len), 0.9f);
        b[i] = mouth(yowl[i]);
    }
}

void ghostSteps(Buffer& b, Rng& r, float len) {
    // Something walking slowly overhead: three soft, unhurried steps on old boards, each board groaning
    // as the weight comes off it.
    for (int k = 0; k < 3; ++k) {
        const float at = 0.05f + 0.8f * float(k) + r.range(-0.04f, 0.04f), s = r.range(0.9f, 1.1f);
        knock(b, r, at, {{90 * s, 0.06f, 0.7f}, {200 * s, 0.04f, 0.35f}, {420 * s, 0.02f, 0.15f}}, 0.3f, 900);
        Buffer groan = creak(r, 0.45f, [](float t) { return 35.0f + 40.0f * t; }, {480 * s, 870 * s}, 16, 0.1f, 0.2f);
        mixInto(b, groan, samplesFor(at + 0.12f), 0.25f);
    }
}

/// One shot of a rifle indoors: the crack of the muzzle, the low punch of the blast, and the room.
void gunShot(Buffer& b, Rng& r, float at, float room) {
    noiseHit(b, r, at, 0.004f, Biquad(Biquad::HighPass, 1500, 0.7f), 1.0f);
    knock(b, r, at, {{65, 0.025f, 1.0f}, {140, 0.015f, 0.5f}}, 1.2f, 700);
    Biquad tail(Biquad::BandPass, 500, 0.6f);
    const size_t a = samplesFor(at + 0.004f), n = samplesFor(room * 5);
    for (size_t i = 0; i < n && a + i < b.size(); ++i) b[a + i] += 0.25f * tail(r.noise()) * hit(float(i) / kRate, 0.002f, room);
}

void gunFire(Buffer& b, Rng& r, float len) {
    // A burst held down, ten rounds a second, each shot dying before the next: the loop point falls
    // between two of them.
    for (float at = 0.004f; at < len - 0.05f; at += 0.1f) gunShot(b, r, at + r.range(0, 0.003f), 0.012f);
}

void gunFireEnd(Buffer& b, Rng& r, float len) {
    // The last round of a burst: its room rings on, and the spent cases tinkle on the floor.
    gunShot(b, r, 0.004f, 0.18f);
    for (int i = 0; i < 5; ++i) bell(b, 0.35f + 0.12f * float(i) + r.range(0, 0.05f), r.range(3800, 5200), 0.08f, 0.2f, {1, 2.7f});
}

void gunReload(Buffer& b, Rng& r, float len) {
    // The magazine out (a click and a slide), the full one in (a clunk), the bolt racked back and forward.
    knock(b, r, 0.02f, {{1900, 0.01f, 0.4f}, {3700, 0.006f, 0.2f}}, 0.6f, 3000);
    Biquad slide(Biquad::BandPass, 2200, 2);
    for (size_t i = samplesFor(0.05f); i < samplesFor(0.2f) && i < b.size(); ++i)
        b[i] += 0.2f * bump(float(i) / kRate, 0.05f, 0.2f) * slide(r.noise());
    knock(b, r, 0.45f, {{420, 0.03f, 0.8f}, {1300, 0.012f, 0.4f}}, 1.0f, 1800);
    knock(b, r, 0.75f, {{1500, 0.012f, 0.5f}, {2900, 0.008f, 0.3f}}, 0.8f, 2500);
    knock(b, r, 0.86f, {{900, 0.02f, 0.7f}, {2400, 0.01f, 0.35f}}, 1.0f, 2000);
}

void gunClick(Buffer& b, Rng& r, float len) {
    // The trigger pulled on an empty chamber: a dry, metallic snap.
    knock(b, r, 0.003f, {{2300, 0.008f, 0.6f}, {4100, 0.005f, 0.3f}, {750, 0.01f, 0.2f}}, 0.8f, 3500);
}

// ---- the library ------------------------------------------------------------------------------

/// How a clip ends up: its peak, and how long its edges fade so that it neither starts nor stops with
/// a click.
struct Finish {
    float peak, fadeIn = 0.004f, fadeOut = 0.02f;
};

/// Most clips are drawn the same way: their own randomness, seeded by a name and the take, a length of
/// silence, the recipe's events drawn into it, and the finish.
using Draw = void (*)(Buffer& b, Rng& r, float seconds);
struct Drawn {
    const char* seed;
    int take;
    float seconds;
    Draw draw;
    Finish end;
};

/// The clips that are a single stick-slip creak (hinges, boards): how fast it judders over time, the
/// resonances it excites, and how it swells in and dies away.
struct Creak {
    const char* seed;
    int take;
    float seconds;
    float (*rate)(float t);
    std::vector<float> formants;
    float q, swellIn, dieAway;
    Finish end;
};

/// A scream: the pitch climbs to a hold and sags over the end, the cords roughen towards the middle.
struct Scream {
    const char* seed;
    float seconds;
    float pitch, rise, riseTime, sag, sagFrom;  // Hz: pitch + rise, ramped in and sagging to the end
    float attack, release;
    std::vector<float> formants;
    float breath;
    float rough, roughMore, roughFrom, roughTo;  // rough + roughMore over a bump from roughFrom to roughTo
    Finish end;
};

std::function<Buffer()> drawn(Drawn d) {
    return [d] {
        Rng r = Rng::fromName(d.seed, d.take);
        Buffer b = silence(d.seconds);
        d.draw(b, r, d.seconds);
        finish(b, d.end.peak, d.end.fadeIn, d.end.fadeOut);
        return b;
    };
}

std::function<Buffer()> creaked(Creak c) {
    return [c] {
        Rng r = Rng::fromName(c.seed, c.take);
        Buffer b = creak(r, c.seconds, c.rate, c.formants, c.q, c.swellIn, c.dieAway);
        finish(b, c.end.peak, c.end.fadeIn, c.end.fadeOut);
        return b;
    };
}

std::function<Buffer()> screamed(Scream s) {
    return [s] {
        Rng r = Rng::fromName(s.seed);
        const float len = s.seconds;
        Buffer b = voice(
            r, len, [&s, len](float t) { return s.pitch + s.rise * smoothstep(0, s.riseTime, t) - s.sag * smoothstep(s.sagFrom, len, t); },
            [&s, len](float t) { return smoothstep(0, s.attack, t) * (1 - smoothstep(len - s.release, len, t)); }, s.formants,
            s.breath, [&s](float t) { return s.rough + s.roughMore * bump(t, s.roughFrom, s.roughTo); });
        finish(b, s.end.peak, s.end.fadeIn, s.end.fadeOut);
        return b;
    };
}

struct Recipe {
    std::string name;
    std::function<Buffer()> make;
    bool loops = false;
};

/// Every clip of the library, in the order of SoundLibrary.h.
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = [] {
        std::vector<Recipe> v;
        // Four takes of each floor.
        const struct {
            const char* floor;
            float seconds;
            Draw draw;
            Finish end;
        } floors[] = {
            {"wood", 0.34f, footstepWood, {0.6f}},
            {"concrete", 0.26f, footstepConcrete, {0.55f}},
            {"sand", 0.3f, footstepSand, {0.5f}},
        };
        for (const auto& f : floors)
            for (int take = 1; take <= 4; ++take)
                v.push_back({std::string("footstep_") + f.floor + "_" + std::to_string(take),
                             drawn({f.floor, take, f.seconds, f.draw, f.end})});
        // Four takes of the crawling monster's hand and knee on the boards.
        for (int take = 1; take <= 4; ++take)
            v.push_back({"monster_crawl_" + std::to_string(take), drawn({"crawl", take, 0.42f, monsterCrawl, {0.55f}})});
        const Recipe rest[] = {
            {"door_creak_1", creaked({"creak", 1, 1.3f,
                                      [](float t) {
                                          const float x = t / 1.3f;
                                          return 40.0f + 90.0f * x + 12.0f * std::sin(kTwoPi * 2.3f * t);
                                      },
                                      {640, 1180, 1930, 2900}, 22, 0.12f, 0.25f, {0.7f, 0.01f, 0.05f}})},
            {"door_creak_2", creaked({"creak", 2, 1.9f,
                                      [](float t) {
                                          return 70.0f + 40.0f * std::sin(kTwoPi * 0.8f * t) + 25.0f * std::sin(kTwoPi * 3.1f * t);
                                      },
                                      {520, 990, 1650, 2500}, 26, 0.2f, 0.4f, {0.7f, 0.01f, 0.05f}})},
            {"door_slam", drawn({"slam", 0, 1.3f, doorSlam, {0.9f, 0.002f, 0.1f}})},
            {"door_locked", drawn({"locked", 0, 0.95f, doorLocked, {0.7f}})},
            {"door_unlock", drawn({"unlock", 0, 0.75f, doorUnlock, {0.7f}})},
            {"drawer_open", drawn({"drawer", 0, 0.95f, drawerOpen, {0.6f, 0.01f, 0.05f}})},
            {"cabinet_open", drawn({"cabinet", 0, 0.8f, cabinetOpen, {0.6f}})},
            {"safe_open", drawn({"safe", 0, 2.1f, safeOpen, {0.8f, 0.004f, 0.1f}})},
            {"wardrobe_open", drawn({"wardrobeopen", 0, 1.2f, wardrobeOpen, {0.55f, 0.004f, 0.1f}})},
            {"wardrobe_shut", drawn({"wardrobeshut", 0, 1.6f, wardrobeShut, {0.5f, 0.004f, 0.1f}})},
            {"prison_door_open", drawn({"prisondoor", 0, 2.2f, prisonDoorOpen, {0.75f, 0.004f, 0.1f}})},
            {"prison_door_locked", drawn({"prisonlocked", 0, 1.0f, prisonDoorLocked, {0.7f, 0.002f, 0.1f}})},
            {"prison_door_unlock", drawn({"prisonunlock", 0, 2.6f, prisonDoorUnlock, {0.75f, 0.004f, 0.1f}})},
            {"cellar_door_open", drawn({"cellardoor", 0, 2.3f, cellarDoorOpen, {0.75f, 0.01f, 0.1f}})},
            {"cellar_door_locked", drawn({"cellarlocked", 0, 0.9f, cellarDoorLocked, {0.75f, 0.002f, 0.1f}})},
            {"cellar_door_unlock", drawn({"cellarunlock", 0, 2.7f, cellarDoorUnlock, {0.75f, 0.004f, 0.1f}})},
            {"door_unlock_open", drawn({"unlockopen", 0, 1.9f, doorUnlockOpen, {0.7f, 0.004f, 0.08f}})},
            {"door_unlock_open_long", drawn({"unlockopenlong", 0, 2.5f, doorUnlockOpenLong, {0.7f, 0.004f, 0.08f}})},
            {"vitrine_open", drawn({"vitrine", 0, 0.8f, vitrineOpen, {0.55f, 0.003f, 0.08f}})},
            {"safe_locked", drawn({"safelocked", 0, 0.8f, safeLocked, {0.75f, 0.002f, 0.1f}})},
            {"floor_creak", creaked({"floor", 0, 1.1f, [](float t) { return 25.0f + 45.0f * std::sin(kPi * t / 1.1f); },
                                     {380, 720, 1310}, 16, 0.2f, 0.4f, {0.7f, 0.01f, 0.1f}})},
            {"pickup_key", drawn({"key", 0, 0.65f, pickupKey, {0.55f, 0.004f, 0.08f}})},
            {"pickup_item", drawn({"item", 0, 0.55f, pickupItem, {0.5f}})},
            {"button_click", drawn({"button", 0, 0.12f, buttonClick, {0.5f, 0.001f, 0.02f}})},
            {"whisper_1", drawn({"whisper", 1, 2.0f, whisper, {0.45f, 0.02f, 0.1f}})},
            {"whisper_2", drawn({"whisper", 2, 2.6f, whisper, {0.45f, 0.02f, 0.1f}})},
            {"scream_girl", screamed({"girl", 1.7f, 880, 260, 0.3f, 200, 0.9f, 0.06f, 0.5f, {1050, 1600, 3100}, 0.35f,
                                      0.25f, 0.45f, 0.1f, 1.2f, {0.85f, 0.01f, 0.1f}})},
            {"scream_woman", screamed({"woman", 2.2f, 560, 190, 0.35f, 160, 1.2f, 0.08f, 0.7f, {850, 1250, 2900}, 0.45f,
                                       0.3f, 0.5f, 0.15f, 1.6f, {0.85f, 0.01f, 0.12f}})},
            {"breath_calm",
             drawn({"calm", 0, 3.4f * 1, [](Buffer& b, Rng& r, float) { breathing(b, r, false); }, {0.4f, 0.005f, 0.01f}}),
             true},
            {"breath_hunting",
             drawn({"hunt", 0, 0.7f * 4, [](Buffer& b, Rng& r, float) { breathing(b, r, true); }, {0.7f, 0.005f, 0.01f}}),
             true},
            {"cat_yowl", drawn({"cat", 0, 1.6f, catYowl, {0.75f, 0.01f, 0.1f}})},
            {"ghost_steps", drawn({"ghoststeps", 0, 2.4f, ghostSteps, {0.6f, 0.004f, 0.1f}})},
            {"monster_roar", drawn({"roar", 0, 2.3f, monsterRoar, {0.9f, 0.01f, 0.1f}})},
            {"monster_bite", drawn({"bite", 0, 0.65f, monsterBite, {0.85f, 0.002f, 0.05f}})},
            {"baby_cry", babyCry},
            {"baby_laugh", babyLaugh},
            {"door_smash", drawn({"smash", 0, 1.7f, doorSmash, {0.9f, 0.002f, 0.15f}})},
            {"door_bash", drawn({"bash", 0, 0.9f, doorBash, {0.85f, 0.002f, 0.12f}})},
            {"object_fall", drawn({"fall", 0, 1.2f, objectFall, {0.85f, 0.002f, 0.12f}})},
            {"painting_fall", drawn({"painting", 0, 1.3f, paintingFall, {0.8f, 0.004f, 0.1f}})},
            {"cockroach_scuttle", drawn({"roach", 0, 1.8f, cockroachScuttle, {0.55f, 0.004f, 0.05f}})},
            {"dust_fall", drawn({"dust", 0, 2.4f, dustFall, {0.6f, 0.01f, 0.15f}})},
            {"bed_thump", drawn({"bed", 0, 1.1f, bedThump, {0.8f, 0.003f, 0.1f}})},
            {"light_switch", drawn({"switch", 0, 0.22f, lightSwitch, {0.6f, 0.001f, 0.03f}})},
            {"flicker_buzz", drawn({"buzz", 0, 1.6f, flickerBuzz, {0.5f, 0.01f, 0.05f}})},
            {"earthquake_rumble", earthquakeRumble, true},
            {"heart_beat", drawn({"heart", 0, 2 * 0.9f, heartBeat, {0.85f, 0.005f, 0.01f}}), true},
            {"scare_sting", drawn({"sting", 0, 1.5f, scareSting, {0.9f, 0.002f, 0.1f}})},
            {"gun_fire", drawn({"gunfire", 0, 1.0f, gunFire, {0.85f, 0.002f, 0.01f}}), true},
            {"gun_fire_end", drawn({"gunend", 0, 1.2f, gunFireEnd, {0.85f, 0.002f, 0.1f}})},
            {"gun_reload", drawn({"reload", 0, 1.05f, gunReload, {0.6f, 0.002f, 0.05f}})},
            {"gun_click", drawn({"gunclick", 0, 0.12f, gunClick, {0.5f, 0.001f, 0.02f}})},
            {"music_drone", musicDrone, true},
            {"music_chase", musicChase, true},
            {"music_end", musicEnd, true},
            {"music_diary", musicDiary, true},
            {"scare_swell", scareSwell, true},
        };
        v.insert(v.end(), std::begin(rest), std::end(rest));
        return v;
    }();
    return all;
}

}  // namespace

const std::vector<std::string>& soundClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& r : recipes()) n.push_back(r.name);
        return n;
    }();
    return names;
}

bool soundClipLoops(const std::string& name) {
    for (const auto& r : recipes())
        if (r.name == name) return r.loops;
    return false;
}

std::shared_ptr<AudioClip> makeSoundClip(const std::string& name) {
    for (const auto& r : recipes())
        if (r.name == name) return std::make_shared<AudioClip>(name, r.make(), int(kRate));
    return nullptr;
}

std::shared_ptr<void> findSoundClip(Engine& engine, const std::string& name) {
    if (auto clip = makeSoundClip(name)) return clip;
    engine.log().warn("AudioClip: no clip named \"" + name + "\"; playing a quiet beep instead");
    engine.assets().markStandIn("AudioClip", name);
    auto standIn = std::make_shared<AudioClip>(name, standInBeep(), int(kRate));
    standIn->standIn = true;
    return standIn;
}

HEX_REGISTER_ASSET_KIND("AudioClip", findSoundClip)

}  // namespace hex
