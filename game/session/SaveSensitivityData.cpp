#include "game/session/SaveSensitivityData.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "game/session/KeepAcrossLoads.h"

namespace game {

void SaveSensitivityData::awake() {
    keepAcrossLoads(*this);
}

void SaveSensitivityData::reflect(hex::TypeBuilder<SaveSensitivityData>& t) {
    t.property<float>(
        "sliderValue", [](const SaveSensitivityData&) { return SaveSensitivityData::sliderValue; },
        [](SaveSensitivityData&, const float& v) { SaveSensitivityData::sliderValue = v; });
}

HEX_REGISTER(SaveSensitivityData, Behaviour)

}  // namespace game
