#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A spider runs from the player's light: `spiderAnim` told to go (`DestroySpider.destroy`) and run
/// ("SpiderWalk2"), its legs on `spiderAnim2` scuttling ("walk"); once.
class SpiderRunAway : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, spiderAnim);
    HEX_FIELD(hex::Ref<hex::SceneObject>, spiderAnim2);
    HEX_FIELD(hex::Asset<hex::AudioClip>, playerSound);  // not used

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
