// The ghosts' staged appearances: each acts for the body it is meant for, in its order and at its times,
// once where it is meant to be once, and a target an earlier scare took away only skips its step.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/endings/HexmorraCrawlAttackEnd.h"
#include "game/player/FPSControllerNEW.h"
#include "game/scares/FaceScareTrigger.h"
#include "game/scares/GhostEnd.h"
#include "game/scares/GhostEnd2.h"
#include "game/scares/GhostHaveLook.h"
#include "game/scares/GhostLookUp.h"
#include "game/scares/GhostRunScript.h"
#include "game/scares/GhostStartWalk.h"
#include "game/scares/GirlSee.h"
#include "game/scares/HexmorraArm.h"
#include "game/scares/HexmorraDoor.h"
#include "game/scares/HexmorraHead.h"
#include "game/scares/HexmorraMomAttack.h"
#include "game/scares/HexmorraStandScript.h"
#include "game/scares/HexmorraTriggerScript.h"
#include "game/scares/HexmorraWalk.h"
#include "game/scares/PlayGirlHangRope.h"
#include "game/scares/SeeHexmorraMom.h"
#include "game/scares/SoundTriggerScream.h"
#include "game/scares/TriggerCrawlHexmorra.h"
#include "game/scares/TriggerGhostManSit.h"
#include "game/scares/TriggerGhostScript.h"
#include "game/scares/TriggerHead.h"
#include "game/scares/TriggerHexmorraHead.h"
#include "game/scares/triggerMomHead.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

class GhostAppearances : public ::testing::Test {
protected:
    GhostAppearances() {
        w.floor();
        w.player({0, 0, 0});
    }
    // Something with clips of these names, each 1 s long; the first is its default clip.
    SceneObject& animated(const std::string& name, std::initializer_list<const char*> clips, Vector3 at = {0, 0, 8}) {
        return w.make(name, at, [&](SceneObject& o) {
            auto* anim = o.addComponent<Animation>();
            anim->playAutomatically = false;
            for (const char* c : clips) {
                AnimationClip clip;
                clip.name = c;
                clip.length = 1;
                clip.serial = AnimationClip::newSerial();
                anim->addClip(clip);
                if (anim->clip.empty()) anim->clip = c;
            }
        });
    }
    // The ghosts' sound bank: each of its ghost sounds a clip of its own name.
    SceneObject& bank() {
        SceneObject& o = w.make("Bank", {2, 1, 8});
        w.add<game::PlaySounds>(o, [&](game::PlaySounds& b) {
            b.tavlaHead = w.clip("tavlaHead"), b.seeSound = w.clip("inDoor"), b.walkSound = w.clip("walk");
            b.standHexmorra = w.clip("stand"), b.screamSound = w.clip("scream"), b.scareFace = w.clip("faceScare");
        });
        return o;
    }
    static std::vector<std::string> playing(SceneObject& o) { return o.getComponent<Animation>()->playingNames(); }
    std::vector<std::string> heard() {
        std::vector<std::string> names;
        for (const auto& s : w.engine().system<AudioSystem>()->pointSounds()) names.push_back(s.clip);
        return names;
    }
    SceneObject& zone(const std::string& name = "Zone") { return w.trigger(name, {0, 1, 1.5f}, {1, 2, 1}); }
    // One stride into the volume's middle: the entry is reported within the two frames this runs.
    void stepIn(SceneObject& volume) {
        Vector3 d = volume.transform().position() - w.mover().transform().position();
        d.y = 0;
        w.mover().move(d);
        w.frames(2);
    }
    void stepOut() {
        w.mover().move(Vector3(0, 0, 0) - w.mover().transform().position() * Vector3(1, 0, 1));
        w.frames(2);
    }

    BehaviourWorld w;
};

