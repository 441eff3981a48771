/*
 * Counts frame time up to a randomly drawn delay, then starts one of three coroutines that vary
 * the light's intensity over several frames. Each routine writes through setIntensity(), where the
 * gate may refuse a change, and passes the time left until its own last write. start() must record
 * the light's intensity first, because every effect uses it as its normal level and returns to it.
 */
#include "game/atmosphere/FlashlightBasicFlicker.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "game/support/SettingsKeys.h"

namespace game {

namespace {

constexpr float kFadeStep = 0.02f;   // per frame, not per second: the fade is as long as the light is bright
constexpr int kJitterFrames = 45;
constexpr float kJitterFloor = 0.1f;

/// A table step: dark or normal, then the wait.
struct Step {
    bool normal;
    float wait;
};
// The last step is normal with no wait, so the table ends by restoring the light and the routine
// finishes at once.
constexpr std::array<Step, 10> kMild{{{false, 0.2f}, {true, 0.1f}, {false, 0.1f}, {true, 0.1f}, {false, 0.2f},
                                       {true, 0.1f}, {false, 0.2f}, {true, 0.2f}, {false, 0.1f}, {true, 0}}};
constexpr std::array<Step, 5> kFadeTail{{{true, 0.1f}, {false, 0.1f}, {true, 0.1f}, {false, 0.2f}, {true, 0}}};

template <size_t N>
double waitsAfter(const std::array<Step, N>& steps, size_t i) {
    double sum = 0;
    for (size_t k = i; k < N; ++k) sum += steps[k].wait;
    return sum;
}

}  // namespace

void FlashlightBasicFlicker::start() {
    if (auto* light = getComponent<hex::Light>()) startIntensity = light->intensity;
    currentIntensity = startIntensity;
    gate_.setReduced(engine().prefs().getInt(settings::kReducedFlicker, 0) == 1);
    GenerateMaxTime();
}

void FlashlightBasicFlicker::GenerateMaxTime() {
    // With the default fields the delay falls between 60 - 20 = 40 s and 60 + 20 = 80 s.
    timerMax = delayTimeBeforeEffect + engine().random().range(-delayTimeOffset, delayTimeOffset);
}

void FlashlightBasicFlicker::update() {
    timer += time().deltaTime;
    if (!(timer > timerMax)) return;
    timer = 0;
    GenerateMaxTime();
    // The setting is read at each effect, so switching it mid-level counts from the next one.
    gate_.setReduced(engine().prefs().getInt(settings::kReducedFlicker, 0) == 1);
    ++effectsPlayed;
    switch (engine().random().range(0, 3)) {
        case 0: startRoutine(MildFlicker()); break;
        case 1: startRoutine(FadeFlicker()); break;
        default: startRoutine(RandomIntensity()); break;
    }
}

void FlashlightBasicFlicker::setIntensity(float value, double untilLast) {
    auto* light = getComponent<hex::Light>();
    // The gate compares against what the light really shows, which can differ from
    // currentIntensity if something else has written to it.
    const float shown = light ? light->intensity : currentIntensity;
    // A refused change leaves both currentIntensity and the light as they were.
    if (!gate_.allows(time().time, shown, value, untilLast)) return;
    currentIntensity = value;
    if (light) light->intensity = currentIntensity;
}

hex::Routine FlashlightBasicFlicker::MildFlicker() {
    for (size_t i = 0; i < kMild.size(); ++i) {
        setIntensity(kMild[i].normal ? startIntensity : 0, waitsAfter(kMild, i));
        if (kMild[i].wait > 0) co_await wait(kMild[i].wait);
    }
}

hex::Routine FlashlightBasicFlicker::FadeFlicker() {
    const double tail = waitsAfter(kFadeTail, 0);
    // The fade runs on its own count so that a held-back step (reduced flicker) does not lengthen it.
    float level = currentIntensity;
    bool faded = false;
    while (!faded) {
        level -= kFadeStep;
        if (level < 0) {
            level = 0;
            faded = true;
        }
        // Counts the fade writes still to come. At level 0.1 it gives 0.1 / 0.02 + 1 = 6: five
        // steps down to about zero and one that falls below it and ends the loop. The current
        // frame time turns the count into an estimate in seconds.
        const double framesLeft = faded ? 1.0 : static_cast<double>(level / kFadeStep) + 1.0;
        setIntensity(level, framesLeft * time().deltaTime + tail);
        co_await nextFrame();
    }
    for (size_t i = 0; i < kFadeTail.size(); ++i) {
        setIntensity(kFadeTail[i].normal ? startIntensity : 0, waitsAfter(kFadeTail, i));
        if (kFadeTail[i].wait > 0) co_await wait(kFadeTail[i].wait);
    }
}

hex::Routine FlashlightBasicFlicker::RandomIntensity() {
    for (int i = 0; i < kJitterFrames; ++i) {
        setIntensity(engine().random().range(kJitterFloor, startIntensity), (kJitterFrames - i) * time().deltaTime);
        co_await nextFrame();
    }
    // The jitter stops on a random level, so this write brings the normal one back.
    setIntensity(startIntensity, 0);
}

HEX_REGISTER(FlashlightBasicFlicker, Behaviour)

}  // namespace game
