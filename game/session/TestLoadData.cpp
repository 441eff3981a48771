#include "game/session/TestLoadData.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"

namespace game {

void TestLoadData::start() { data = engine().prefs().getInt("BestScoreLevel_2", data); }

HEX_REGISTER(TestLoadData, Behaviour)

}  // namespace game
