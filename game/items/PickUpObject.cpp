/*
 * Turns taps into pickups, frame by frame. update collects the tapped objects, tapped picks a
 * branch by tag, and the helpers play the sound, then destroy the item or retag a hiding place.
 * Counts, health and the door flag live in components on other objects, reached through holder
 * references; when a counter is not found, the item is still taken but not counted.
 */
#include "game/items/PickUpObject.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit.h"
#include "game/atmosphere/FadeSound.h"
#include "game/atmosphere/MusicFade.h"
#include "game/health/PlayerHealth.h"
#include "game/interaction/CountKey.h"
#include "game/interaction/CountKeyPieces.h"
#include "game/interaction/OpenDoor.h"
#include "game/interaction/countBookPages.h"
#include "game/support/ComponentOn.h"
#include "game/support/SoundPlay.h"
#include "game/support/TapHits.h"

namespace game {
namespace {

// An empty reference is skipped, so a scene may leave any of these links unset.
void activate(const hex::Ref<hex::SceneObject>& o) {
    if (hex::SceneObject* obj = o.get()) obj->setActive(true);
}

}  // namespace

void PickUpObject::update() {
    for (const hex::RaycastHit& hit : tapHits(engine(), kTapLength, hex::kDefaultRaycastLayers))
        // Two fingers on one key in the same frame: it is gone (at the end of the frame) after the first.
        if (hit.object && !hit.object->destroyPending()) tapped(*hit.object);
}

// The first matching tag wins, and an object with none of these tags is ignored. "Untagged" has no
// branch here, which is how a used object is switched off without being removed.
void PickUpObject::tapped(hex::SceneObject& hit) {
    if (hit.compareTag(tags("spruta"))) {
        syringe(hit);
    } else if (hit.compareTag(tags("doorkey"))) {
        if (auto* counter = componentOn<CountKey>(scriptHolderKey)) counter->countUpkeys();
        take(hit, pickupKey);
    } else if (hit.compareTag(tags("keyPiece"))) {
        if (auto* counter = componentOn<CountKeyPieces>(scriptHolderKeyPieces)) counter->countUpKeyPieces();
        take(hit, pickupKeyPiece);
    } else if (hit.compareTag(tags("diary"))) {
        takeDiary(hit);
    } else if (hit.compareTag(tags("MetalCan"))) {
        // search retags the tin at once, so a second tap during the half-second wait finds no
        // branch and cannot start a second reveal.
        search(hit, "BurkAnim");
        startRoutine(reveal(burkLjud, 0.5f, keyBurk));
    } else if (hit.compareTag(tags("boxOverKey"))) {
        search(hit, "BoxOverKey");
        startRoutine(reveal(flyttaBox, 0.1f, KeyUnderBox));
    } else if (hit.compareTag(tags("hyllaRasar"))) {
        search(hit, "hyllaRasar");
        startRoutine(reveal(HyllaRasar, 0.2f, KeyHylla));
    } else if (hit.compareTag(tags("babyWatch"))) {
        sound::atPosition(*this, babyWatchLjud);
        // The object stays in the scene; losing its tag makes it sound for one tap only.
        hit.setTag(std::string(tags("Untagged")));
    } else if (hit.compareTag(tags("bookPage"))) {
        if (auto* pages = componentOn<countBookPages>(scriptHolderBookPages)) pages->countUpBookPages();
        take(hit, pickupPage);
    }
}

void PickUpObject::syringe(hex::SceneObject& hit) {
    auto* health = componentOn<PlayerHealth>(fillHealthPlayer);
    // Without a PlayerHealth to fill, the syringe is left where it is and nothing plays.
    if (!health) return;
    // Any health below full uses up the syringe: 30 becomes 90, and 99 becomes 159 until it is
    // capped. At 100 the syringe stays and the notice is shown instead.
    if (health->health < kFullHealth) {
        // Over 100 for a frame: the health behaviour brings it back to 100 on its next update.
        health->health += kSyringeHealth;
        take(hit, pickupMedi);
    } else {
        activate(HealthFullSkylt);
    }
}

// Each step checks its own link, so a missing door, camera or sound holder skips that step and the
// rest still run.
void PickUpObject::takeDiary(hex::SceneObject& diary) {
    sound::atPosition(*this, pickUpDiaryljud);
    if (auto* door = componentOn<OpenDoor>(diaryChecked)) door->HaveTheDiary = true;
    if (auto* shake = componentOn<hex::Animation>(shakeCamera)) shake->crossFade("CameraShake2");
    if (auto* quake = componentOn<FadeSound>(earthquakeSoundHolder)) quake->musicFadeUp();
    for (const auto* armed : {&bokhyllaTrigger, &bokhyllaTrigger2, &TriggerDust1, &TriggerTavla, &TriggerBabyHeadEnd,
                              &diaryPicture})
        activate(*armed);
    if (auto* music = componentOn<MusicFade>(musicHolder)) music->PlayEndMusic();
    activate(LetsgetOutOfHereText);
    diary.scene().destroy(diary);
}

void PickUpObject::search(hex::SceneObject& place, const char* clip) {
    if (auto* anim = place.getComponent<hex::Animation>()) anim->play(clip);
    // Retagging happens even when the place has no Animation, so it reacts to one tap either way.
    place.setTag(std::string(tags("Untagged")));
}

void PickUpObject::take(hex::SceneObject& item, const hex::Asset<hex::AudioClip>& sound) {
    sound::atPosition(*this, sound);
    item.scene().destroy(item);
}

// A coroutine that outlives the call: the sound, delay and key are taken by value so that its
// frame owns them across the wait. The key is looked up only after the delay has passed.
hex::Routine PickUpObject::reveal(hex::Asset<hex::AudioClip> sound, float delay, hex::Ref<hex::SceneObject> key) {
    sound::atPosition(*this, sound);
    co_await wait(delay);
    activate(key);
}

HEX_REGISTER(PickUpObject, Behaviour)

}  // namespace game
