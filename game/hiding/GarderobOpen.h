#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On a two-door cabinet: the first time its own clip "openDoor" runs, both doors are marked open and
/// lose their tags, in the same frame.
class GarderobOpen : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Untagged"};

    HEX_FIELD(bool, doorVopen) = false;
    HEX_FIELD(bool, doorHopen) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorV);
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorH);

    void update() override;
};

}  // namespace game
