/*
 * Hands its object to keepAcrossLoads in awake; the slider value is static and would outlast the
 * object anyway.
 */
#include "game/session/SaveSensitivityData.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/support/KeepAcrossLoads.h"

namespace game {

void SaveSensitivityData::awake() {
    keepAcrossLoads(*this);
}

HEX_REGISTER(SaveSensitivityData, Behaviour)

}  // namespace game
