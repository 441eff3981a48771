/*
 * Ties each event of the house to one clip field and hands that clip to `sound::oneShot` with this
 * component as the context. The methods keep no state and do not depend on one another, so they
 * can be called in any order.
 */
#include "game/atmosphere/playSoundEffects.h"

#include "engine/core/Registration.h"
#include "game/support/SoundPlay.h"

namespace game {

void playSoundEffects::monsterHeads() { sound::oneShot(*this, monsterHeadsSound); }
void playSoundEffects::playEndSound() { sound::oneShot(*this, endSound); }
void playSoundEffects::bokhyllaFalls() { sound::oneShot(*this, bokhyllaSound); }
void playSoundEffects::bokhyllaFalls2() { sound::oneShot(*this, bokhyllaSound2); }
void playSoundEffects::babyJumpBed() { sound::oneShot(*this, babyjumpbed); }
void playSoundEffects::dustRoof1() { sound::oneShot(*this, dustFromRoof1); }
void playSoundEffects::dustRoof2() { sound::oneShot(*this, dustFromRoof2); }
void playSoundEffects::tavlaFlyger() { sound::oneShot(*this, TavlaFlyger); }
void playSoundEffects::babyHeadEnd() { sound::oneShot(*this, BabyHeadEnd); }
void playSoundEffects::hexmorraScream() { sound::oneShot(*this, HexmorraScream); }

HEX_REGISTER(playSoundEffects, Behaviour)

}  // namespace game
