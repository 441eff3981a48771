#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// She stands in a doorway and is pulled away out of it (the default clip of `animationHolder`, the
/// bank's `inDoor`); 1 s later she is gone. Every entry plays the sound again.
class HexmorraDoor : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundHolder);

    void onTriggerEnter(hex::Collider& other) override;

private:
    hex::Routine appear();
};

}  // namespace game
