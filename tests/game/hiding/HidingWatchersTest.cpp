// The plain hiding place's flag, the wardrobe's "garderob" tags as its clips run, and the door
// watchers that act once.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/antagonists/AIfollow.h"
#include "game/hiding/GardeDoorOpen.h"
#include "game/hiding/GarderobOpen.h"
#include "game/hiding/HidingTrigger.h"
#include "tests/game/hiding/WardrobeWorld.h"

namespace hiding_test {
namespace {

using hex::test::BehaviourWorld;

// Makes a chaser whose object is switched off before the first frame, so its own update cannot
// touch playerHiding and each change seen comes from a hiding place. The flag can still be written
// and read on the inactive object.
game::AIfollow& dormantChaser(BehaviourWorld& w) {
    SceneObject& m = w.make("Monster", Vector3(0), [](SceneObject& o) { o.addComponent<game::AIfollow>(); });
    m.setActive(false);
    return *m.getComponent<game::AIfollow>();
}

TEST(HidingTrigger, TheFlagFollowsThePlayerInAndOutAndEitherOfTwoOverlappingPlacesClearsIt) {
    BehaviourWorld w;
    w.floor();
    game::AIfollow& chaser = dormantChaser(w);
    // Along z, A spans 2 to 4 and B spans 3 to 5, so they overlap from 3 to 4. The stops at 2.5,
    // 3.5 and 4.6 are thus in A only, in both, and in B only.
    for (auto [name, centre] : {std::pair{"A", Vector3(0, 1, 3)}, std::pair{"B", Vector3(0, 1, 4)}}) {
        SceneObject& place = w.trigger(name, centre, {2, 2, 2});
        w.add<game::HidingTrigger>(place, [&](game::HidingTrigger& h) { h.monster.reset(&chaser.object()); });
    }
    w.player({0, 0, -3});
    w.frames(2);
    ASSERT_TRUE(w.walkTo({0, 0, 2.5f}));  // in A only
    EXPECT_TRUE(chaser.playerHiding);
    ASSERT_TRUE(w.walkTo({0, 0, 3.5f}));  // in both
    EXPECT_TRUE(chaser.playerHiding);
    ASSERT_TRUE(w.walkTo({0, 0, 4.6f}));  // out of A, still in B
    EXPECT_FALSE(chaser.playerHiding) << "leaving either place clears the flag";
    // Raised by hand because leaving A has already cleared it; otherwise the last check would pass
    // even if leaving B did nothing.
    chaser.playerHiding = true;
    ASSERT_TRUE(w.walkTo({0, 0, 8}));
    EXPECT_FALSE(chaser.playerHiding);
}

TEST(HidingTrigger, AnEmptyMonsterReferenceIsLeftAlone) {
    BehaviourWorld w;
    w.floor();
    SceneObject& place = w.trigger("Place", {0, 1, 3}, {2, 2, 2});
    // The monster reference stays unset. Entering and then walking out at the far side runs both
    // trigger handlers without one.
    w.add<game::HidingTrigger>(place);
    w.player({0, 0, 0});
    EXPECT_TRUE(w.enter(place));
    EXPECT_TRUE(w.walkTo({0, 0, 8}));
}

// One clip start: the watcher's state before it, then the tags and the door flag expected after.
// doorTag applies to both doors.
struct TagCase {
    const char* what;
    const char* clip;
    bool doorOpenBefore;
    bool inside;
    const char* bodyTag;  // after the clip starts
    const char* doorTag;
    bool doorOpenAfter;
};

TEST_F(WardrobeWorld, TheWardrobesPartsAreTaggedAsItsClipsRun) {
    // Opening tags the doors whoever is inside. Shutting acts only if the doors were seen open:
    // the body is tagged, and the doors too unless the player is inside. In the last row nothing
    // was open, so the tags stay as they were reset.
    const TagCase cases[] = {
        {"opening", "gardeOpen", false, false, "Untagged", "garderob", true},
        {"opening with the player inside", "gardeOpen", false, true, "Untagged", "garderob", true},
        {"shutting, nobody inside", "gardeClosed", true, false, "garderob", "garderob", false},
        {"shutting from inside", "gardeClosed", true, true, "garderob", "Untagged", false},
        {"shutting doors not seen open", "gardeClosed", false, false, "Untagged", "Untagged", false},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Neighbouring rows play the same clip, so the earlier run is stopped to make each one a
        // new start.
        anim->stop();
        for (SceneObject* o : {body, find("DoorH"), find("DoorV")}) o->setTag("Untagged");
        // Set for each row, since the row before leaves its own result behind: an opening ends
        // with doorOpen true.
        doors->doorOpen = c.doorOpenBefore;
        doors->triggerAktiverad = c.inside;
        anim->play(c.clip);
        w.frames(2);
        EXPECT_EQ(body->tag(), c.bodyTag);
        EXPECT_EQ(find("DoorH")->tag(), c.doorTag);
        EXPECT_EQ(find("DoorV")->tag(), c.doorTag);
        EXPECT_EQ(doors->doorOpen, c.doorOpenAfter);
    }
}

// Half a second long, with the default wrap mode and a serial of its own; the watchers tell clips
// apart by name.
AnimationClip clip(const char* name) {
    AnimationClip c;
    c.name = name;
    c.length = 0.5f;
    c.serial = AnimationClip::newSerial();
    return c;
}

// Each clip name gets its own world, because a watcher that has acted once would ignore the second
// opening.
TEST(GardeDoorOpen, EitherOpeningClipUntagsTheDoorOnce) {
    for (const char* name : {"openH", "openV"}) {
        SCOPED_TRACE(name);
        BehaviourWorld w;
        SceneObject& door = w.make("Door", Vector3(0), [&](SceneObject& o) {
            o.setTag("garderob");
            auto* a = o.addComponent<Animation>();
            // Nothing may play until the test asks for it, or the watcher could act before the
            // check with "shake".
            a->playAutomatically = false;
            for (const char* c : {"openH", "openV", "shake"}) a->addClip(clip(c));
            o.addComponent<game::GardeDoorOpen>();
        });
        auto* anim = door.getComponent<Animation>();
        auto* watcher = door.getComponent<game::GardeDoorOpen>();
        anim->play("shake");
        w.frames(2);
        EXPECT_EQ(door.tag(), "garderob") << "another clip is not an opening";
        anim->play(name);
        w.frames(1);
        EXPECT_TRUE(watcher->doorOpen);
        EXPECT_EQ(door.tag(), "Untagged");
        // Tagged again by hand, so that a second reaction to the same clip would show as
        // "Untagged".
        door.setTag("garderob");
        anim->play(name);
        w.frames(2);
        EXPECT_EQ(door.tag(), "garderob") << "it acts once";
    }
}

TEST(GarderobOpen, TheCabinetsClipUntagsBothDoorsInOneFrameOnce) {
    BehaviourWorld w;
    SceneObject& left = w.make("DoorV");
    SceneObject& right = w.make("DoorH");
    left.setTag("garderob");
    right.setTag("garderob");
    // The watcher sits on the cabinet with the animation, while the doors are separate objects
    // reached through its two references.
    SceneObject& cabinet = w.make("Cabinet", Vector3(0), [&](SceneObject& o) {
        auto* a = o.addComponent<Animation>();
        a->playAutomatically = false;
        a->addClip(clip("openDoor"));
        auto* g = o.addComponent<game::GarderobOpen>();
        g->doorV.reset(&left);
        g->doorH.reset(&right);
    });
    auto* watcher = cabinet.getComponent<game::GarderobOpen>();
    // Frames without the clip come first, to show that the flag waits for it.
    w.frames(2);
    EXPECT_FALSE(watcher->doorVopen);
    cabinet.getComponent<Animation>()->play("openDoor");
    // A single frame, so handling one door now and the other in the next would fail.
    w.frames(1);
    EXPECT_TRUE(watcher->doorVopen && watcher->doorHopen);
    EXPECT_EQ(left.tag(), "Untagged");
    EXPECT_EQ(right.tag(), "Untagged");
    // One retagged door is enough to reveal a second reaction.
    left.setTag("garderob");
    cabinet.getComponent<Animation>()->play("openDoor");
    w.frames(2);
    EXPECT_EQ(left.tag(), "garderob") << "it acts once";
}

}  // namespace
}  // namespace hiding_test
