#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"

namespace game {

/// The speaker in the menu: a tap on it switches the music off or on, and the choice is stored, so the
/// next start finds the music as the player left it.
class pressSpeaker : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"speaker"};
    static constexpr float kTapLength = 100;

    HEX_FIELD(hex::Ref<hex::SceneObject>, musicHolder);  // carries turnOnOffMusic
    HEX_FIELD(bool, musicOnOff) = true;
    HEX_FIELD(hex::Asset<hex::Texture>, TextureOn);
    HEX_FIELD(hex::Asset<hex::Texture>, TextureOff);

    void start() override;
    void update() override;

private:
    void switchMusic(bool on);
};

}  // namespace game
