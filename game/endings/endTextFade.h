#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The end text of the page ending, and what follows it: the end camera in the family's room, the
/// girl's and her mother's portraits falling from the wall, "the end", and the road to the menu.
/// Runs once, when its sign is first shown.
class endTextFade : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, headCamera);
    HEX_FIELD(hex::Ref<hex::SceneObject>, endCamera);
    HEX_FIELD(hex::Ref<hex::SceneObject>, blackScreen);
    HEX_FIELD(hex::Ref<hex::SceneObject>, baby);
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraTavla);     // clip "HexmorraTavla"
    HEX_FIELD(hex::Ref<hex::SceneObject>, hexmorraMomTavla);  // clip "HexmorraMomTavla"
    HEX_FIELD(hex::Ref<hex::SceneObject>, tavlorSoundHolder);  // carries soundEffectCam2
    HEX_FIELD(hex::Ref<hex::SceneObject>, theEndText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, PlayAdsHolder);  // carries ShowAds, inactive

    void start() override;
    HEX_OP(void, skyltFade)();
    hex::Routine toTheMenu();
};

}  // namespace game
