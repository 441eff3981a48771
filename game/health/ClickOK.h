#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace game {

/// A leave-to-the-menu panel: any touch while it is up clicks, stops every sound, starts the fade and
/// goes to the menu 4 s later.
class ClickOK : public hex::Behaviour {
public:
    static constexpr float kToMenuAfter = 4;

    HEX_FIELD(hex::Ref<hex::SceneObject>, audioStop);  // carries StopAllSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, fadeOut);
    HEX_FIELD(hex::Asset<hex::AudioClip>, KlickLjud);

    void update() override;

private:
    hex::Routine mainMenu();
};

}  // namespace game
