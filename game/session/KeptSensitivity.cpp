/*
 * Keeps its holder across scene loads from start on, and writes sliderValue to the preferences
 * when SaveData runs, where 149.9 is stored as 149.
 */
#include "game/session/KeptSensitivity.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "game/support/KeepAcrossLoads.h"
#include "game/support/SettingsKeys.h"

namespace game {

void saveSensitivityData::start() {
    keepAcrossLoads(*this);
}

void saveSensitivityData::SaveData() { engine().prefs().setIntTruncated(settings::kLookSensitivity, sliderValue); }

HEX_REGISTER(saveSensitivityData, Behaviour)

}  // namespace game
