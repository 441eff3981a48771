// Taps on the items: what each tag does (taken and counted, searched, left alone), the tap's reach, the
// hiding places giving up their key after their delay and only once, the syringe's health and the
// notice at full health, the diary's pickup, and keys taken by walking into them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/atmosphere/FadeSound.h"
#include "game/atmosphere/MusicFade.h"
#include "game/health/PlayerHealth.h"
#include "game/interaction/CountKey.h"
#include "game/interaction/CountKeyPieces.h"
#include "game/interaction/OpenDoor.h"
#include "game/interaction/countBookPages.h"
#include "game/items/PickUpKey.h"
#include "game/items/PickUpObject.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// A tap here casts straight ahead from the camera, along the line on which Room::thing() puts its
// objects, so a test picks its target by distance alone.
const Vector2 kCentre(BehaviourWorld::kWidth / 2.0f, BehaviourWorld::kHeight / 2.0f);
const Vector3 kEye(0, 1.6f, 0);

// Writes a component's field by name through its registered type, from a JSON value. A reference
// is given as an object's name and looked up in the world during the call, so the object has to be
// made before the field is set.
void setField(BehaviourWorld& w, Component& c, const char* field, const nlohmann::json& value) {
    FieldContext ctx;
    ctx.engine = &w.engine();
    ctx.resolve = [&](const std::string& path, std::string&) { return w.find(path); };
    c.type().field(field)->set(c, value, ctx);
}

/// A camera looking down +z from eye height, the pickup handler with its sounds, the counters it
/// reaches, and a place to put the thing tapped: straight ahead, `distance` from the eye.
struct Room {
    // Each case builds its own Room, so counts, health and sounds start afresh. The pointers below
    // refer to things inside this world and are good only as long as it lives.
    BehaviourWorld w;
    game::PlayerHealth* health = nullptr;
    game::CountKey* keys = nullptr;
    game::CountKeyPieces* pieces = nullptr;
    game::countBookPages* pages = nullptr;
    game::OpenDoor* door = nullptr;
    game::PickUpObject* pickup = nullptr;
    SceneObject* fullNotice = nullptr;

    Room() {
        // The health behaviour first in the frame, as the level has it: a syringe's 160 is seen for a frame.
        SceneObject& player = w.make("PlayerHealth");
        health = w.add<game::PlayerHealth>(player);
        SceneObject& cam = w.make("Main Camera", kEye);
        cam.setTag("MainCamera");
        w.add<Camera>(cam);
        keys = w.add<game::CountKey>(w.make("Keys"));
        SceneObject& plate = w.element("Plate", {100, 600}, {200, 100});
        w.add<Image>(plate);
        pieces = w.add<game::CountKeyPieces>(plate, [&](game::CountKeyPieces& p) {
            // The position in this list is the plate number: i = 3 sets the field "tree" to
            // "keyplate:3". The strings are field names, so their spelling has to match the
            // component's.
            const char* names[] = {"zero", "one", "two", "tree", "four", "five", "six", "seven", "eight"};
            for (int i = 0; i < 9; ++i) setField(w, p, names[i], "keyplate:" + std::to_string(i));
            setField(w, p, "plate", "Plate");
        });
        pages = w.add<game::countBookPages>(w.make("Pages"));
        door = w.add<game::OpenDoor>(w.make("Dispatcher"));
        fullNotice = &w.make("HealthFull");
        // Off from the start, so finding it on later means the tap switched it on.
        fullNotice->setActive(false);
        SceneObject& handler = w.make("Pickup", kEye);
        pickup = w.add<game::PickUpObject>(handler, [&](game::PickUpObject& p) {
            // Every sound field gets a clip first. The three hiding places are then given clips of
            // their own below, which has to come after this loop or it would overwrite them and
            // the tests could not tell which sound was played.
            for (const char* f : {"pickupMedi", "pickupKey", "pickupKeyPiece", "pickUpDiaryljud", "burkLjud", "flyttaBox",
                                  "HyllaRasar", "babyWatchLjud", "pickupPage"})
                setField(w, p, f, std::string(f) == "pickupKey" ? "pickup_key" : "pickup_item");
            setField(w, p, "burkLjud", "object_fall");
            setField(w, p, "flyttaBox", "floor_creak");
            setField(w, p, "HyllaRasar", "bed_thump");
            setField(w, p, "fillHealthPlayer", "PlayerHealth");
            setField(w, p, "scriptHolderKey", "Keys");
            setField(w, p, "scriptHolderKeyPieces", "Plate");
            setField(w, p, "scriptHolderBookPages", "Pages");
            setField(w, p, "HealthFullSkylt", "HealthFull");
            setField(w, p, "diaryChecked", "Dispatcher");
        });
        w.frames(2);
    }

