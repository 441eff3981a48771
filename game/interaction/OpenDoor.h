#pragma once
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace hex {
class Image;
}

namespace game {

/// Taps on the house: every touch in its first frame casts a short ray from the main camera through
/// the touched point, and the tag of the first thing hit picks a row of the table in OpenDoor.cpp:
/// doors swing, drawers slide, locked doors take a key, the safe wants its key, the exit door the diary.
/// What has been handled is retagged "Untagged", so it never answers again. Sounds play through this
/// object's own audio source.
class OpenDoor : public hex::Behaviour {
public:
    using Clip = hex::Asset<hex::AudioClip>;
    static constexpr float kTapRange = 3.5f;
    static constexpr hex::TagList tags{
        "Untagged",          "prisondoorLocked", "prisondoor2",   "cellardoor",     "cellardoorLocked",
        "dooropenR",         "dooropenRLocked",  "dooropenRWide", "dooropenRWideLocked",
        "dooropenL",         "dooropenLLocked",  "dooropenLWide", "byroloda",       "cabinetdoorL",
        "cabinetdoorR",      "kitchendoorL",     "kitchendoorR",  "vitrindoorL",    "vitrindoorR",
        "halldrawerloda",    "safedoor",         "ExitDoor"};

    /// In the scene: the layers a tap must not see; turned round on start into the layers it tests.
    HEX_FIELD(int, layerMask) = 0;
    HEX_FIELD(Clip, cellarDoor);
    HEX_FIELD(Clip, cellarDoorLocked);
    HEX_FIELD(Clip, PrisonDoor);
    HEX_FIELD(Clip, PrisonDoorLocked);
    HEX_FIELD(Clip, gardeDoorljud);
    HEX_FIELD(Clip, Doorljud);
    HEX_FIELD(Clip, DoorljudLong);
    HEX_FIELD(Clip, DoorLockedljud);
    HEX_FIELD(Clip, CellarDoorUnLockedljud);
    HEX_FIELD(Clip, PrisonDoorUnLockedljud);
    HEX_FIELD(Clip, HouseDoorLongUnLockedljud);
    HEX_FIELD(Clip, HouseDoorShortUnLockedljud);
    HEX_FIELD(Clip, drawerljud);
    HEX_FIELD(Clip, skafferiljud);
    HEX_FIELD(Clip, safeDoorljud);
    HEX_FIELD(Clip, safeDoorLockedljud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, oneKeyUsedSkylt);
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorLockedSkylt);
    HEX_FIELD(hex::Ref<hex::SceneObject>, SafeLockedSkylt);
    HEX_FIELD(bool, haveSafeKey) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, safe);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPlate);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyCounter);
    HEX_FIELD(bool, HaveTheDiary) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, needFindOutWhatInSafeText);
    HEX_FIELD(bool, exitDoorOpen) = false;

    // The way out with the diary: what goes dark, what is hidden, what fades, what is read.
    HEX_FIELD(hex::Ref<hex::SceneObject>, gameController);  // carries PlayAds
    HEX_FIELD(hex::Ref<hex::Image>, fadeBlack);
    HEX_FIELD(Clip, exitDoor);
    HEX_FIELD(bool, playerHaveWon) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, blackScreen);  // not used
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystick);
    HEX_FIELD(hex::Ref<hex::SceneObject>, joystickReset);  // carries NewJoystickScript
    HEX_FIELD(hex::Ref<hex::SceneObject>, swipeArea);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, player);  // carries Footsteps
    HEX_FIELD(hex::Ref<hex::SceneObject>, thornelMan);
    HEX_FIELD(float, fadeSpeed) = 1;  // not used
    HEX_FIELD(hex::Ref<hex::SceneObject>, diaryPage);
    HEX_FIELD(hex::Ref<hex::SceneObject>, skipKryss);
    HEX_FIELD(bool, skipToTheEnd) = false;
    HEX_FIELD(float, fadeBlackSpeed) = 0;  // not used
    HEX_FIELD(hex::Ref<hex::SceneObject>, musicHolder);        // carries MusicFade
    HEX_FIELD(hex::Ref<hex::SceneObject>, soundEffectHolder);  // carries FadeSound
    HEX_FIELD(hex::Ref<hex::SceneObject>, babyToy);
    HEX_FIELD(hex::Ref<hex::SceneObject>, BigFan);
    /// Whoever carries the player's health and the back key's pause: neither may end or interrupt a
    /// won level (a death or a quit on top of the diary would take a second road to the menu).
    HEX_FIELD(hex::Ref<hex::SceneObject>, playerHealth);
    HEX_FIELD(hex::Ref<hex::SceneObject>, backKey);

    void start() override;
    void update() override;

    /// The exit through the front door with the diary in hand: the controls go, the music sinks, the
    /// door is heard and `diary` shows the page. Not for a player already dead.
    HEX_OP(void, exitStart)();
    HEX_OP(void, endScene)();
    HEX_OP(void, FadeToBlack)();
    hex::Routine diary();
    hex::Routine theEnd();

    /// Whether a tap on something with this tag does anything here (the tap hint asks).
    static bool dispatches(std::string_view tag);
    /// The layers a tap tests, once start has turned the scene's mask round.
    uint32_t tapLayers() const { return static_cast<uint32_t>(layerMask); }

private:
    void dispatch(hex::SceneObject& tapped);
    void play(const Clip& clip);
};

}  // namespace game
