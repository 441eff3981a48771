#pragma once
#include "engine/core/Behaviour.h"

namespace hex {
class Image;
}

namespace game {

/// What the level does the moment it starts: hold the antagonists back, write the chosen difficulty's
/// tuning into them and into the player's health, fade in from black, and load the look sensitivity.
class WhenScenStarts : public hex::Behaviour {
public:
    hex::Ref<hex::SceneObject> difficultyHolder;  // not used by the setup
    hex::Ref<hex::SceneObject> savedValue;        // carries saveSensitivityData
    hex::Ref<hex::Image> fadeBlack;
    hex::Ref<hex::Image> bloodScreenHexmorra;
    hex::Ref<hex::Image> fadeBiteScreen;
    hex::Ref<hex::SceneObject> playerHealth;
    hex::Ref<hex::SceneObject> hexmorra;
    hex::Ref<hex::SceneObject> thornelman;
    hex::Ref<hex::SceneObject> baby;
    hex::Ref<hex::SceneObject> Bigbaby;
    hex::Ref<hex::SceneObject> babyStartPos;
    hex::Ref<hex::SceneObject> diary;

    void start() override;
    static void reflect(hex::TypeBuilder<WhenScenStarts>& t);

private:
    void writeTuning(int column);
};

}  // namespace game
