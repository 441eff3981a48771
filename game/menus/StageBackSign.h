#pragma once
#include "game/menus/RoomSign.h"

namespace game {

/// A "back" sign: the camera goes back to the room, whose signs are all live again. The two views'
/// back signs differ only in their tag and the clip.
class StageBackSign : public RoomSign {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, helpButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playButton);

protected:
    void nextSignsOn() override;
};

}  // namespace game
