#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A line on the screen for as long as the player stands here: shown on the way in, gone on the way
/// out. `texter` picks which of the two lines this place shows.
class StartTextTrigger : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, startText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, touchCabinetText);
    HEX_FIELD(bool, texter) = true;

    void onTriggerEnter(hex::Collider& other) override;
    void onTriggerExit(hex::Collider& other) override;

private:
    const hex::Ref<hex::SceneObject>& chosenText() const { return texter ? startText : touchCabinetText; }
};

}  // namespace game
