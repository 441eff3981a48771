#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The "yes" of the leave question: the road to the menu through the advertisement.
class AreYouSureYes : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, savedValue);      // carries saveSensitivityData
    HEX_FIELD(hex::Ref<hex::SceneObject>, gameController);  // carries PlayAds
    HEX_FIELD(hex::Ref<hex::SceneObject>, AreYouSureMenu);

    HEX_OP(void, goBackToMenu)();
};

}  // namespace game
