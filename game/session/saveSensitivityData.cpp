/*
 * Keeps its holder across scene loads; SaveData casts to int, so 149.9 is stored as 149 and 0.6 as
 * 0, which WhenScenStarts reads as not set.
 */
#include "game/session/saveSensitivityData.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/session/KeepAcrossLoads.h"
#include "engine/prefs/Prefs.h"

namespace game {

void saveSensitivityData::start() {
    keepAcrossLoads(*this);
}

void saveSensitivityData::SaveData() { engine().prefs().setInt("SensSlideData", static_cast<int>(sliderValue)); }

HEX_REGISTER(saveSensitivityData, Behaviour)

}  // namespace game
