/*
 * Reads one stored integer at start, passing the field's own value as the fallback for a key that
 * is not there.
 */
#include "game/session/TestLoadData.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "game/support/SettingsKeys.h"

namespace game {

void TestLoadData::start() { data = engine().prefs().getInt(settings::kBestScoreLevel2, data); }

HEX_REGISTER(TestLoadData, Behaviour)

}  // namespace game
