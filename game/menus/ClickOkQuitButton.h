#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The quit dialogue's way out: the road to the menu through the advertisement holder. Any touch does
/// it while it is enabled; with it disabled, its button's press does (clickOkQuit).
class ClickOkQuitButton : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, PlayAdsHolder);  // inactive, carries ShowAds

    void update() override;
    /// The press of the button it sits on; nothing while that button is not on screen.
    HEX_OP(void, clickOkQuit)();

private:
    void leave();
};

}  // namespace game
