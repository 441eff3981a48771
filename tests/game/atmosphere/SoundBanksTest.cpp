// The sound banks: each method plays its own clip in its own way (at the holder, as a one-shot, or the
// holder's own source), the creak and scream triggers, and calls by name from scares and buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/atmosphere/KnarrIHus.h"
#include "game/atmosphere/PlaySounds.h"
#include "game/atmosphere/ScreamSound.h"
#include "game/atmosphere/SoundEffects.h"
#include "game/support/SoundPlay.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Hangs one sound bank at a time on a holder object in a fresh world, triggers its methods and
// reads back what is heard. Sound can show up in three places: the audio system's list of point
// sounds, the one-shots on the holder's source, and the playing state of that source. A table of
// bank, method, clip field and way of playing drives the first two tests, which reach the banks by
// name through the type registry. The later tests use concrete types, trigger volumes and the
// by-name caller. Time moves only when a test runs frames, so a sound stays listed until its clip
// has run out.
const Vector3 kHolder{3, 2, 7};

// Folds position into the name: a sound more than 1e-4 units from `at` reads "door_slam
// elsewhere", so one comparison of string lists checks clip, place, number and order together.
std::vector<std::string> atPoints(BehaviourWorld& w, Vector3 at = kHolder) {
    std::vector<std::string> out;
    for (const auto& p : w.engine().system<AudioSystem>()->pointSounds())
        out.push_back(p.clip + (magnitude(p.position - at) < 1e-4f ? "" : " elsewhere"));
    return out;
}

// Each way leaves its trace in a different place: AtPosition in the system's point sounds, OneShot
// in the source's list of one-shots, OwnSource in the source's isPlaying().
enum class Way { AtPosition, OneShot, OwnSource };

struct Method {
    const char* bank;
    const char* method;
    const char* field;  // "" for the own source
    Way way;
};

// Bank, method and field names are strings looked up while the test runs, so a renamed method or
// field shows up as a failing run and not as a build error. A new bank method is covered by the
// first two tests only once it has a row here.
const Method kMethods[] = {
    {"PlaySounds", "inDoor", "seeSound", Way::AtPosition},
    {"PlaySounds", "hexmorraScream", "screamSound", Way::AtPosition},
    {"PlaySounds", "hexmorraWalk", "walkSound", Way::AtPosition},
    {"PlaySounds", "flickerLight", "flicker", Way::AtPosition},
    {"PlaySounds", "hexmorraFace", "faceSee", Way::AtPosition},
    {"PlaySounds", "lightButton", "lightSwitch", Way::AtPosition},
    {"PlaySounds", "headTavla", "tavlaHead", Way::AtPosition},
    {"PlaySounds", "slamDoor", "doorSlam", Way::AtPosition},
    {"PlaySounds", "screenFace", "faceScreen", Way::AtPosition},
    {"PlaySounds", "hexmorraStand", "standHexmorra", Way::AtPosition},
    {"PlaySounds", "faceScare", "scareFace", Way::AtPosition},
    {"PlaySounds", "tvScreen", "TVscreenscareFace", Way::AtPosition},
    {"playSoundEffects", "monsterHeads", "monsterHeadsSound", Way::OneShot},
    {"playSoundEffects", "playEndSound", "endSound", Way::OneShot},
    {"playSoundEffects", "bokhyllaFalls", "bokhyllaSound", Way::OneShot},
    {"playSoundEffects", "bokhyllaFalls2", "bokhyllaSound2", Way::OneShot},
    {"playSoundEffects", "babyJumpBed", "babyjumpbed", Way::OneShot},
    {"playSoundEffects", "dustRoof1", "dustFromRoof1", Way::OneShot},
    {"playSoundEffects", "dustRoof2", "dustFromRoof2", Way::OneShot},
    {"playSoundEffects", "tavlaFlyger", "TavlaFlyger", Way::OneShot},
    {"playSoundEffects", "babyHeadEnd", "BabyHeadEnd", Way::OneShot},
    {"playSoundEffects", "hexmorraScream", "HexmorraScream", Way::OneShot},
    {"soundEffectCam2", "tavlorFallSound", "tavlorFalls", Way::OneShot},
    {"soundEffectCam2", "theEndSound", "theEnd", Way::OneShot},
    {"SoundHolder", "knappTryckning", "", Way::OwnSource},
    {"SoundHolder", "knappexit", "KnappExit", Way::AtPosition},
    {"MenuSounds", "buttonClick", "clickSound", Way::AtPosition},
    {"MenuSounds", "diffbuttonClick", "diffclickSound", Way::AtPosition},
    {"MenuButtonSounds", "buttonClick", "buttonLjud", Way::AtPosition},
    {"MenuButtonSounds", "difficultyClick", "difficultyLjud", Way::AtPosition},
    {"soundEffectsMenu", "buttonClick", "knappLjud", Way::OneShot},
    {"SoundEffects", "reloadTheGun", "reloadLjud", Way::AtPosition},
    {"SoundEffects", "gunClick", "clickLjud", Way::AtPosition},
};

