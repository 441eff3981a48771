#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// On a ghost whose clip "Ghostlook" turns it to look: the first frame that clip plays, `obj` turns to
/// face the player and jumps to the `closerPlayer` mark, and 5 s later `ghost` is switched off.
class GhostHaveLook : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Untagged"};

    HEX_FIELD(bool, ghostlooked) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, ghost);
    HEX_FIELD(hex::Ref<hex::SceneObject>, Player);
    HEX_FIELD(hex::Ref<hex::SceneObject>, closerPlayer);
    HEX_FIELD(hex::Ref<hex::SceneObject>, obj);

    void update() override;

private:
    hex::Routine ghostactive();
};

}  // namespace game
