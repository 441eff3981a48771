// The house's falling things, creatures and screens: each fires for the player alone, in its order and
// at its times, once where it is a one-shot, and a target another scare took away only skips its step.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/MeshRenderer.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/scares/DatorTriggerScript.h"
#include "game/scares/DestroySpider.h"
#include "game/scares/HeadTavlaTrigger.h"
#include "game/scares/KAckerlackorDestroy.h"
#include "game/scares/KackerlackaTrigger.h"
#include "game/scares/SpiderMomScript.h"
#include "game/scares/SpiderRunAway.h"
#include "game/scares/TriggerBokhylla.h"
#include "game/scares/TriggerBokhyllaFallerEnd.h"
#include "game/scares/TriggerDoorSlam.h"
#include "game/scares/TriggerSpiderMom.h"
#include "game/scares/TriggerTVscreen.h"
#include "game/scares/TriggerTavlaFalls.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

class FallingScares : public ::testing::Test {
protected:
    FallingScares() {
        w.floor();
        w.player({0, 0, 0});
    }
    // Something with clips of these names, each 1 s long.
    SceneObject& animated(const std::string& name, std::initializer_list<const char*> clips) {
        return w.make(name, {0, 0, 8}, [&](SceneObject& o) {
            auto* anim = o.addComponent<Animation>();
            anim->playAutomatically = false;
            for (const char* c : clips) {
                AnimationClip clip;
                clip.name = c;
                clip.length = 1;
                clip.serial = AnimationClip::newSerial();
                anim->addClip(clip);
            }
        });
    }
    // A screen: a renderer showing "off" until a scare swaps its texture.
    SceneObject& screen(const std::string& name) {
        return w.make(name, {0, 1, 9}, [&](SceneObject& o) { o.addComponent<MeshRenderer>()->mainTexture = tex("off"); });
    }
    // The scares' sound bank, every clip the scare sting.
    SceneObject& bank(Vector3 at) {
        SceneObject& o = w.make("Bank", at);
        w.add<game::PlaySounds>(o, [&](game::PlaySounds& b) {
            b.tavlaHead = b.doorSlam = b.faceScreen = w.clip("scare_sting");
        });
        return o;
    }
    Asset<Texture> tex(const char* name) { return {name, std::make_shared<Texture>()}; }
    static std::string shown(SceneObject& o) { return o.getComponent<MeshRenderer>()->mainTexture.name; }
    static std::vector<std::string> playing(SceneObject& o) { return o.getComponent<Animation>()->playingNames(); }
    std::vector<AudioSystem::PointSound> sounds() { return w.engine().system<AudioSystem>()->pointSounds(); }
    // In and out again, so the next entry is a new one.
    void enterAndLeave(SceneObject& zone) {
        w.enter(zone);
        w.walkTo({0, 0, 0});
    }
    // A volume a step ahead of the player's start.
    SceneObject& zone(const std::string& name) { return w.trigger(name, {0, 1, 1.5f}, {1, 2, 1}); }
    // One stride into the volume's middle: the entry is reported within the two frames this runs.
    void stepIn(SceneObject& volume) {
        Vector3 d = volume.transform().position() - w.mover().transform().position();
        d.y = 0;
        w.mover().move(d);
        w.frames(2);
    }

    BehaviourWorld w;
};

