#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace hex {
class Image;
}

namespace game {

/// What the level does the moment it starts: hold the antagonists back, write the chosen difficulty's
/// tuning into them and into the player's health, fade in from black, and load the look sensitivity.
class WhenScenStarts : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, difficultyHolder);  // not used by the setup
    HEX_FIELD(hex::Ref<hex::SceneObject>, savedValue);        // carries saveSensitivityData
    HEX_FIELD(hex::Ref<hex::Image>, fadeBlack);
    HEX_FIELD(hex::Ref<hex::Image>, bloodScreenHexmorra);
    HEX_FIELD(hex::Ref<hex::Image>, fadeBiteScreen);
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHealth);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorra);
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelman);
    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, Bigbaby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, babyStartPos);
    HEX_FIELD(hex::Ref<hex::SceneObject>, diary);

    void start() override;
    /// Tuning rows whose class or field is not registered (the scene check's list).
    static std::vector<std::string> tuningProblems();

private:
    void writeTuning(int column);
};

}  // namespace game
