#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The volume inside a wardrobe. The player stepping in brings up the close/open control and counts
/// as hidden for the chaser; stepping out takes both back and leaves the doors open, swinging them
/// open if the player had shut them.
class gardeTriggerScript : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    /// The close/open control (carries klickGardeCloseButton).
    HEX_FIELD(hex::Ref<hex::SceneObject>, closeGardeDoors);
    HEX_FIELD(hex::Ref<hex::SceneObject>, monster);
    /// The wardrobe's body: gardeOpenClosed and the doors' clip animation.
    HEX_FIELD(hex::Ref<hex::SceneObject>, triggerHolder);

    void onTriggerEnter(hex::Collider& other) override;
    void onTriggerExit(hex::Collider& other) override;
};

}  // namespace game
