#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The level chooser's panel: any touch while it is up moves on to the difficulty panel, with the first
/// level chosen.
class StartDifficultyMenu : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, difficultyMenu);  // shown
    HEX_FIELD(hex::Ref<hex::SceneObject>, levelMenu);       // hidden
    HEX_FIELD(hex::Ref<hex::SceneObject>, whatLevel);       // carries WhatLevelIsVald

    void update() override;
};

}  // namespace game
