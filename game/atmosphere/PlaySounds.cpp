/*
 * Maps parameterless operations to one-shot clips at this object's position. Each call is
 * independent, with no flag or check against overlap, so calling twice plays the clip twice.
 */
#include "game/atmosphere/PlaySounds.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void PlaySounds::inDoor() { sound::atPosition(*this, seeSound); }
void PlaySounds::hexmorraScream() { sound::atPosition(*this, screamSound); }
void PlaySounds::hexmorraWalk() { sound::atPosition(*this, walkSound); }
// This plays the `flicker` clip and does not alter a light; FlashlightOff changes the ambient
// itself.
void PlaySounds::flickerLight() { sound::atPosition(*this, flicker); }
void PlaySounds::hexmorraFace() { sound::atPosition(*this, faceSee); }
// In the outage this comes 2.7 s before the light returns.
void PlaySounds::lightButton() { sound::atPosition(*this, lightSwitch); }
void PlaySounds::headTavla() { sound::atPosition(*this, tavlaHead); }
void PlaySounds::slamDoor() { sound::atPosition(*this, doorSlam); }
void PlaySounds::screenFace() { sound::atPosition(*this, faceScreen); }
void PlaySounds::hexmorraStand() { sound::atPosition(*this, standHexmorra); }
void PlaySounds::faceScare() { sound::atPosition(*this, scareFace); }
void PlaySounds::tvScreen() { sound::atPosition(*this, TVscreenscareFace); }

HEX_REGISTER(PlaySounds, Behaviour)

}  // namespace game
