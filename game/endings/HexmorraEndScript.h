#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// A short ending that runs by itself when its object is switched on: the stick goes, a sound, "you
/// made it", the black, and the menu, with no advertisement on the way.
class HexmorraEndScript : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::AudioClip>, endLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, youMadeItText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, fadeBlack);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickRing);

    void start() override;
    hex::Routine opening();
    hex::Routine end();
};

}  // namespace game
