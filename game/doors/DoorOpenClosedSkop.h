#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A cupboard door: the first frame one of its opening clips plays (the monster's "OpenDoor", or the
/// clip a tap plays), it is open for good and carries no tag.
class DoorOpenClosedSkop : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Untagged"};
    static constexpr const char* kOpeningClips[] = {"OpenDoor",    "KitchenDoorL", "KitchenDoorR", "VitrinDoorL",
                                                    "VitrinDoorR", "CabinetDoorL", "CabinetDoorR"};

    HEX_FIELD(bool, doorOpen) = false;

    void update() override;
};

}  // namespace game
