/*
 * Turns taps into opened doors and runs the way out of the level. Each frame update casts a ray
 * for every new touch and hands the object hit to dispatch, which looks its tag up in a constant
 * table and checks what that row needs against the key counter, haveSafeKey or HaveTheDiary. An
 * exit door tapped with the diary held leads to exitStart, which shuts the controls down and
 * starts the diary routine. The last step, theEnd, waits for skipToTheEnd to be set and then
 * leaves for the main menu. Taps rely on start having inverted the layer mask first.
 */
#include "game/interaction/OpenDoor.h"

#include <array>

#include "engine/ads/AdsSystem.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/ads/PlayAds.h"
#include "game/atmosphere/FadeSound.h"
#include "game/atmosphere/MusicFade.h"
#include "game/endings/EndingSteps.h"
#include "game/interaction/CountKey.h"
#include "game/player/Footsteps.h"
#include "game/player/NewJoystickScript.h"
#include "game/support/ComponentOn.h"
#include "game/support/SoundPlay.h"
#include "game/support/TapHits.h"

namespace game {

namespace {

// Nothing and Key rows finish in the shared ending of dispatch; SafeKey and Diary rows return from
// their own cases.
enum class Needs { Nothing, Key, SafeKey, Diary };

// One row of the tap table: what the tag is, what it needs, the sound when it opens (or, for a locked
// door, when the key turns), the sound when it will not, and the clip it opens with.
struct Row {
    std::string_view tag;
    Needs needs;
    // Pointers to members, not clips, so one constexpr table serves whatever clips an instance has
    // been given. Null marks a sound the row does not have, and must not be applied with ->*.
    OpenDoor::Clip OpenDoor::* opens;
    OpenDoor::Clip OpenDoor::* refuses;
    std::string_view clip;
};

constexpr auto& T = OpenDoor::tags;
using D = OpenDoor;
// "Untagged" has no row here, and that is what makes a retagged object ignore further taps.
constexpr std::array<Row, 21> kRows{{
    {T("prisondoorLocked"), Needs::Key, &D::PrisonDoorUnLockedljud, &D::PrisonDoorLocked, "PrisonDoor"},
    {T("prisondoor2"), Needs::Nothing, &D::PrisonDoor, nullptr, "PrisonDoor2"},
    {T("cellardoor"), Needs::Nothing, &D::cellarDoor, nullptr, "CellarDoorWoodAnim"},
    {T("cellardoorLocked"), Needs::Key, &D::CellarDoorUnLockedljud, &D::cellarDoorLocked, "CellarDoorWoodAnim"},
    {T("dooropenR"), Needs::Nothing, &D::Doorljud, nullptr, "HouseDoorAnimR"},
    {T("dooropenRLocked"), Needs::Key, &D::HouseDoorShortUnLockedljud, &D::DoorLockedljud, "HouseDoorAnimR"},
    {T("dooropenRWide"), Needs::Nothing, &D::DoorljudLong, nullptr, "HouseDoorAnimRWide"},
    {T("dooropenRWideLocked"), Needs::Key, &D::HouseDoorLongUnLockedljud, &D::DoorLockedljud, "HouseDoorAnimRWide"},
    {T("dooropenL"), Needs::Nothing, &D::Doorljud, nullptr, "HouseDoorAnimL"},
    {T("dooropenLLocked"), Needs::Key, &D::HouseDoorShortUnLockedljud, &D::DoorLockedljud, "HouseDoorAnimL"},
    {T("dooropenLWide"), Needs::Nothing, &D::DoorljudLong, nullptr, "HouseDoorAnimLWide"},
    {T("byroloda"), Needs::Nothing, &D::drawerljud, nullptr, "ByroLodaAnim"},
    {T("cabinetdoorL"), Needs::Nothing, &D::gardeDoorljud, nullptr, "CabinetDoorL"},
    {T("cabinetdoorR"), Needs::Nothing, &D::gardeDoorljud, nullptr, "CabinetDoorR"},
    {T("kitchendoorL"), Needs::Nothing, &D::gardeDoorljud, nullptr, "KitchenDoorL"},
    {T("kitchendoorR"), Needs::Nothing, &D::gardeDoorljud, nullptr, "KitchenDoorR"},
    {T("vitrindoorL"), Needs::Nothing, &D::skafferiljud, nullptr, "VitrinDoorL"},
    {T("vitrindoorR"), Needs::Nothing, &D::skafferiljud, nullptr, "VitrinDoorR"},
    {T("halldrawerloda"), Needs::Nothing, &D::drawerljud, nullptr, "HallDrawerLoda"},
    {T("safedoor"), Needs::SafeKey, &D::safeDoorljud, &D::safeDoorLockedljud, "OpenSafe"},
    {T("ExitDoor"), Needs::Diary, nullptr, nullptr, ""},
}};

const Row* rowFor(std::string_view tag) {
    for (const Row& r : kRows)
        if (r.tag == tag) return &r;
    return nullptr;
}

void show(const hex::Ref<hex::SceneObject>& notice) {
    if (auto* o = notice.get()) o->setActive(true);
}

void playClip(hex::SceneObject* holder, std::string_view clip) {
    if (!holder) return;
    if (auto* anim = holder->getComponent<hex::Animation>()) anim->play(std::string(clip));
}

}  // namespace

// Answers from the tag alone: a locked door gives true even when the player holds no key.
bool OpenDoor::dispatches(std::string_view tag) { return rowFor(tag) != nullptr; }

// A mask of 4 becomes all bits except bit 2, and the default 0 becomes every layer. A second
// inversion would bring back the scene's value, so this must run once.
void OpenDoor::start() { layerMask = ~layerMask; }

void OpenDoor::update() {
    if (playerHaveWon) endScene();
    if (skipToTheEnd) {
        // Cleared before the routine starts, so one request starts theEnd once and not again on
        // the next frame.
        skipToTheEnd = false;
        startRoutine(theEnd());
    }
    const hex::Input& input = engine().input();
    // This return ends the frame, so anything that must run without a touch belongs above it.
    if (input.touchCount() == 0) return;
    hex::Camera* camera = tapCamera(engine());
    if (!camera) return;
    // A copy: a row may start things that touch the input's list.
    const std::vector<hex::Touch> touches = input.touches();
    for (const hex::Touch& touch : touches) {
        // A finger held or dragged is past Began, so one press gives one ray.
        if (touch.phase != hex::TouchPhase::Began) continue;
        const hex::Ray ray = camera->screenPointToRay(touch.position);
        hex::RaycastHit hit;
        if (!hex::Physics::raycast(engine(), ray.origin, ray.direction, kTapRange, tapLayers(), hit) || !hit.object)
            continue;
        dispatch(*hit.object);
    }
}

void OpenDoor::dispatch(hex::SceneObject& tapped) {
    const Row* row = rowFor(tapped.tag());
    if (!row) return;
    switch (row->needs) {
        case Needs::Nothing:
            break;
        case Needs::Key: {
            CountKey* counter = keyCounter ? keyCounter->getComponent<CountKey>() : nullptr;
            // A missing counter is treated as holding no keys. With keys at 1 the door opens and
            // the count drops to 0; the next locked door then stops here.
            if (!counter || counter->keys < 1) {
                play(this->*row->refuses);
                show(doorLockedSkylt);
                return;
            }
            counter->countDownkeys();
            show(oneKeyUsedSkylt);
            break;
        }
        case Needs::SafeKey:
            if (!haveSafeKey) {
                play(this->*row->refuses);
                show(SafeLockedSkylt);
                return;
            }
            play(this->*row->opens);
            if (auto* plate = keyPlate.get()) plate->setActive(false);
            // The clip runs on the object in safe, while the tag is removed from the object
            // tapped. The shared ending would play it on the tapped object, so this case returns
            // by itself.
            playClip(safe.get(), row->clip);
            tapped.setTag(std::string(tags("Untagged")));
            return;
        // This row must return before the shared ending, because its opens pointer is null. The
        // exit door keeps its tag, so exitDoorOpen is what stops a second tap from starting the
        // exit again.
        case Needs::Diary:
            if (!HaveTheDiary)
                show(needFindOutWhatInSafeText);
            else if (!exitDoorOpen)
                exitStart();
            return;
    }
    play(this->*row->opens);
    playClip(&tapped, row->clip);
    // Reached by Nothing and Key rows once they have opened. Losing the tag also keeps a second
    // tap on a locked door from spending another key.
    tapped.setTag(std::string(tags("Untagged")));
}

// Also callable without a tap, so it repeats the exitDoorOpen check but does not ask for the
// diary; that condition is tested in dispatch alone.
void OpenDoor::exitStart() {
    // A player the house has already killed does not walk out of it.
    if (exitDoorOpen || endings::playerIsDead(playerHealth)) return;
    if (auto* black = fadeBlack.get()) black->crossFadeAlpha(1, 0.1f, false);
    exitDoorOpen = true;
    if (auto* stick = componentOn<NewJoystickScript>(joystickReset)) stick->resetJoystick();
    for (auto* hidden : {&joystick, &swipeArea, &optionButton, &thornelMan, &babyToy, &BigFan})
        if (auto* o = hidden->get()) o->setActive(false);
    if (auto* steps = componentOn<Footsteps>(player)) steps->stopwalk();
    playerHaveWon = true;
    endings::holdTheLevel(playerHealth, backKey);
    if (auto* music = componentOn<MusicFade>(musicHolder)) music->musicFadeDown();
    if (auto* rumble = componentOn<FadeSound>(soundEffectHolder)) rumble->musicFadeDown();
    sound::atPosition(*this, exitDoor);
    log("OpenDoor: out through the front door with the diary");
    startRoutine(diary());
}

void OpenDoor::endScene() { FadeToBlack(); }

// The black came with the exit start; nothing is left to fade here.
void OpenDoor::FadeToBlack() {}

// Counted from the exit, the music rises at 3 s, the page appears at 5 s and the cross at 8 s.
hex::Routine OpenDoor::diary() {
    co_await wait(3);
    if (auto* music = componentOn<MusicFade>(musicHolder)) music->musicFadeUpEnd();
    co_await wait(2);
    if (auto* page = diaryPage.get()) page->setActive(true);
    co_await wait(3);
    if (auto* cross = skipKryss.get()) cross->setActive(true);
}

// The interstitial is requested before the 3 s wait, so loading has that long before toMainMenu is
// called. Without a PlayAds on gameController the routine ends with no change of scene.
hex::Routine OpenDoor::theEnd() {
    if (auto* page = diaryPage.get()) page->setActive(false);
    if (auto* music = componentOn<MusicFade>(musicHolder)) music->musicFadeDown();
    if (auto* ads = engine().system<hex::AdsSystem>()) ads->loadInterstitial();
    co_await wait(3);
    if (auto* road = componentOn<PlayAds>(gameController)) road->toMainMenu();
}

void OpenDoor::play(const Clip& clip) { sound::oneShot(*this, clip); }

HEX_REGISTER(OpenDoor, Behaviour)

}  // namespace game