// The one-step triggers: a clip on their target, or the spider mother switched on; then gone.
TEST_F(FallingScares, EachOneShotActsForThePlayerOnlyAndThenIsGone) {
    struct Case {
        const char* name;
        const char* clip;  // nullptr: the target is switched on instead
        std::function<void(SceneObject& zone, SceneObject& target)> add;
    };
    const Case cases[] = {
        {"painting flies", "TavlaFlyger",
         [&](SceneObject& z, SceneObject& t) { w.add<game::TriggerTavlaFalls>(z, [&](auto& b) { b.bokhyllaAnim = &t; }); }},
        {"bookshelf falls", "BokhyllaFalls",
         [&](SceneObject& z, SceneObject& t) { w.add<game::TriggerBokhylla>(z, [&](auto& b) { b.bokhylla = &t; }); }},
        {"second bookshelf falls", "BokhyllaFalls2",
         [&](SceneObject& z, SceneObject& t) {
             w.add<game::TriggerBokhyllaFallerEnd>(z, [&](auto& b) { b.bokhyllaAnim = &t; });
         }},
        {"door slams", "DoorSlam",
         [&](SceneObject& z, SceneObject& t) { w.add<game::TriggerDoorSlam>(z, [&](auto& b) { b.animationHolder = &t; }); }},
        {"spider mother", nullptr,
         [&](SceneObject& z, SceneObject& t) { w.add<game::SpiderMomScript>(z, [&](auto& b) { b.spiderMom = &t; }); }},
        {"the other spider mother", nullptr,
         [&](SceneObject& z, SceneObject& t) { w.add<game::TriggerSpiderMom>(z, [&](auto& b) { b.spiderMom = &t; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& target = animated(std::string("Target ") + c.name, {"TavlaFlyger", "BokhyllaFalls", "BokhyllaFalls2",
                                                                          "DoorSlam"});
        if (!c.clip) target.setActive(false);
        Ref<SceneObject> zone(&this->zone(std::string("Zone ") + c.name));
        c.add(*zone.get(), target);
        auto fired = [&] { return c.clip ? !playing(target).empty() : target.activeSelf(); };

        // A body tagged in another case walks through: nothing.
        w.find("Player")->setTag("player");
        enterAndLeave(*zone.get());
        EXPECT_FALSE(fired());
        EXPECT_TRUE(zone.get());
        w.find("Player")->setTag("Player");

        w.enter(*zone.get());
        EXPECT_TRUE(fired());
        if (c.clip) {
            EXPECT_EQ(playing(target), std::vector<std::string>{c.clip});
        }
        EXPECT_FALSE(zone.get());
        w.walkTo({0, 0, 0});
        w.advance(1.5f);
    }
}

// Whatever another scare took away, the steps after it still run, and the trigger is still spent.
TEST_F(FallingScares, AOneShotWhoseTargetIsGoneStillGoes) {
    Ref<SceneObject> zone(&this->zone("Zone"));
    SceneObject& shelf = animated("Shelf", {"BokhyllaFalls"});
    w.add<game::TriggerBokhylla>(*zone.get(), [&](auto& b) { b.bokhylla = &shelf; });
    shelf.scene().destroy(shelf);
    w.frames(1);
    stepIn(*zone.get());
    EXPECT_FALSE(zone.get());
}

TEST_F(FallingScares, TheSlammedDoorsSoundComesFromItsBank) {
    SceneObject& door = animated("Door", {"DoorSlam"});
    bank({3, 2, 8});
    SceneObject& zone = this->zone("Zone");
    w.add<game::TriggerDoorSlam>(zone, [&](auto& b) { b.animationHolder = &door, b.soundHolder = w.find("Bank"); });
    stepIn(zone);
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0].clip, "scare_sting");
    EXPECT_EQ(sounds()[0].position, Vector3(3, 2, 8));
}

// The head leans out with the sting and is gone 2 s after the entry, with its trigger. A second entry
// in those 2 s plays the sting and the clip again; the first run to end takes the second with it.
TEST_F(FallingScares, TheHeadIsGoneTwoSecondsAfterTheFirstEntry) {
    Ref<SceneObject> head(&animated("Head", {"HeadTavla"}));
    bank({0, 2, 9});
    Ref<SceneObject> zone(&this->zone("Zone"));
    w.add<game::HeadTavlaTrigger>(*zone.get(), [&](auto& b) { b.animationHolder = head, b.soundHolder = w.find("Bank"); });
    stepIn(*zone.get());
    EXPECT_EQ(playing(*head.get()), std::vector<std::string>{"HeadTavla"});
    EXPECT_EQ(sounds().size(), 1u);
    w.walkTo({0, 0, 0});  // 0.75 s
    stepIn(*zone.get());        // about 0.8 s after the first entry
    EXPECT_EQ(sounds().size(), 2u);
    w.advance(1.0f);
    ASSERT_TRUE(head.get());
    EXPECT_TRUE(zone.get());
    w.advance(0.25f);  // past 2 s from the first entry
    EXPECT_FALSE(head.get());
    EXPECT_FALSE(zone.get());
    w.advance(1.0f);  // the second run went with the trigger
    EXPECT_EQ(sounds().size(), 0u);
    EXPECT_FALSE(w.logged("error"));
}

// The television: the face with its glow woken, for 0.2 s of game time, then the snow for good. The
// wait stands still while the game is paused.
TEST_F(FallingScares, TheTelevisionShowsTheFaceForAFifthOfASecondThenSnow) {
    SceneObject& tv = screen("TV");
    SceneObject& glow = w.make("Glow");
    glow.setActive(false);
    Ref<SceneObject> zone(&this->zone("Zone"));
    w.add<game::TriggerTVscreen>(*zone.get(), [&](auto& b) {
        b.Texture = tex("face"), b.Texture2 = tex("snow"), b.soundHolder = &glow, b.screen = &tv;
    });
    stepIn(*zone.get());
    EXPECT_EQ(shown(tv), "face");
    EXPECT_TRUE(glow.activeSelf());
    w.engine().time().timeScale = 0;
    w.advance(1);
    EXPECT_EQ(shown(tv), "face");
    EXPECT_TRUE(zone.get());
    w.engine().time().timeScale = 1;
    w.advance(0.25f);
    EXPECT_EQ(shown(tv), "snow");
    EXPECT_FALSE(zone.get());
    w.advance(5);
    EXPECT_EQ(shown(tv), "snow");
}

TEST_F(FallingScares, TheTelevisionWithoutItsScreenOrGlowStillGoes) {
    Ref<SceneObject> zone(&this->zone("Zone"));
    w.add<game::TriggerTVscreen>(*zone.get(), [&](auto& b) { b.Texture = tex("face"), b.Texture2 = tex("snow"); });
    stepIn(*zone.get());
    w.advance(0.3f);
    EXPECT_FALSE(zone.get());
}

// The computer: face 1 s, black 0.05 s, face 0.05 s, black; `trigger` destroyed at the end. Its own
// volume stays, so a later entry runs the flicker again.
TEST_F(FallingScares, TheComputerFlickersFaceBlackFaceBlackAndStaysArmed) {
    SceneObject& other = w.make("OtherVolume");
    Ref<SceneObject> pc(&zone("Computer"));
    pc->addComponent<MeshRenderer>()->mainTexture = tex("off");
    bank({0, 1, 4});
    w.add<game::DatorTriggerScript>(*pc.get(), [&](auto& b) {
        b.soundHolder = w.find("Bank"), b.screen = tex("face"), b.black = tex("black"), b.trigger = &other;
    });
    // Frame by frame (60 a second) from the step in: what the screen shows.
    std::vector<std::string> seen;
    Vector3 d = pc->transform().position() - w.mover().transform().position();
    d.y = 0;
    w.mover().move(d);
    for (int f = 0; f < 80; ++f) {
        w.frames(1);
        seen.push_back(shown(*pc.get()));
    }
    auto firstFrom = [&](size_t from, const std::string& what) {
        for (size_t i = from; i < seen.size(); ++i)
            if (seen[i] == what) return i;
        return seen.size();
    };
    const size_t face = firstFrom(0, "face"), black = firstFrom(face, "black"), again = firstFrom(black, "face"),
                 last = firstFrom(again, "black");
    EXPECT_LE(face, 1u);
    EXPECT_NEAR((black - face) / 60.0, 1.0, 1.5 / 60);
    EXPECT_NEAR((again - black) / 60.0, 0.05, 1.5 / 60);
    EXPECT_NEAR((last - again) / 60.0, 0.05, 1.5 / 60);
    EXPECT_EQ(seen.back(), "black");
    EXPECT_FALSE(w.find("OtherVolume"));

    w.walkTo({0, 0, 0});
    stepIn(*pc.get());
    EXPECT_EQ(shown(*pc.get()), "face");
    w.advance(1.2f);
    EXPECT_EQ(shown(*pc.get()), "black");
}

// The cockroaches: the clean-up woken, the scuttle where the trigger stands, each its own run, both
// volumes gone; the clean-up takes the four and itself 3 s after it woke.
TEST_F(FallingScares, TheCockroachesRunAndAreClearedAwayThreeSecondsLater) {
    const char* runs[] = {"KackerlackaAnim", "KackerlackaAnim2", "KackerlackaAnim3", "KackerlackaAnim4"};
    std::vector<Ref<SceneObject>> roaches;
    for (int i = 0; i < 4; ++i) roaches.emplace_back(&animated("Roach" + std::to_string(i + 1), {runs[i]}));
    Ref<SceneObject> cleanUp(&w.make("CleanUp"));
    cleanUp->setActive(false);
    w.add<game::KAckerlackorDestroy>(*cleanUp.get(), [&](auto& k) {
        k.Kackerlacka1 = roaches[0], k.Kackerlacka2 = roaches[1], k.Kackerlacka3 = roaches[2], k.Kackerlacka4 = roaches[3];
    });
    Ref<SceneObject> first(&zone("Kitchen"));
    Ref<SceneObject> second(&w.trigger("CellarStairs", {6, 1, 4}, {2, 2, 2}));
    for (auto* z : {first.get(), second.get()})
        w.add<game::KackerlackaTrigger>(*z, [&](auto& k) {
            k.kackerlacka1 = roaches[0], k.kackerlacka2 = roaches[1], k.kackerlacka3 = roaches[2];
            k.kackerlacka4 = roaches[3], k.destroyHolder = cleanUp, k.kackerlackaLjud = w.clip("cockroach_scuttle");
            k.trigger1 = first, k.trigger2 = second;
        });
    stepIn(*first.get());
    EXPECT_TRUE(cleanUp->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(playing(*roaches[i].get()), std::vector<std::string>{runs[i]});
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0].position, Vector3(0, 1, 1.5f));
    EXPECT_FALSE(first.get());
    EXPECT_FALSE(second.get());
    w.advance(2.9f);
    EXPECT_TRUE(roaches[3].get());
    w.advance(0.1f);
    for (auto& r : roaches) EXPECT_FALSE(r.get());
    EXPECT_FALSE(cleanUp.get());
}

// A cockroach trigger whose own volume is neither of the two it destroys stays armed: a later entry
// runs again, and finds the clean-up and the cockroaches gone.
TEST_F(FallingScares, ACockroachTriggerLeftStandingFiresAgainOverWhatIsGone) {
    Ref<SceneObject> roach(&animated("Roach", {"KackerlackaAnim"}));
    Ref<SceneObject> cleanUp(&w.make("CleanUp"));
    cleanUp->setActive(false);
    w.add<game::KAckerlackorDestroy>(*cleanUp.get(), [&](auto& k) { k.Kackerlacka1 = roach; });
    SceneObject& zone = this->zone("Zone");
    w.add<game::KackerlackaTrigger>(zone, [&](auto& k) {
        k.kackerlacka1 = roach, k.destroyHolder = cleanUp, k.kackerlackaLjud = w.clip("cockroach_scuttle");
    });
    w.enter(zone);
    w.advance(3.2f);
    EXPECT_FALSE(roach.get());
    w.walkTo({0, 0, 0});
    w.enter(zone);
    EXPECT_EQ(sounds().size(), 1u);  // the first scuttle has ended; this is the second
    EXPECT_FALSE(w.logged("error"));
}

// The running spider: told to go, running, its legs scuttling; gone with "DieSpider" 3 s after the
// first call, however often it is told.
TEST_F(FallingScares, TheSpiderIsGoneThreeSecondsAfterItIsFirstToldToGo) {
    Ref<SceneObject> spider(&animated("Spider", {"SpiderWalk2"}));
    SceneObject& legs = animated("Legs", {"walk"});
    legs.transform().setParent(&spider->transform());
    auto* leaving = w.add<game::DestroySpider>(*spider.get());
    Ref<SceneObject> zone(&this->zone("Zone"));
    w.add<game::SpiderRunAway>(*zone.get(), [&](auto& s) { s.spiderAnim = spider, s.spiderAnim2 = &legs; });
    stepIn(*zone.get());
    EXPECT_TRUE(leaving->ready);
    EXPECT_EQ(playing(*spider.get()), std::vector<std::string>{"SpiderWalk2"});
    EXPECT_EQ(playing(legs), std::vector<std::string>{"walk"});
    EXPECT_FALSE(zone.get());
    w.advance(1);
    leaving->destroy();
    w.advance(1.9f);
    EXPECT_TRUE(spider.get());
    EXPECT_FALSE(w.logged("DieSpider"));
    w.advance(0.1f);
    EXPECT_FALSE(spider.get());
    int lines = 0;
    for (const auto& l : w.lines()) lines += l.find("DieSpider") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(FallingScares, ASpiderSwitchedOffWhileLeavingGoesThreeSecondsAfterItWakes) {
    Ref<SceneObject> spider(&w.make("Spider"));
    auto* leaving = w.add<game::DestroySpider>(*spider.get());
    leaving->destroy();
    w.advance(2);
    spider->setActive(false);
    w.advance(5);
    EXPECT_TRUE(spider.get());
    spider->setActive(true);
    w.advance(2.9f);
    EXPECT_TRUE(spider.get());
    w.advance(0.2f);
    EXPECT_FALSE(spider.get());
}

TEST_F(FallingScares, ARunningSpiderWithoutItsSpiderStillGoes) {
    Ref<SceneObject> zone(&this->zone("Zone"));
    w.add<game::SpiderRunAway>(*zone.get());
    stepIn(*zone.get());
    EXPECT_FALSE(zone.get());
}

}  // namespace
