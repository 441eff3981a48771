/*
 * Runs the shooting loop on the object's own audio source and carries one flag, `slutSkjutande`,
 * from `skjuter` to `skjuterSlut`, so the end clip follows only a burst that began; the reload and
 * click sounds ignore that flag.
 */
#include "game/atmosphere/SoundEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void SoundEffects::start() {}

void SoundEffects::skjuter() {
    if (auto* source = getComponent<hex::AudioSource>()) {
        source->loop = true;
        source->play();
    }
    slutSkjutande = true;
}

void SoundEffects::skjuterInte() {
    if (auto* source = getComponent<hex::AudioSource>()) source->stop();
    skjuterSlut();
}

void SoundEffects::skjuterSlut() {
    // A stop without a burst, or a second stop in a row, ends here and plays no tail.
    if (!slutSkjutande) return;
    sound::atPosition(*this, vapenLjudEnd);
    slutSkjutande = false;
}

void SoundEffects::reloadTheGun() { sound::atPosition(*this, reloadLjud); }
void SoundEffects::gunClick() { sound::atPosition(*this, clickLjud); }

HEX_REGISTER(SoundEffects, Behaviour)

}  // namespace game
