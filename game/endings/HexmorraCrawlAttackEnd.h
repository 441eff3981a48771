#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The close of the girl's crawl at the player: the crawl and its sound, the player held still, a
/// blink of black that takes her face away, and the player let go with the girl back in the house.
class HexmorraCrawlAttackEnd : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraCrawlAttack);
    HEX_FIELD(hex::Ref<hex::SceneObject>, blackScreen);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraCrawlFace);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, stopMovement);  // carries FPSControllerNEW
    HEX_FIELD(hex::Ref<hex::SceneObject>, touchArea);
    HEX_FIELD(hex::Asset<hex::AudioClip>, crawlSound);

    HEX_OP(void, crawlEnd)();
    hex::Routine blackScreenEnd();

private:
    void holdPlayer(bool held);
};

}  // namespace game