/// A holder at kHolder with a quiet source of its own (clip "button_click") and the bank, every clip
/// field of it set to `clip`.
struct Holder {
    SceneObject* object;
    AudioSource* source;
    Component* bank;
};

// An empty `clip` leaves the bank's clip fields as they were made; any other name goes into all of
// them. One frame runs before the return, so a test calls into components that have already been
// through a frame.
Holder holder(BehaviourWorld& w, const std::string& bank, const std::string& clip) {
    Holder h{};
    h.object = &w.make("Holder", kHolder);
    h.source = w.add<AudioSource>(*h.object, [&](AudioSource& s) {
        s.clip = w.clip("button_click");
        // A source that started by itself would already be playing, and the isPlaying() check
        // would fail for the rows that don't use the own source.
        s.playOnAwake = false;
        s.setVolume(0.5f);
    });
    h.bank = w.add(*h.object, bank);
    FieldContext ctx;
    ctx.engine = &w.engine();
    if (!clip.empty())
        for (const FieldInfo* f : h.bank->type().allFields())
            if (f->kind() == "Asset<AudioClip>") f->set(*h.bank, nlohmann::json(clip), ctx);
    w.frames(1);
    return h;
}

// Looks the method up on the bank's registered type, so no cast to the concrete bank is needed.
// The lookup result is used at once, so `method` must be a registered operation.
void call(Component& bank, const char* method) { bank.type().operation(method)->call(bank, nullptr); }

TEST(SoundBanks, EveryMethodPlaysItsClipItsOwnWay) {
    for (const Method& m : kMethods) {
        SCOPED_TRACE(std::string(m.bank) + "." + m.method);
        BehaviourWorld w;
        // No clips are set yet. Only the row's own field is filled below, so a method that reads
        // the wrong field stays silent and fails.
        Holder h = holder(w, m.bank, "");
        ASSERT_NE(h.bank, nullptr);
        // Tests the first character: for "" it is the terminating zero, so the own-source row sets
        // nothing and plays the source's "button_click".
        if (*m.field) {
            FieldContext ctx;
            ctx.engine = &w.engine();
            h.bank->type().field(m.field)->set(*h.bank, nlohmann::json("door_slam"), ctx);
        }
        call(*h.bank, m.method);
        const std::vector<std::string> none;
        // All three places are checked for every row, so playing in a second way as well also
        // fails. For playEndSound the point sounds must be empty, the one-shots must be
        // {"door_slam"} and the source itself must not be playing.
        EXPECT_EQ(atPoints(w), m.way == Way::AtPosition ? std::vector<std::string>{"door_slam"} : none);
        EXPECT_EQ(h.source->oneShotsSounding(), m.way == Way::OneShot ? std::vector<std::string>{"door_slam"} : none);
        EXPECT_EQ(h.source->isPlaying(), m.way == Way::OwnSource);
    }
}

TEST(SoundBanks, AnEmptyClipFieldPlaysNothing) {
    for (const Method& m : kMethods) {
        // The own-source row has no clip field that could be empty.
        if (!*m.field) continue;
        SCOPED_TRACE(std::string(m.bank) + "." + m.method);
        BehaviourWorld w;
        Holder h = holder(w, m.bank, "");
        call(*h.bank, m.method);
        EXPECT_TRUE(atPoints(w).empty());
        EXPECT_TRUE(h.source->oneShotsSounding().empty());
    }
}

TEST(SoundBanks, ASoundAtTheHolderEndsWithItsClipAndTwoCallsOverlap) {
    BehaviourWorld w;
    Holder h = holder(w, "PlaySounds", "light_switch");  // 0.22 s
    auto* bank = static_cast<game::PlaySounds*>(h.bank);
    bank->headTavla();
    w.frames(3);
    // Three frames on, the first 0.22 s clip is still sounding. Two entries in the list show that
    // the second call neither replaces nor cuts off the first.
    bank->headTavla();
    EXPECT_EQ(atPoints(w), (std::vector<std::string>{"light_switch", "light_switch"}));
    // 0.3 s from the second call outlasts both clips.
    w.advance(0.3f);
    EXPECT_TRUE(atPoints(w).empty()) << "the temporary voices are gone with their clips";
    // Counts voices rather than listed sounds, so a finished voice that was never released would
    // show here.
    EXPECT_EQ(w.engine().system<AudioSystem>()->liveVoices(), 0u);
}

TEST(SoundEffects, TheEndOfABurstSoundsOnceAndOnlyAfterShooting) {
    BehaviourWorld w;
    Holder h = holder(w, "SoundEffects", "light_switch");
    auto* gun = static_cast<game::SoundEffects*>(h.bank);
    gun->skjuterInte();
    EXPECT_TRUE(atPoints(w).empty()) << "no burst, no end sound";
    gun->skjuter();
    EXPECT_TRUE(h.source->isPlaying());
    EXPECT_TRUE(h.source->loop);
    gun->skjuterInte();
    // The first call stops the loop and plays the end sound. The second finds no burst under way,
    // so the list below holds one entry and not two.
    gun->skjuterInte();
    EXPECT_FALSE(h.source->isPlaying());
    EXPECT_EQ(atPoints(w), std::vector<std::string>{"light_switch"});
    EXPECT_FALSE(gun->slutSkjutande);
}

