#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace hex {
class Text;
}

namespace game {

class gardeOpenClosed;

/// The close/open control shown while the player is inside a wardrobe. A press on its button pulls
/// the doors shut or pushes them open, with their clips and sounds. Each press toggles once, and a
/// press while the doors are still swinging is let go: the doors finish the way they were going.
class klickGardeCloseButton : public hex::Behaviour {
public:
    /// The wardrobe's body, with the doors' clip animation and gardeOpenClosed.
    HEX_FIELD(hex::Ref<hex::SceneObject>, gardeDoors);
    /// The doors are shut by the player: the next press opens them.
    HEX_FIELD(bool, gardeOpen) = false;
    /// The button's words, which follow what a press would do.
    HEX_FIELD(hex::Ref<hex::Text>, label);
    HEX_FIELD(std::string, closeText) = "Pull the doors shut";
    HEX_FIELD(std::string, openText) = "Push the doors open";

    void update() override;
    /// The button's press.
    HEX_OP(void, toggleDoors)();

private:
    gardeOpenClosed* wardrobe() const;
    void showLabel();
};

}  // namespace game
