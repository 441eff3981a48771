#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// What the three difficulty buttons share: the press records the choice, clicks, swaps the buttons
/// for the loading text and starts the level. Each button names its difficulty.
class DifficultyButton : public hex::Behaviour {
public:
    static constexpr const char* kLevelScene = "Scen";

    HEX_FIELD(hex::Ref<hex::SceneObject>, difficultyButtons);  // hidden on press
    HEX_FIELD(hex::Ref<hex::SceneObject>, ljudHolder);         // carries soundEffectsMenu
    HEX_FIELD(hex::Ref<hex::SceneObject>, loadingText);        // shown on press

    /// Loads the level, replacing the menu (at the end of this frame).
    HEX_OP(void, play)();

protected:
    /// One of BetweenScenesValues::kDifficulties.
    virtual const char* difficulty() const = 0;
    void press();
};

}  // namespace game