TEST(KnarrIHus, CreaksOnceWhenThePlayerStepsOnTheBoard) {
    BehaviourWorld w;
    w.floor();
    SceneObject& board = w.trigger("Knarr", kHolder + Vector3(0, -1, 0), {1.5f, 2, 1.5f});
    board.transform().setPosition({3, 1, 7});
    w.add<game::KnarrIHus>(board, [&](game::KnarrIHus& k) { k.knarrLjud = w.clip("floor_creak"); });
    w.player({0, 0, 7});
    ASSERT_TRUE(w.enter(board));
    EXPECT_EQ(atPoints(w, {3, 1, 7}), std::vector<std::string>{"floor_creak"});
    // The board is gone after its creak and can't creak again, while the sound is still listed: it
    // doesn't depend on the board that started it.
    EXPECT_EQ(w.find("Knarr"), nullptr);
}

/// A small body that the scene moves into the scream volume, tagged as it says.
SceneObject& triggerBody(BehaviourWorld& w, const std::string& name, const std::string& tag, Vector3 at) {
    return w.make(name, at, [&](SceneObject& o) {
        o.setTag(tag);
        o.addComponent<BoxCollider>()->size = Vector3(0.3f);
        // Kinematic, so gravity doesn't move the body and it stays where setPosition puts it.
        o.addComponent<Rigidbody>()->isKinematic = true;
    });
}

TEST(ScreamSound, EachTaggedBodyMovedInPlaysItsSoundAndTakesAwayItsObject) {
    BehaviourWorld w;
    SceneObject& yard = w.trigger("ScreamYard", kHolder, {2, 2, 2});
    SceneObject& female = w.make("Female");
    SceneObject& cat = w.make("Cat");
    w.add<game::ScreamSound>(yard, [&](game::ScreamSound& s) {
        s.femaleLjud = w.clip("scream_woman");
        s.catLjud = w.clip("cat_yowl");
        s.female.reset(&female);
        s.cat.reset(&cat);
    });
    // The three bodies start far from the volume and from each other, so nothing enters before a
    // test step moves it.
    SceneObject& f = triggerBody(w, "FemaleBody", "femaletrigger", {20, 0, 0});
    SceneObject& c = triggerBody(w, "CatBody", "cattrigger", {-20, 0, 0});
    SceneObject& p = triggerBody(w, "PlayerBody", "Player", {0, 0, 20});
    w.frames(2);

    auto moveIn = [&](SceneObject& body) {
        body.transform().setPosition(kHolder);
        // The physics has to step after the move before the trigger can report it.
        w.frames(3);
    };
    auto moveOut = [&](SceneObject& body) {
        body.transform().setPosition({0, 0, -30});
        w.frames(3);
    };
    moveIn(p);
    EXPECT_TRUE(atPoints(w).empty()) << "the player's tag does nothing";
    moveIn(f);
    EXPECT_EQ(atPoints(w), std::vector<std::string>{"scream_woman"});
    EXPECT_EQ(w.find("Female"), nullptr);
    EXPECT_NE(w.find("Cat"), nullptr);
    // The sound belongs to the moment of entering, so the body has to leave before it can enter
    // again.
    moveOut(f);
    moveIn(f);
    EXPECT_EQ(atPoints(w), (std::vector<std::string>{"scream_woman", "scream_woman"})) << "again, nothing left to destroy";
    moveIn(c);
    EXPECT_EQ(atPoints(w).back(), "cat_yowl");
    // The cat's object goes only now, with its own body; the woman's entry above left it alone.
    // The volume itself survives both.
    EXPECT_EQ(w.find("Cat"), nullptr);
    EXPECT_NE(w.find("ScreamYard"), nullptr);
}

TEST(BankCall, ANameNoBankHasIsLoggedOnceAndAGoneHolderPlaysNothing) {
    BehaviourWorld w;
    Holder h = holder(w, "PlaySounds", "door_slam");
    game::sound::BankCall caller;
    Ref<SceneObject> ref(h.object);
    EXPECT_TRUE(caller.call(ref, "slamDoor"));
    EXPECT_EQ(atPoints(w), std::vector<std::string>{"door_slam"});
    // The baseline for the log: two failed calls with the same unknown name must add one line, not
    // two.
    const size_t lines = w.lines().size();
    EXPECT_FALSE(caller.call(ref, "slamDoors"));
    EXPECT_FALSE(caller.call(ref, "slamDoors"));
    EXPECT_EQ(w.lines().size(), lines + 1);
    EXPECT_TRUE(w.logged("no sound bank on Holder plays slamDoors"));

    w.scene().destroy(*h.object);
    // Lets the destruction take effect, so the reference no longer finds its object.
    w.frames(1);
    EXPECT_FALSE(caller.call(ref, "slamDoor"));
    EXPECT_FALSE(caller.call(Ref<SceneObject>(), "slamDoor"));
    // Neither the destroyed holder nor the empty reference adds a line: both calls return false
    // silently, unlike an unknown name on a living holder.
    EXPECT_EQ(w.lines().size(), lines + 1);
}

}  // namespace
