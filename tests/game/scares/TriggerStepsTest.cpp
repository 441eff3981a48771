// The steps scare triggers are built from: each acts on what it is handed and quietly does nothing
// when that is empty or gone, so the steps after it still run.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registration.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/scares/TriggerSteps.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;
namespace steps = game::steps;

namespace {

// The trigger the steps are taken from.
class StepTaker : public Behaviour {};
HEX_REGISTER(StepTaker, Behaviour)

// A holder with a renderer and a clip animation of two clips, and a trigger object to act from.
class TriggerStepsTest : public ::testing::Test {
protected:
    // Everything sits at a different place: the target at (1, 0, 1), the marker at (4, 2, -3) and
    // the trigger at (-2, 1, 0). A step that used the wrong object's position would therefore fail
    // its check.
    TriggerStepsTest() {
        target = &w.make("Target", {1, 0, 1}, [](SceneObject& o) {
            auto* anim = o.addComponent<Animation>();
            // Nothing plays until a step asks for it, so the playing names a test reads come from
            // the step alone.
            anim->playAutomatically = false;
            for (const char* name : {"idle", "lunge"}) {
                AnimationClip c;
                c.name = name;
                c.length = 2;
                c.serial = AnimationClip::newSerial();
                anim->addClip(c);
            }
            // The default clip, which playClip() falls back on when it is handed an empty name.
            anim->clip = "idle";
            o.addComponent<MeshRenderer>();
        });
        marker = &w.make("Marker", {4, 2, -3});
        self = w.add<StepTaker>(w.make("Trigger", {-2, 1, 0}));
    }
    Animation& anim() { return *target->getComponent<Animation>(); }
    // Makes a new Texture on each call, so comparing pointers is enough to tell which picture a
    // renderer holds.
    Asset<Texture> texture(const char* name) { return {name, std::make_shared<Texture>()}; }

    BehaviourWorld w;
    // Plain pointers to objects living in the world. Once a test has destroyed one of them, it
    // must ask a Ref or find() instead of following the pointer.
    SceneObject* target = nullptr;
    SceneObject* marker = nullptr;
    StepTaker* self = nullptr;
};

TEST_F(TriggerStepsTest, OnlyTheExactTagCounts) {
    SceneObject& body = w.make("Body", {0, 0, 0}, [](SceneObject& o) { o.addComponent<BoxCollider>(); });
    auto& collider = *body.getComponent<BoxCollider>();
    struct Case {
        const char* tag;
        bool fires;
    };
    // The first element names its type so the list's element type can be deduced; the others are
    // then converted to it. The near misses cover letter case, a trailing space and an empty tag.
    for (Case c : {Case{"Player", true}, {"player", false}, {"PLAYER", false}, {"Player ", false},
                   {"Untagged", false}, {"", false}}) {
        SCOPED_TRACE(c.tag);
        body.setTag(c.tag);
        EXPECT_EQ(steps::enteredBy(collider, "Player"), c.fires);
    }
}

TEST_F(TriggerStepsTest, EachStepActsOnItsTarget) {
    Ref<SceneObject> t(target), m(marker);
    const Quaternion turned = Quaternion::euler(0, 90, 0);
    // A quarter turn about the vertical axis, so the check after moveTo() can tell a kept rotation
    // from one taken over from the marker, which was never turned.
    target->transform().setRotation(turned);

    steps::setActive(t, false);
    EXPECT_FALSE(target->activeSelf());
    steps::setActive(t, true);
    EXPECT_TRUE(target->activeSelf());

    steps::moveTo(t, m);
    EXPECT_EQ(target->transform().position(), Vector3(4, 2, -3));
    // q and -q describe the same rotation, so the dot product may be 1 or -1; its absolute value
    // accepts both.
    EXPECT_NEAR(std::abs(glm::dot(target->transform().rotation().q, turned.q)), 1, 1e-5);

    auto picture = texture("face");
    steps::swapMainTexture(t, picture);
    EXPECT_EQ(target->getComponent<MeshRenderer>()->mainTexture.get(), picture.get());
    steps::swapMainTexture(t, {});  // an unset texture leaves the picture alone
    EXPECT_EQ(target->getComponent<MeshRenderer>()->mainTexture.get(), picture.get());

    // Spawning has to come before the destroy step below, as it copies from the living target. The
    // copy takes the position given here, not the (4, 2, -3) the target was just moved to.
    SceneObject* copy = steps::spawn(*self, t, {0, 3, 7}, turned);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, target);
    EXPECT_EQ(copy->transform().position(), Vector3(0, 3, 7));
    EXPECT_NE(copy->getComponent<Animation>(), nullptr);

