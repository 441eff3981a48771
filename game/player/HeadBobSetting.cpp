#include "game/player/HeadBobSetting.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "game/player/Footsteps.h"
#include "game/support/SettingsKeys.h"

namespace game {

void HeadBobSetting::start() { rest_ = transform().localPosition(); }

void HeadBobSetting::lateUpdate() {
    // Clips are applied before this hook, so the head is back at rest before the frame is drawn.
    auto* anim = getComponent<hex::Animation>();
    if (!anim || !anim->isPlaying(kHeadBobClip)) return;
    if (engine().prefs().getInt(settings::kNoHeadBob, 0) == 1) transform().setLocalPosition(rest_);
}

HEX_REGISTER(HeadBobSetting, Behaviour)

}  // namespace game