// Hexmorra in the house: the bank's sound and her clip at the entry, then she is gone after the row's
// wait; the volume stays, and a later entry only plays the sound again.
TEST_F(GhostAppearances, HerAppearancesPlaySoundAndClipThenSheIsGoneAndTheVolumeStays) {
    struct Case {
        const char* name;
        const char* clip;   // the clip she plays (the holder's first one is its default)
        const char* sound;  // the bank's clip
        float gone;         // seconds after the entry
        std::function<void(SceneObject& zone, SceneObject& her, SceneObject& bank)> add;
    };
    const Case cases[] = {
        {"arm in a doorway", "ArmReach", "tavlaHead", 1.0f,
         [&](SceneObject& z, SceneObject& h, SceneObject& b) {
             w.add<game::HexmorraArm>(z, [&](auto& t) { t.animationHolder = &h, t.soundHolder = &b; });
         }},
        {"in a doorway", "ArmReach", "inDoor", 1.0f,
         [&](SceneObject& z, SceneObject& h, SceneObject& b) {
             w.add<game::HexmorraDoor>(z, [&](auto& t) { t.animationHolder = &h, t.soundHolder = &b; });
         }},
        {"walks across", "HexmorraWalk", "walk", 2.0f,
         [&](SceneObject& z, SceneObject& h, SceneObject& b) {
             w.add<game::HexmorraWalk>(z, [&](auto& t) { t.animationHolder = &h, t.soundHolder = &b; });
         }},
        {"turns round", "turnaround", "stand", 0.4f,
         [&](SceneObject& z, SceneObject& h, SceneObject& b) {
             w.add<game::HexmorraStandScript>(z, [&](auto& t) { t.animationHolder = &h, t.soundHolder = &b; });
         }},
    };
    SceneObject& b = bank();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<SceneObject> her(&animated(std::string("Her ") + c.name, {"ArmReach", "HexmorraWalk", "turnaround"}));
        Ref<SceneObject> z(&zone(std::string("Zone ") + c.name));
        c.add(*z.get(), *her.get(), b);

        w.find("Player")->setTag("Untagged");
        stepIn(*z.get());
        EXPECT_TRUE(playing(*her.get()).empty());
        EXPECT_TRUE(heard().empty());
        stepOut();
        w.find("Player")->setTag("Player");

        stepIn(*z.get());
        EXPECT_EQ(playing(*her.get()), std::vector<std::string>{c.clip});
        EXPECT_EQ(heard(), std::vector<std::string>{c.sound});
        w.advance(c.gone - 0.1f);
        EXPECT_TRUE(her.get());
        w.advance(0.15f);
        EXPECT_FALSE(her.get());
        ASSERT_TRUE(z.get());

        w.advance(2.5f);  // the first sound is over
        stepOut();
        stepIn(*z.get());
        EXPECT_EQ(heard(), std::vector<std::string>{c.sound});
        w.advance(2.5f);
        stepOut();
        EXPECT_FALSE(w.logged("error"));
        w.scene().destroy(*z.get());  // the next case's volume stands in the same place
        w.frames(1);
    }
}