    // Makes a tagged trigger box 0.3 wide on the line of the centre tap. `distance` is to the
    // middle of the box, so its near face is 0.15 closer: 3.85 for a thing at 4.
    SceneObject& thing(const std::string& tag, float distance, const std::string& name = "Thing") {
        SceneObject& o = w.make(name, kEye + Vector3(0, 0, distance), [&](SceneObject& t) {
            t.setTag(tag);
            auto* box = t.addComponent<BoxCollider>();
            box->size = Vector3(0.3f);
            box->isTrigger = true;
        });
        w.frames(2);  // into the physics world
        return o;
    }

    // The clips now in the audio system's list of point sounds. A finished sound does not stay in
    // it: the hiding place test expects the list to be empty again two seconds after the first
    // tap.
    std::vector<std::string> soundsHeard() {
        std::vector<std::string> out;
        for (const auto& p : w.engine().system<AudioSystem>()->pointSounds()) out.push_back(p.clip);
        return out;
    }
};

// What one tap in a new Room should leave behind. The three counts are totals after the tap, and a
// null sound means that nothing at all may be heard.
struct TakenCase {
    const char* tag;
    float distance;
    bool taken;
    int keys, pieces, pages;
    const char* sound;
};

TEST(PickUpObject, KeysPiecesAndPagesAreTakenAndCountedWithinReachAndOtherTagsAreLeftAlone) {
    const TakenCase cases[] = {
        {"doorkey", 3.9f, true, 1, 0, 0, "pickup_key"},
        {"doorkey", 5.0f, false, 0, 0, 0, nullptr},
        {"keyPiece", 2.0f, true, 0, 1, 0, "pickup_item"},
        {"bookPage", 1.0f, true, 0, 0, 1, "pickup_item"},
        {"key", 1.0f, false, 0, 0, 0, nullptr},  // walked into, not tapped
        {"cabinet", 1.0f, false, 0, 0, 0, nullptr},
    };
    for (const TakenCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.distance));
        Room r;
        // The reference reads as null once the object is destroyed, which is how the test sees
        // that the item was taken. A plain pointer would be left dangling.
        Ref<SceneObject> item(&r.thing(c.tag, c.distance));
        r.w.tap(kCentre);
        EXPECT_EQ(item.get() == nullptr, c.taken);
        EXPECT_EQ(r.keys->keys, c.keys);
        EXPECT_EQ(r.pieces->keyPieces, c.pieces);
        EXPECT_EQ(r.pages->bookPages, c.pages);
        // Comparing the whole list also catches a second sound or a wrong one, and not just a
        // missing one.
        EXPECT_EQ(r.soundsHeard(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
}

TEST(PickUpObject, TwoFingersOnOneKeyInOneFrameTakeItOnce) {
    Room r;
    r.thing("doorkey", 2.0f);
    r.w.engine().input().touchDown(1, kCentre);
    // Both touches go down before the next frame runs, and two pixels apart they still meet the
    // same key. A handler that counted each touch by itself would end with 2 keys.
    r.w.engine().input().touchDown(2, kCentre + Vector2(2, 0));
    r.w.frames(1);
    r.w.engine().input().touchUp(1, kCentre);
    r.w.engine().input().touchUp(2, kCentre);
    // The count is read only after these frames, so a key counted late would show as well.
    r.w.frames(2);
    EXPECT_EQ(r.keys->keys, 1);
}

// `keyField` names the pickup's reference to the object that is switched on, `delay` seconds after
// the tap, and `clip` the animation that has to start in the frame of the tap.
struct HidingCase {
    const char* tag;
    const char* clip;
    float delay;
    const char* keyField;
    const char* sound;
};

TEST(PickUpObject, AHidingPlaceMovesAtOnceGivesUpItsKeyAfterItsDelayAndReactsOnlyOnce) {
    const HidingCase cases[] = {
        {"MetalCan", "BurkAnim", 0.5f, "keyBurk", "object_fall"},
        {"boxOverKey", "BoxOverKey", 0.1f, "KeyUnderBox", "floor_creak"},
        {"hyllaRasar", "hyllaRasar", 0.2f, "KeyHylla", "bed_thump"},
    };
    for (const HidingCase& c : cases) {
        SCOPED_TRACE(c.tag);
        Room r;
        SceneObject& place = r.thing(c.tag, 2.0f, "Place");
        r.w.add<Animation>(place, [&](Animation& a) {
            AnimationClip clip;
            clip.name = c.clip;
            clip.length = 1;
            a.addClip(clip);
            // With automatic play off, only the tap can have started the clip that is checked
            // below.
            a.playAutomatically = false;
        });
        // Half a metre to the side and well below the eye, so the second tap along the centre line
        // meets the hiding place again and not the key.
        SceneObject& key = r.w.make("Hidden", kEye + Vector3(0.5f, -1.5f, 2.0f));
        key.setActive(false);
        setField(r.w, *r.pickup, c.keyField, "Hidden");
        // The touch is pressed and one frame run by hand, so that the clock, the clip and the tag
        // are read in the very frame that handles the tap.
        r.w.engine().input().touchDown(1, kCentre);
        r.w.frames(1);
        const float tappedAt = r.w.engine().time().time;
        EXPECT_TRUE(place.getComponent<Animation>()->isPlaying(c.clip));
        EXPECT_EQ(place.tag(), "Untagged");
        EXPECT_EQ(r.soundsHeard(), std::vector<std::string>{c.sound});
        r.w.engine().input().touchUp(1, kCentre);
        // The key has to stay off in each frame until 0.03 s before its delay: for the can's 0.5 s
        // that is 0.47 s. The 0.06 s after the loop then carry the clock past 0.5 s. A check can
        // fall up to one frame beyond the loop's limit, so the margin has to be longer than a
        // frame.
        while (r.w.engine().time().time - tappedAt < c.delay - 0.03f) {
            r.w.frames(1);
            ASSERT_FALSE(key.activeSelf()) << "out after " << r.w.engine().time().time - tappedAt << " s";
        }
        r.w.advance(0.06f);
        EXPECT_TRUE(key.activeSelf());
        // Tapped again, it is only an untagged thing: no sound, no second key.
        r.w.advance(2.0f);
        r.w.tap(kCentre);
        EXPECT_TRUE(r.soundsHeard().empty());
        // The first tap only switched the key on; it was never picked up, so the count stays at
        // zero.
        EXPECT_EQ(r.keys->keys, 0);
    }
}

// The syringe adds 60 without a limit in the frame of the tap, and health is cut back to 100 in
// the frame after: 50 gives 110, then 100, while 30 gives 90 and stays there. At 100 the syringe
// is left lying and the notice comes on instead.
struct SyringeCase {
    float before;
    float rightAfter;  // in the frame of the tap
    float nextFrame;
    bool taken;
};

TEST(PickUpObject, ASyringeGivesSixtyBelowFullHealthAndAtFullOnlyShowsTheNotice) {
    const SyringeCase cases[] = {
        {90, 150, 100, true},
        {50, 110, 100, true},
        {30, 90, 90, true},
        {100, 100, 100, false},
    };
    for (const SyringeCase& c : cases) {
        SCOPED_TRACE(c.before);
        Room r;
        r.health->health = c.before;
        Ref<SceneObject> syringe(&r.thing("spruta", 1.5f));
        // Stepped one frame at a time, because the value above 100 lasts for a single frame and
        // has to be read before the next one.
        r.w.engine().input().touchDown(1, kCentre);
        r.w.frames(1);
        EXPECT_FLOAT_EQ(r.health->health, c.rightAfter);
        r.w.engine().input().touchUp(1, kCentre);
        r.w.frames(1);
        EXPECT_FLOAT_EQ(r.health->health, c.nextFrame);
        EXPECT_EQ(syringe.get() == nullptr, c.taken);
        EXPECT_EQ(r.fullNotice->activeSelf(), !c.taken);
        EXPECT_EQ(r.soundsHeard(), c.taken ? std::vector<std::string>{"pickup_item"} : std::vector<std::string>{});
    }
}

TEST(PickUpObject, TheDiaryLetsTheExitDoorOpenShakesTheHouseArmsTheLastScaresAndIsGone) {
    Room r;
    SceneObject& camera = *r.w.find("Main Camera");
    r.w.add<Animation>(camera, [](Animation& a) {
        AnimationClip shake;
        shake.name = "CameraShake2";
        shake.length = 3;
        a.addClip(shake);
        // The shake must not start by itself, or the check after the tap would pass without the
        // diary.
        a.playAutomatically = false;
    });
    auto* quake = r.w.add<game::FadeSound>(r.w.make("Quake"));
    auto* music = r.w.add<game::MusicFade>(r.w.make("Music"));
    const char* armed[] = {"bokhyllaTrigger", "bokhyllaTrigger2", "TriggerDust1", "TriggerTavla", "TriggerBabyHeadEnd",
                           "diaryPicture", "LetsgetOutOfHereText"};
    for (const char* f : armed) {
        // Each object bears the name of the field that refers to it, so one string serves to make
        // it, link it and find it again. All start off, which makes the tap the only reason for
        // them to be on at the end.
        r.w.make(f).setActive(false);
        setField(r.w, *r.pickup, f, f);
    }
    setField(r.w, *r.pickup, "shakeCamera", "Main Camera");
    setField(r.w, *r.pickup, "earthquakeSoundHolder", "Quake");
    setField(r.w, *r.pickup, "musicHolder", "Music");
    Ref<SceneObject> diary(&r.thing("diary", 2.0f));
    // Checked before the tap as well, so that the true below can only come from taking the diary.
    EXPECT_FALSE(r.door->HaveTheDiary);
    r.w.tap(kCentre);
    EXPECT_TRUE(r.door->HaveTheDiary);
    EXPECT_TRUE(camera.getComponent<Animation>()->isPlaying("CameraShake2"));
    EXPECT_TRUE(quake->fadingSound);
    EXPECT_TRUE(music->endMusicPlaying);
    for (const char* f : armed) EXPECT_TRUE(r.w.find(f)->activeSelf()) << f;
    EXPECT_EQ(diary.get(), nullptr);
    EXPECT_EQ(r.soundsHeard(), std::vector<std::string>{"pickup_item"});
}

TEST(PickUpObject, WithEveryReferenceEmptyAKeyIsStillTakenAndNothingElseHappens) {
    BehaviourWorld w;
    SceneObject& cam = w.make("Main Camera", kEye);
    cam.setTag("MainCamera");
    w.add<Camera>(cam);
    w.add<game::PickUpObject>(w.make("Pickup"));
    // These boxes are not triggers, unlike those of Room::thing(), so the test also shows that
    // solid colliders can be tapped.
    Ref<SceneObject> key(&w.make("Key", kEye + Vector3(0, 0, 2), [](SceneObject& k) {
        k.setTag("doorkey");
        k.addComponent<BoxCollider>()->size = Vector3(0.3f);
    }));
    // The can stands one metre away and the key two, on the same line, so the first tap meets the
    // can and leaves the key behind it alone.
    SceneObject& can = w.make("Can", kEye + Vector3(0, 0, 1), [](SceneObject& k) {
        k.setTag("MetalCan");
        k.addComponent<BoxCollider>()->size = Vector3(0.3f);
    });
    w.frames(2);
    w.tap(kCentre);
    EXPECT_EQ(can.tag(), "Untagged");
    // Longer than the can's delay of 0.5 s, so its delayed step comes due while the reference to
    // the hidden key is empty.
    w.advance(1.0f);
    // Untagged, the can would still stand in the way of the second tap, so it is switched off and
    // the frames after that let the physics world drop it.
    can.setActive(false);
    w.frames(2);
    w.tap(kCentre);
    EXPECT_EQ(key.get(), nullptr);
}

TEST(PickUpKey, AKeyLyingInTheWayIsTakenByWalkingIntoItAndADoorKeyIsNot) {
    for (const char* tag : {"key", "doorkey"}) {
        SCOPED_TRACE(tag);
        BehaviourWorld w;
        w.floor();
        auto* keys = w.add<game::CountKey>(w.make("Keys"));
        SceneObject& player = w.player({0, 0, 0});
        w.add<game::PickUpKey>(player, [&](game::PickUpKey& p) {
            setField(w, p, "scriptHolder", "Keys");
            setField(w, p, "pickup", "pickup_key");
        });
        SceneObject& key = w.trigger("Key", {0, 0.5f, 2}, {0.7f, 1.0f, 0.7f});
        key.setTag(tag);
        // Taken before the walk, since the key may be gone afterwards and `key` must then not be
        // touched.
        Ref<SceneObject> alive(&key);
        // Asserts that the player really got into the trigger. Without it the "doorkey" case would
        // pass even if the two had never met.
        ASSERT_TRUE(w.enter(key));
        const bool taken = std::string(tag) == "key";
        EXPECT_EQ(keys->keys, taken ? 1 : 0);
        EXPECT_EQ(alive.get() == nullptr, taken);
    }
}

}  // namespace
