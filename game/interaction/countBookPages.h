#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The diary's loose pages. At exactly eight the player is told to head for the exit door, once; the
/// page exit door reads `bookPages` itself and wants exactly eight.
class countBookPages : public hex::Behaviour {
public:
    static constexpr int kAllPages = 8;

    HEX_FIELD(int, bookPages) = 0;
    HEX_FIELD(bool, allPagesFound) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, NowHeadToExitDoorSkylt);

    void update() override;

    HEX_OP(void, countUpBookPages)();
};

}  // namespace game