// The one-step triggers: their target shown (or copied in) at the entry, and the volume gone.
TEST_F(GhostAppearances, TheOneShotsActForThePlayerOnlyAndThenAreGone) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& zone, SceneObject& target)> add;
        std::function<bool(SceneObject& target)> fired;
    };
    auto shown = [](SceneObject& t) { return t.activeSelf(); };
    const Case cases[] = {
        {"the sitting man", [&](SceneObject& z, SceneObject& t) { w.add<game::TriggerGhostManSit>(z, [&](auto& b) { b.ghostMan = &t; }); },
         shown},
        {"the mother's head",
         [&](SceneObject& z, SceneObject& t) {
             w.add<game::triggerMomHead>(z, [&](auto& b) { b.activateHead = &t, b.animationHolder = &t; });
         },
         [&](SceneObject& t) { return t.activeSelf() && playing(t) == std::vector<std::string>{"HeadAnim2"}; }},
        {"a ghost copied in",
         [&](SceneObject& z, SceneObject& t) {
             SceneObject& at = w.make("SpawnPoint " + t.name(), {3, 0, 9});
             w.add<game::TriggerGhostScript>(z, [&](auto& b) { b.ghostObject = &t, b.spawnPoint = &at, b.Ghostljud = w.clip("ghost"); });
         },
         [&](SceneObject& t) {
             int copies = 0;
             for (SceneObject* o : w.scene().roots())
                 if (o != &t && o->name() == t.name() && o->transform().position() == Vector3(3, 0, 9)) ++copies;
             return copies == 1 && heard() == std::vector<std::string>{"ghost"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& target = animated(std::string("Target ") + c.name, {"HeadAnim2"});
        target.setActive(false);
        Ref<SceneObject> z(&zone(std::string("Zone ") + c.name));
        c.add(*z.get(), target);

        w.find("Player")->setTag("player");
        stepIn(*z.get());
        EXPECT_FALSE(target.activeSelf());
        EXPECT_TRUE(z.get());
        stepOut();
        w.find("Player")->setTag("Player");

        stepIn(*z.get());
        EXPECT_TRUE(c.fired(target));
        EXPECT_FALSE(z.get());
        stepOut();
        w.advance(3);
    }
}

// The ghost that looks up: its sound once however often the player comes back; 3 s later gone.
TEST_F(GhostAppearances, TheGhostLooksUpOnceAndItsVolumeGoesThreeSecondsLater) {
    SceneObject& ghost = animated("Ghost", {"ghostlookup"});
    Ref<SceneObject> z(&zone());
    w.add<game::GhostLookUp>(*z.get(), [&](auto& b) { b.ghostanimation = &ghost, b.Ghostljud = w.clip("ghost"); });
    stepIn(*z.get());
    EXPECT_EQ(playing(ghost), std::vector<std::string>{"ghostlookup"});
    stepOut();
    stepIn(*z.get());
    EXPECT_EQ(heard().size(), 1u);
    w.advance(2.8f);
    EXPECT_TRUE(z.get());
    w.advance(0.2f);
    EXPECT_FALSE(z.get());
}

// The running ghost is gone 5 s after the first entry; the volume stays and later only sounds.
TEST_F(GhostAppearances, TheRunningGhostIsGoneFiveSecondsLaterAndTheVolumeOnlySoundsAfter) {
    Ref<SceneObject> ghost(&animated("Ghost", {"GhostRun2"}));
    SceneObject& z = zone();
    w.add<game::GhostRunScript>(z, [&](auto& b) { b.ghostObject = ghost, b.Ghostljud = w.clip("ghost"); });
    stepIn(z);
    EXPECT_EQ(playing(*ghost.get()), std::vector<std::string>{"GhostRun2"});
    w.advance(4.8f);
    EXPECT_TRUE(ghost.get());
    w.advance(0.3f);
    EXPECT_FALSE(ghost.get());
    stepOut();
    stepIn(z);
    EXPECT_EQ(heard(), std::vector<std::string>{"ghost"});
    EXPECT_FALSE(w.logged("error"));
}

// The face is up for 0.08 s, the sting only as it is gone; and the wait stands still while paused.
TEST_F(GhostAppearances, TheFaceFlashesForAnInstantAndTheStingComesAfter) {
    SceneObject& face = w.make("Face", {0, 1.6f, 3});
    face.setActive(false);
    bank();
    Ref<SceneObject> z(&zone());
    w.add<game::FaceScareTrigger>(*z.get(), [&](auto& b) { b.hexmorraFace = &face, b.soundHolder = w.find("Bank"); });
    stepIn(*z.get());
    EXPECT_TRUE(face.activeSelf());
    EXPECT_TRUE(heard().empty());
    w.engine().time().timeScale = 0;
    w.advance(1);
    EXPECT_TRUE(face.activeSelf());
    w.engine().time().timeScale = 1;
    w.advance(0.1f);
    EXPECT_FALSE(face.activeSelf());
    EXPECT_EQ(heard(), std::vector<std::string>{"faceScare"});
    EXPECT_FALSE(z.get());
}

// She turns round: the face is there from 0.3 s to 0.4 s after the entry, then she is gone.
TEST_F(GhostAppearances, HerFaceShowsForATenthOfASecondAsSheTurns) {
    SceneObject& face = w.make("Face", {0, 1.6f, 3});
    face.setActive(false);
    Ref<SceneObject> her(&animated("Her", {"turnaround"}));
    SceneObject& z = zone();
    w.add<game::HexmorraStandScript>(z, [&](auto& b) { b.animationHolder = her, b.face = &face; });
    stepIn(z);  // about 0.03 s in
    w.advance(0.24f);
    EXPECT_FALSE(face.activeSelf());
    w.advance(0.06f);
    EXPECT_TRUE(face.activeSelf());
    EXPECT_TRUE(her.get());
    w.advance(0.1f);
    EXPECT_FALSE(face.activeSelf());
    EXPECT_FALSE(her.get());
}

// The scream: once, however often the player comes back in the 2 s before the volume goes.
TEST_F(GhostAppearances, TheScreamComesOnce) {
    bank();
    Ref<SceneObject> z(&zone());
    w.add<game::SoundTriggerScream>(*z.get(), [&](auto& b) { b.soundHolder = w.find("Bank"); });
    stepIn(*z.get());
    stepOut();
    stepIn(*z.get());
    EXPECT_EQ(heard(), std::vector<std::string>{"scream"});
    w.advance(2);
    EXPECT_FALSE(z.get());
}

// Her head in the hall: switched on for its clip, off again with its volume 3 s later; a later entry
// would show it again, but the volume is off.
TEST_F(GhostAppearances, HerHeadShowsForThreeSecondsThenItAndItsVolumeAreOff) {
    SceneObject& head = animated("Head", {"HexmorraHeadAnim2"});
    head.setActive(false);
    SceneObject& z = zone();
    SceneObject& other = w.make("OtherVolume");
    w.add<game::HexmorraTriggerScript>(z, [&](auto& b) { b.animationHolder = &head, b.trigger = &other; });
    stepIn(z);
    EXPECT_TRUE(head.activeSelf());
    EXPECT_EQ(playing(head), std::vector<std::string>{"HexmorraHeadAnim2"});
    w.advance(3);
    EXPECT_FALSE(head.activeSelf());
    EXPECT_FALSE(other.activeSelf());

    Ref<SceneObject> cellarHead(&animated("CellarHead", {"HexmorraHeadCellar"}));
    SceneObject& z2 = w.trigger("Zone2", {0, 1, 4}, {1, 2, 1});
    w.add<game::TriggerHexmorraHead>(z2, [&](auto& b) { b.animationHolder = cellarHead; });
    stepIn(z2);
    EXPECT_EQ(playing(*cellarHead.get()), std::vector<std::string>{"HexmorraHeadCellar"});
    w.advance(2);
    EXPECT_FALSE(cellarHead.get());
}

// The hanging girl: the swing starts with her; only her own body in the volume makes her look.
TEST_F(GhostAppearances, TheHangingGirlLooksForHerOwnBodyOnly) {
    Ref<SceneObject> girl(&animated("Girl", {"Gunga", "GirlSee"}));
    w.add<game::PlayGirlHangRope>(*girl.get());
    w.frames(1);
    EXPECT_EQ(playing(*girl.get()), std::vector<std::string>{"Gunga"});

    SceneObject& z = zone();
    w.add<game::GirlSee>(z, [&](auto& b) { b.animationHolder = girl, b.girlLjud = w.clip("girl"); });
    stepIn(z);  // the player: nothing
    EXPECT_TRUE(heard().empty());
    SceneObject& body = w.box("Body", {0, 1, 8}, {0.3f, 0.3f, 0.3f}, "girlhang");
    body.addComponent<Rigidbody>()->isKinematic = true;
    body.transform().setPosition({0, 1, 1.5f});
    w.frames(3);
    EXPECT_EQ(heard(), std::vector<std::string>{"girl"});
    EXPECT_EQ(playing(*girl.get()), std::vector<std::string>{"GirlSee"});
    w.advance(2);
    EXPECT_FALSE(girl.get());
}

// The crawl: reached within 7 s it hands over to the close and never calls the ghost off; not
// reached, the ghost is called off at 7 s and the volume goes.
TEST_F(GhostAppearances, TheCrawlGivesThePlayerSevenSeconds) {
    for (bool reached : {true, false}) {
        SCOPED_TRACE(reached ? "reached after 5 s" : "not reached");
        SceneObject& crawler = animated(std::string("Crawler") + (reached ? "1" : "2"), {"Crawling"});
        SceneObject& stop = w.make(std::string("Stop") + (reached ? "1" : "2"));
        stop.setActive(false);
        // The close of the attack: what it switches on shows that it was called.
        SceneObject& attack = w.make(std::string("Attack") + (reached ? "1" : "2"));
        attack.setActive(false);
        SceneObject& close = w.make(std::string("Close") + (reached ? "1" : "2"));
        w.add<game::HexmorraCrawlAttackEnd>(close, [&](auto& c) { c.hexmorraCrawlAttack = &attack; });
        Ref<SceneObject> z(&w.trigger("Crawl", {0, 1, 5}, {1, 2, 1}));
        w.add<game::TriggerCrawlHexmorra>(*z.get(), [&](auto& b) {
            b.crawlAnimation = &crawler, b.stopHexmorra = &stop, b.EndCrawl = &close;
        });
        w.frames(1);
        EXPECT_FLOAT_EQ(crawler.getComponent<Animation>()->state("Crawling")->speed, 1.3f);
        w.advance(5);
        if (reached) {
            stepIn(*z.get());
            EXPECT_TRUE(attack.activeSelf());
            EXPECT_FALSE(z.get());
            w.advance(3);
            EXPECT_FALSE(stop.activeSelf());
            stepOut();
        } else {
            w.advance(1.9f);
            EXPECT_FALSE(stop.activeSelf());
            w.advance(0.2f);
            EXPECT_TRUE(stop.activeSelf());
            EXPECT_FALSE(attack.activeSelf());
            EXPECT_FALSE(z.get());
        }
    }
}

// The mother: switched on with the view pulled to her and her cry from where she is; a second entry
// in the 1.3 s does not cry out again.
TEST_F(GhostAppearances, TheMotherLungesOnceAndTheViewIsPulledToHer) {
    SceneObject& mom = animated("Mom", {"Take 001"}, {4, 1, 4});
    mom.setActive(false);
    SceneObject& player = *w.find("Player");
    w.add<game::SeeHexmorraMom>(player, [&](auto& s) { s.target = &mom, s.hexmorraMomPopUp = w.clip("popup"); });
    Ref<SceneObject> z(&zone());
    w.add<game::HexmorraMomAttack>(*z.get(), [&](auto& b) { b.hexmorraMom = &mom, b.playerScript = &player; });
    w.frames(1);
    EXPECT_FLOAT_EQ(mom.getComponent<Animation>()->state("Take 001")->speed, 1.1f);
    const Vector3 before = player.transform().forward();
    stepIn(*z.get());
    EXPECT_TRUE(mom.activeSelf());
    EXPECT_EQ(heard(), std::vector<std::string>{"popup"});
    EXPECT_EQ(w.engine().system<AudioSystem>()->pointSounds()[0].position, Vector3(4, 1, 4));
    const Vector3 toMom = glm::normalize(Vector3(4, 1, 4) - player.transform().position());
    EXPECT_GT(glm::dot(player.transform().forward(), toMom), glm::dot(before, toMom));
    stepOut();
    stepIn(*z.get());
    EXPECT_EQ(heard().size(), 1u);
    w.advance(1.3f);
    EXPECT_FALSE(z.get());
}

// A tenth of a second at speed 20 is more than the whole turn: it ends looking straight at her.
TEST_F(GhostAppearances, ALongFrameTurnsAllTheWayToTheMother) {
    SceneObject& mom = w.make("Mom", {0, 0, -5});
    SceneObject& looker = w.make("Looker");
    auto* see = w.add<game::SeeHexmorraMom>(looker, [&](auto& s) { s.target = &mom; });
    w.engine().time().deltaTime = 0.1f;
    see->faceGhost();
    EXPECT_NEAR(glm::dot(looker.transform().forward(), Vector3(0, 0, -1)), 1.0f, 1e-4f);
}

// The door that shuts behind the player: retagged so no tap opens it, the bed and the portrait changed.
TEST_F(GhostAppearances, TheDoorShutsForGoodAndTheRoomChanges) {
    SceneObject& door = animated("Door", {"DoorClosed"});
    door.setTag("door");
    SceneObject& bed = w.make("MomBed");
    bed.setActive(false);
    SceneObject& portrait = w.make("Portrait", {0, 1.5f, 9}, [](SceneObject& o) { o.addComponent<MeshRenderer>(); });
    Ref<SceneObject> z(&zone());
    w.add<game::TriggerHead>(*z.get(), [&](auto& b) {
        b.animationHolder = &door, b.door = &door, b.momBed = &bed, b.ravellaFace = &portrait;
        b.Texture = Asset<Texture>{"torn", std::make_shared<Texture>()};
        b.doorClosedLjud = w.clip("shut");
    });
    stepIn(*z.get());
    EXPECT_EQ(playing(door), std::vector<std::string>{"DoorClosed"});
    EXPECT_EQ(door.tag(), "selfClosedDoor");
    EXPECT_TRUE(bed.activeSelf());
    EXPECT_EQ(portrait.getComponent<MeshRenderer>()->mainTexture.name, "torn");
    EXPECT_EQ(heard(), std::vector<std::string>{"shut"});
    EXPECT_FALSE(z.get());
}

// The head held before the player: 3 s of sound, then the walk back, the touch area and her.
TEST_F(GhostAppearances, TheHeldHeadLetsThePlayerGoAfterThreeSeconds) {
    SceneObject& player = *w.find("Player");
    auto* walk = w.add<game::FPSControllerNEW>(player);
    walk->setEnabled(false);
    SceneObject& pad = w.make("Pad");
    SceneObject& her = w.make("Her");
    pad.setActive(false);
    her.setActive(false);
    Ref<SceneObject> head(&w.make("Head", {0, 1.5f, 1}));
    w.add<game::HexmorraHead>(*head.get(), [&](auto& h) {
        h.stopMovement = &player, h.touchArea = &pad, h.hexmorra = &her, h.headLjud = w.clip("head");
    });
    w.frames(1);
    EXPECT_EQ(heard(), std::vector<std::string>{"head"});
    w.advance(2.9f);
    EXPECT_FALSE(walk->enabled());
    w.advance(0.15f);
    EXPECT_TRUE(walk->enabled());
    EXPECT_TRUE(pad.activeSelf());
    EXPECT_TRUE(her.activeSelf());
    EXPECT_FALSE(head.get());
}

// The ghosts that start on their own: the clip each plays when first switched on.
TEST_F(GhostAppearances, TheSelfStartingGhostsPlayTheirClips) {
    struct Case {
        const char* clip;
        std::function<void(SceneObject&)> add;
        const char* sound;
    };
    const Case cases[] = {
        {"GhostWalkForward", [&](SceneObject& o) { w.add<game::GhostStartWalk>(o); }, nullptr},
        {"ghostEnd", [&](SceneObject& o) { w.add<game::GhostEnd>(o, [&](auto& g) { g.Ghostljud = w.clip("end"); }); }, "end"},
        {"GhostCrawlEnd", [&](SceneObject& o) { w.add<game::GhostEnd2>(o, [&](auto& g) { g.Ghostljud = w.clip("end"); }); }, "end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        SceneObject& g = animated(std::string("Ghost ") + c.clip, {"idle", "GhostWalkForward", "ghostEnd", "GhostCrawlEnd"});
        c.add(g);
        w.frames(1);
        EXPECT_EQ(playing(g), std::vector<std::string>{c.clip});
        EXPECT_EQ(heard().size(), c.sound ? 1u : 0u);
        w.advance(3);
    }
}

// The ghost that turns to look: the first frame of "Ghostlook" it turns its object to the player and
// brings it to the closer mark, once; 5 s later the ghost is off.
TEST_F(GhostAppearances, TheLookingGhostComesCloserOnceThenIsOff) {
    SceneObject& ghost = animated("Ghost", {"idle", "Ghostlook"}, {0, 0, 10});
    ghost.setTag("hexmorra");
    SceneObject& mark = w.make("Closer", {0, 0, 4});
    auto* look = w.add<game::GhostHaveLook>(ghost, [&](auto& g) {
        g.ghost = &ghost, g.obj = &ghost, g.Player = w.find("Player"), g.closerPlayer = &mark;
    });
    w.frames(3);
    EXPECT_FALSE(look->ghostlooked);
    ghost.getComponent<Animation>()->play("Ghostlook");
    w.frames(1);
    EXPECT_TRUE(look->ghostlooked);
    EXPECT_EQ(ghost.tag(), "Untagged");
    EXPECT_EQ(ghost.transform().position(), Vector3(0, 0, 4));
    EXPECT_LT(ghost.transform().forward().z, -0.99f);
    mark.transform().setPosition({5, 0, 5});
    w.frames(2);
    EXPECT_EQ(ghost.transform().position(), Vector3(0, 0, 4));
    w.advance(5.1f);
    EXPECT_FALSE(ghost.activeSelf());
}

// Targets another scare took away: every remaining step still runs and the volume is still spent.
TEST_F(GhostAppearances, GoneTargetsOnlySkipTheirSteps) {
    SceneObject& face = w.make("Face");
    bank();
    Ref<SceneObject> z(&zone());
    w.add<game::FaceScareTrigger>(*z.get(), [&](auto& b) { b.hexmorraFace = &face, b.soundHolder = w.find("Bank"); });
    face.scene().destroy(face);
    w.frames(1);
    stepIn(*z.get());
    w.advance(0.1f);
    EXPECT_EQ(heard(), std::vector<std::string>{"faceScare"});
    EXPECT_FALSE(z.get());
    EXPECT_FALSE(w.logged("error"));
}

}  // namespace
