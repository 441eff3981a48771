#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A marker for finding door blows while tuning: says so in the log when a "doorSmash" body enters.
class DoorSmash : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"doorSmash"};

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
