#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On a single wardrobe door: the first time its own opening clip ("openH" or "openV") runs, the door
/// is marked open and loses its tag, so nothing takes it for a shut door again.
class GardeDoorOpen : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Untagged"};

    HEX_FIELD(bool, doorOpen) = false;

    void update() override;
};

}  // namespace game
