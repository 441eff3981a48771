#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"

namespace game {

/// The door shuts behind the player for good ("DoorClosed" on `animationHolder`, `doorClosedLjud`;
/// `door` retagged so no tap opens it), the mother is in her bed (`momBed`) and the portrait
/// `ravellaFace` shows `Texture`; once.
class TriggerHead : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Player", "selfClosedDoor"};

    HEX_FIELD(hex::Ref<hex::SceneObject>, animationHolder);
    HEX_FIELD(hex::Asset<hex::AudioClip>, doorClosedLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, door);
    HEX_FIELD(hex::Ref<hex::SceneObject>, momBed);
    HEX_FIELD(hex::Asset<hex::Texture>, Texture);
    HEX_FIELD(hex::Ref<hex::SceneObject>, ravellaFace);

    void onTriggerEnter(hex::Collider& other) override;
};

}  // namespace game
