#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace hex {
class SceneObject;
}

namespace game {

/// Taps on what lies about the house: syringes, keys, the safe key's pieces, the diary and its loose
/// pages are taken; the paint tin, the box and the wall shelf give up the key they hide a moment after
/// they are tapped. Taking the diary lets the exit door open and wakes the last of the house.
class PickUpObject : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"spruta", "doorkey", "keyPiece", "diary", "MetalCan", "boxOverKey",
                                       "hyllaRasar", "babyWatch", "bookPage", "Untagged"};
    static constexpr float kTapLength = 4;
    static constexpr float kSyringeHealth = 60;
    static constexpr float kFullHealth = 100;

    HEX_FIELD(hex::Ref<hex::SceneObject>, fillHealthPlayer);  // carries PlayerHealth
    HEX_FIELD(hex::Asset<hex::AudioClip>, pickupMedi);
    HEX_FIELD(hex::Asset<hex::AudioClip>, pickupKey);
    HEX_FIELD(hex::Asset<hex::AudioClip>, pickupKeyPiece);
    HEX_FIELD(hex::Asset<hex::AudioClip>, pickUpDiaryljud);
    HEX_FIELD(hex::Asset<hex::AudioClip>, burkLjud);
    HEX_FIELD(hex::Asset<hex::AudioClip>, flyttaBox);
    HEX_FIELD(hex::Asset<hex::AudioClip>, HyllaRasar);
    HEX_FIELD(hex::Asset<hex::AudioClip>, babyWatchLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, scriptHolderKey);        // carries CountKey
    HEX_FIELD(hex::Ref<hex::SceneObject>, scriptHolderKeyPieces);  // carries CountKeyPieces
    HEX_FIELD(hex::Ref<hex::SceneObject>, HealthFullSkylt);
    HEX_FIELD(hex::Ref<hex::SceneObject>, bokhyllaTrigger);
    HEX_FIELD(hex::Ref<hex::SceneObject>, bokhyllaTrigger2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyBurk);
    HEX_FIELD(hex::Ref<hex::SceneObject>, KeyUnderBox);
    HEX_FIELD(hex::Ref<hex::SceneObject>, KeyHylla);
    HEX_FIELD(hex::Ref<hex::SceneObject>, diaryPicture);
    HEX_FIELD(hex::Ref<hex::SceneObject>, diaryChecked);  // carries OpenDoor
    HEX_FIELD(hex::Ref<hex::SceneObject>, TriggerDust1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, shakeCamera);
    HEX_FIELD(hex::Ref<hex::SceneObject>, earthquakeSoundHolder);  // carries FadeSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, TriggerTavla);
    HEX_FIELD(hex::Ref<hex::SceneObject>, TriggerBabyHeadEnd);
    HEX_FIELD(hex::Ref<hex::SceneObject>, LetsgetOutOfHereText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, musicHolder);  // carries MusicFade
    /// The loose pages are taken like the rest and counted here, for the page exit door.
    HEX_FIELD(hex::Ref<hex::SceneObject>, scriptHolderBookPages);  // carries countBookPages
    HEX_FIELD(hex::Asset<hex::AudioClip>, pickupPage);

    void update() override;

private:
    void tapped(hex::SceneObject& hit);
    void syringe(hex::SceneObject& hit);
    void takeDiary(hex::SceneObject& diary);
    /// Plays `clip` on the hiding place and stops it reacting; the key comes out later.
    void search(hex::SceneObject& place, const char* clip);
    void take(hex::SceneObject& item, const hex::Asset<hex::AudioClip>& sound);
    hex::Routine reveal(hex::Asset<hex::AudioClip> sound, float delay, hex::Ref<hex::SceneObject> key);
};

}  // namespace game
