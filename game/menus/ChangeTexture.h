#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"

namespace game {

/// A level's picture on the chooser: level 1 shows the first texture, level 2 the second; any other
/// number leaves the picture alone.
class ChangeTexture : public hex::Behaviour {
public:
    HEX_FIELD(hex::Asset<hex::Texture>, myTexture1);
    HEX_FIELD(hex::Asset<hex::Texture>, myTexture2);
    HEX_FIELD(float, levelVald) = 0;

    void update() override;
};

}  // namespace game