    steps::destroy(t);
    // Destruction is completed by running a frame; after it the Ref tests false.
    w.frames(1);
    EXPECT_FALSE(t);
    steps::destroySelf(*self);
    w.frames(1);
    EXPECT_EQ(w.find("Trigger"), nullptr);
}

TEST_F(TriggerStepsTest, ClipsPlayByNameOrTheDefaultWithTheirSpeedSetFirst) {
    Ref<SceneObject> t(target);
    struct Case {
        std::string_view clip;
        std::optional<float> speed;
        const char* plays;
        float idleSpeed, lungeSpeed;
    };
    // An empty name with 2.5 must put the speed on "idle", the clip it resolves to, while "lunge"
    // with 0.4 must leave "idle" at 1.
    for (Case c : {Case{{}, {}, "idle", 1, 1}, {"lunge", {}, "lunge", 1, 1}, {"lunge", 0.4f, "lunge", 1, 0.4f},
                   {{}, 2.5f, "idle", 2.5f, 1}}) {
        SCOPED_TRACE(std::string(c.plays) + (c.speed ? " with speed" : ""));
        anim().stop();
        // Speeds stay on the states between cases: without this reset the 0.4 given to "lunge" in
        // the third case would still be there in the fourth, which expects 1.
        for (const char* n : {"idle", "lunge"}) anim().state(n)->speed = 1;
        steps::playClip(t, c.clip, c.speed);
        EXPECT_EQ(anim().playingNames(), std::vector<std::string>{c.plays});
        EXPECT_FLOAT_EQ(anim().state("idle")->speed, c.idleSpeed);
        EXPECT_FLOAT_EQ(anim().state("lunge")->speed, c.lungeSpeed);
    }
    steps::playClip(t, "nosuchclip", 3.0f);  // logged by the animation, nothing else
    SUCCEED();
}

TEST_F(TriggerStepsTest, ASoundPlaysOnceWhereTheTriggerStands) {
    steps::playClipAt(*self, w.clip("dust_fall"));
    // An empty clip must add no entry, which is why the count below is one and not two.
    steps::playClipAt(*self, {});
    const auto& played = w.engine().system<AudioSystem>()->pointSounds();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "dust_fall");
    EXPECT_EQ(played[0].position, Vector3(-2, 1, 0));
}

// A scare whose target an earlier one took away (or the scene never set) runs its other steps.
TEST_F(TriggerStepsTest, EmptyOrGoneTargetsMakeTheirStepDoNothing) {
    Ref<SceneObject> gone(&w.make("Gone"));
    gone->scene().destroy(*gone.get());
    w.frames(1);
    // Unlike "Gone", no frame runs after this request, so the object can still be read through its
    // Ref to see whether a step touched it. Running a frame before those checks would take that
    // away.
    Ref<SceneObject> pending(&w.make("Pending"));
    pending->scene().destroy(*pending.get());  // asked for this frame: already counts as gone

    // Two ways of having no target: a Ref never set, and one whose object has been destroyed.
    for (const Ref<SceneObject>& r : {Ref<SceneObject>{}, gone}) {
        steps::setActive(r, true);
        steps::destroy(r);
        steps::playClip(r, "idle", 2.0f);
        steps::moveTo(r, Ref<SceneObject>(marker));
        // Here the target is good and the destination is missing, so it must stay at (1, 0, 1), as
        // checked after the loop.
        steps::moveTo(Ref<SceneObject>(target), r);
        steps::swapMainTexture(r, texture("face"));
        EXPECT_EQ(steps::spawn(*self, r, {}, Quaternion::identity()), nullptr);
    }
    steps::setActive(pending, false);
    EXPECT_TRUE(pending->activeSelf());
    steps::moveTo(pending, Ref<SceneObject>(marker));
    // It was made at the origin, so matching the marker's (4, 2, -3) would mean the move went
    // through.
    EXPECT_NE(pending->transform().position(), marker->transform().position());
    EXPECT_EQ(target->transform().position(), Vector3(1, 0, 1));
    // Lets any destruction wrongly aimed at the target take effect before it is looked at once
    // more.
    w.frames(1);
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
