#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A drawer: the first frame one of its opening clips plays ("openDrawer", or the clip a tap plays), it
/// is open for good and carries no tag.
class DrawerOpen : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Untagged"};
    static constexpr const char* kOpeningClips[] = {"openDrawer", "ByroLodaAnim", "HallDrawerLoda"};

    HEX_FIELD(bool, doorOpen) = false;

    void update() override;
};

}  // namespace game
