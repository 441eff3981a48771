#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A quiet dot at the screen's centre while the player looks at something a tap would handle, within
/// the reach that tap has: the dispatcher's doors, drawers, safe and exit, the pickups and hiding
/// places, the wall cabinets. It only looks; what a tap does is the tap handlers' business. Off when
/// the setting says 0.
class TapHint : public hex::Behaviour {
public:
    static constexpr float kPickupRange = 4.0f;
    static constexpr float kCabinetRange = 3.0f;
    static constexpr hex::TagList tags{"spruta", "doorkey", "keyPiece", "diary", "MetalCan", "boxOverKey",
                                       "hyllaRasar", "babyWatch", "bookPage", "cabinet"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, hint);        // the dot, shown and hidden
    HEX_FIELD(hex::Ref<hex::SceneObject>, dispatcher);  // carries OpenDoor, whose layers its taps test

    void update() override;

    /// Whether a tap at the screen's centre would reach something that answers it.
    bool lookingAtTappable();
};

}  // namespace game
