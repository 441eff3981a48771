/*
 * Keeps a pitch field and the audio source's pitch moving together, up by seeGhost and down by
 * countDown. counderOn is the request for one calming step: update takes it and starts the
 * routine, which raises it again while pitch is still above kCalm.
 */
#include "game/health/HeartBeat.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"

namespace game {

void HeartBeat::start() {
    if (auto* source = getComponent<hex::AudioSource>()) source->pitch = pitch;
}

void HeartBeat::seeGhost() {
    changePitch(kRaise);
    counderOn = true;
}

void HeartBeat::update() {
    if (counderOn && pitch > kCalm) {
        startRoutine(countDown());
        counderOn = false;
    }
}

// One step per run: 1.3 falls to 1.28 and so on to 1.06, then 1.04, which ends the chain.
hex::Routine HeartBeat::countDown() {
    co_await wait(kCalmEvery);
    if (pitch > kCalm) {
        changePitch(-kCalmStep);
        counderOn = true;
    }
}

void HeartBeat::changePitch(float by) {
    if (auto* source = getComponent<hex::AudioSource>()) source->pitch += by;
    pitch += by;
}

HEX_REGISTER(HeartBeat, Behaviour)

}  // namespace game
