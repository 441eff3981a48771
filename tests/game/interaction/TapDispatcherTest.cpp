// The tap dispatcher's table, row by row, and the taps a player (or a clumsy thumb) makes around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interaction/OpenDoor.h"
#include "tests/game/interaction/TapWorld.h"

using namespace hex;
using hex::test::TapWorld;
using game::OpenDoor;

namespace {

// Puts tagged boxes before a camera, touches them with simulated fingers and compares what happens
// with a table of expected results. A Row joins a tag to what it Needs and to the sounds and clip
// it should give; one test walks the whole table, and the others cover layers, several fingers,
// pausing and empty references. The box's tag doubles as its state: a door that has opened becomes
// Untagged and answers no further taps. A touch is handled in the next frame that is run, so tests
// run one before looking.
enum class Needs { Nothing, Key, SafeKey, Diary };

// The sounds are pointers to OpenDoor members instead of clip names, so that soundOf can look up
// which clip TapWorld put in that field. For example, dooropenL opens with Doorljud, which
// TapWorld fills with floor_creak. A null pointer means that no sound is expected.
struct Row {
    const char* tag;
    Needs needs;
    OpenDoor::Clip OpenDoor::* opens;    // heard when it opens (the key turning, for a locked door)
    OpenDoor::Clip OpenDoor::* refuses;  // heard when it will not
    const char* clip;                    // played on the tapped object (on the safe for the safe door)
};

// Several tags share a sound field, so the sound alone does not prove that the right row was
// taken; the clip is compared as well. The exit door has neither sound nor clip and is judged by
// its flag, its notice and its log line.
const Row kTable[] = {
    {"prisondoorLocked", Needs::Key, &OpenDoor::PrisonDoorUnLockedljud, &OpenDoor::PrisonDoorLocked, "PrisonDoor"},
    {"prisondoor2", Needs::Nothing, &OpenDoor::PrisonDoor, nullptr, "PrisonDoor2"},
    {"cellardoor", Needs::Nothing, &OpenDoor::cellarDoor, nullptr, "CellarDoorWoodAnim"},
    {"cellardoorLocked", Needs::Key, &OpenDoor::CellarDoorUnLockedljud, &OpenDoor::cellarDoorLocked, "CellarDoorWoodAnim"},
    {"dooropenR", Needs::Nothing, &OpenDoor::Doorljud, nullptr, "HouseDoorAnimR"},
    {"dooropenRLocked", Needs::Key, &OpenDoor::HouseDoorShortUnLockedljud, &OpenDoor::DoorLockedljud, "HouseDoorAnimR"},
    {"dooropenRWide", Needs::Nothing, &OpenDoor::DoorljudLong, nullptr, "HouseDoorAnimRWide"},
    {"dooropenRWideLocked", Needs::Key, &OpenDoor::HouseDoorLongUnLockedljud, &OpenDoor::DoorLockedljud, "HouseDoorAnimRWide"},
    {"dooropenL", Needs::Nothing, &OpenDoor::Doorljud, nullptr, "HouseDoorAnimL"},
    {"dooropenLLocked", Needs::Key, &OpenDoor::HouseDoorShortUnLockedljud, &OpenDoor::DoorLockedljud, "HouseDoorAnimL"},
    {"dooropenLWide", Needs::Nothing, &OpenDoor::DoorljudLong, nullptr, "HouseDoorAnimLWide"},
    {"byroloda", Needs::Nothing, &OpenDoor::drawerljud, nullptr, "ByroLodaAnim"},
    {"cabinetdoorL", Needs::Nothing, &OpenDoor::gardeDoorljud, nullptr, "CabinetDoorL"},
    {"cabinetdoorR", Needs::Nothing, &OpenDoor::gardeDoorljud, nullptr, "CabinetDoorR"},
    {"kitchendoorL", Needs::Nothing, &OpenDoor::gardeDoorljud, nullptr, "KitchenDoorL"},
    {"kitchendoorR", Needs::Nothing, &OpenDoor::gardeDoorljud, nullptr, "KitchenDoorR"},
    {"vitrindoorL", Needs::Nothing, &OpenDoor::skafferiljud, nullptr, "VitrinDoorL"},
    {"vitrindoorR", Needs::Nothing, &OpenDoor::skafferiljud, nullptr, "VitrinDoorR"},
    {"halldrawerloda", Needs::Nothing, &OpenDoor::drawerljud, nullptr, "HallDrawerLoda"},
    {"safedoor", Needs::SafeKey, &OpenDoor::safeDoorljud, &OpenDoor::safeDoorLockedljud, "OpenSafe"},
    {"ExitDoor", Needs::Diary, nullptr, nullptr, ""},
};

// Every row, with and without what it needs (a key, the safe key, the diary), at 3 and at 4 units.
TEST(OpenDoor, EveryRowOfTheTableWithAndWithoutItsKeyInReachAndOutOfIt) {
    // 21 rows, two states and two distances make 84 cases. Each gets its own TapWorld, since a
    // spent key, a changed tag or a shown notice would spill into the next case.
    for (const Row& row : kTable)
        for (bool have : {false, true})
            for (float distance : {3.0f, 4.0f}) {
                SCOPED_TRACE(std::string(row.tag) + (have ? " with" : " without") + " at " + std::to_string(distance));
                TapWorld t;
                // Only the thing this row needs is handed out. For a row that needs nothing, both
                // values of have lead to the same expected result.
                t.counter->keys = have && row.needs == Needs::Key ? 1 : 0;
                t.dispatcher->haveSafeKey = have && row.needs == Needs::SafeKey;
                t.dispatcher->HaveTheDiary = have && row.needs == Needs::Diary;
                // The safe's clip is carried by the separate safe object, so the safe door itself
                // gets an Animation with no clip in it.
                SceneObject& door = t.door(row.tag, row.needs == Needs::SafeKey ? "" : row.clip, distance);
                t.w.frames(1);

                t.fingerDown(t.onScreen(door));
                t.w.frames(1);
                // 3.5 only separates the two distances tried here, 3 and 4; the exact edge of the
                // reach is not tested.
                const bool reached = distance < 3.5f;
                // The exit door is left out of opens because it keeps its tag and plays nothing
                // even with the diary; its success is checked through exitDoorOpen and the log.
                const bool opens = reached && (row.needs == Needs::Nothing || have) && row.needs != Needs::Diary;
                const bool refused = reached && !have && row.needs != Needs::Nothing;

                std::vector<std::string> heard;
                if (opens) heard.push_back(TapWorld::soundOf(row.opens));
                if (refused && row.refuses) heard.push_back(TapWorld::soundOf(row.refuses));
                // Out of reach the expected list is empty, so this also checks for silence.
                EXPECT_EQ(t.sounding(), heard);
                EXPECT_EQ(door.tag(), opens ? "Untagged" : row.tag);
                SceneObject& animated = row.needs == Needs::SafeKey ? *t.safe : door;
                if (row.clip[0]) EXPECT_EQ(TapWorld::playing(animated, row.clip), opens);

                // A key remains only when one was held and the door was too far away: at 4 units 1
                // stays 1, at 3 units it drops to 0.
                EXPECT_EQ(t.counter->keys, row.needs == Needs::Key && have && !reached ? 1 : 0);
                if (opens && row.needs == Needs::Key) EXPECT_EQ(t.keyText->text, "0");
                EXPECT_EQ(t.shown("OneKeyUsed"), opens && row.needs == Needs::Key);
                EXPECT_EQ(t.shown("DoorLocked"), refused && row.needs == Needs::Key);
                EXPECT_EQ(t.shown("SafeLocked"), refused && row.needs == Needs::SafeKey);
                // Unlike the other notices the key plate starts out shown, and it goes away only
                // when the safe door opens.
                EXPECT_EQ(t.shown("KeyPlate"), !(opens && row.needs == Needs::SafeKey));
                EXPECT_EQ(t.shown("FindOutWhatIsInTheSafe"), refused && row.needs == Needs::Diary);
                EXPECT_EQ(t.dispatcher->exitDoorOpen, reached && have && row.needs == Needs::Diary);
                EXPECT_EQ(t.w.logged("out through the front door"), reached && have && row.needs == Needs::Diary);
            }
}

TEST(OpenDoor, TheSceneMaskNamesTheLayersATapIgnores) {
    TapWorld t;  // started with the default: nothing ignored
    // tapLayers is the complement of layerMask: 0 gives all bits set, and 1 << 5 gives all bits
    // but the fifth.
    EXPECT_EQ(t.dispatcher->tapLayers(), ~0u);

    hex::test::BehaviourWorld& w = t.w;
    auto* second = w.add<OpenDoor>(w.make("Dispatcher2"), [](OpenDoor& d) { d.layerMask = 1 << 5; });
    w.frames(1);
    EXPECT_EQ(second->tapLayers(), ~(1u << 5));
    // Switched off so that only the first dispatcher is left to answer the tap below.
    second->setEnabled(false);

    // A pane on the ignored layer in front of the door: the tap passes through it.
    SceneObject& door = t.door("dooropenL", "HouseDoorAnimL", 2.5f);
    SceneObject& pane = w.box("Pane", {0, TapWorld::kEye, 1.0f}, {2, 2, 0.05f});
    pane.setLayer(5);
    // The first dispatcher gets the mask after it has started. Without it the pane at z 1.0 would
    // be hit before the door at 2.5.
    t.dispatcher->layerMask = second->layerMask;
    w.frames(1);
    t.tap(door);
    EXPECT_EQ(door.tag(), "Untagged");
}

// What each rough tap does: only what the table says, never a key spent twice or lost.
TEST(OpenDoor, TapsOnNothingTheSkyAWallOrAnUnknownTagDoNothing) {
    TapWorld t;
    // A key is in hand so that a door opened by mistake would show up in the count.
    t.counter->keys = 1;
    SceneObject& behindWall = t.door("dooropenLLocked", "HouseDoorAnimL", 2.5f);
    t.w.box("Wall", {0, TapWorld::kEye, 1.5f}, {3, 3, 0.2f});
    // Three units to the side, the line from the eye crosses the wall's front plane at x of about
    // 2.05 (3 * 1.4 / 2.05), beyond the wall's edge at 1.5. So the tag decides here, not the wall.
    SceneObject& stranger = t.door("Player", "HouseDoorAnimL", 2.0f, 3.0f);
    t.w.frames(1);

    t.tap(behindWall);                     // the wall is hit first
    t.tap(stranger);                       // a tag no row knows
    t.fingerDown({640, 710});              // the sky: nothing at all above the eye
    t.w.frames(1);
    t.liftAll();
    EXPECT_EQ(t.source->oneShotsPlayed(), 0);
    EXPECT_EQ(behindWall.tag(), "dooropenLLocked");
    EXPECT_FALSE(TapWorld::playing(stranger, "HouseDoorAnimL"));
    EXPECT_EQ(t.counter->keys, 1);
    for (SceneObject* n : t.notices) EXPECT_EQ(n->activeSelf(), n->name() == "KeyPlate") << n->name();
}

TEST(OpenDoor, ALockedDoorKeepsItsKeyUntilOneIsFoundThenTakesExactlyOne) {
    TapWorld t;
    SceneObject& door = t.door("dooropenLLocked", "HouseDoorAnimL", 2.0f);
    t.w.frames(1);
    t.tap(door);
    t.tap(door);
    EXPECT_EQ(door.tag(), "dooropenLLocked");
    EXPECT_EQ(t.counter->keys, 0);
    // Each refused tap is heard, so two taps give two sounds.
    EXPECT_EQ(t.source->oneShotsPlayed(), 2);

    // Two keys are given so that taking more than one would be seen.
    t.counter->countUpkeys();
    t.counter->countUpkeys();
    t.tap(door);
    EXPECT_EQ(door.tag(), "Untagged");
    EXPECT_EQ(t.counter->keys, 1);
    EXPECT_EQ(t.keyText->text, "1");
    t.w.advance(0.3f);
    t.tap(door);  // mid-swing, and already handled
    EXPECT_EQ(t.counter->keys, 1);
    // Two refusals and one opening make three; the tap during the swing added none.
    EXPECT_EQ(t.source->oneShotsPlayed(), 3);
    EXPECT_TRUE(TapWorld::playing(door, "HouseDoorAnimL"));
}

TEST(OpenDoor, ADoorSwingingByItselfIsNotTapped) {
    TapWorld t;
    SceneObject& door = t.door("dooropenL", "HouseDoorAnimL", 2.0f);
    door.setTag("Untagged");  // as its watcher leaves it while it swings
    door.getComponent<Animation>()->play("HouseDoorAnimL");
    t.w.advance(0.2f);
    t.tap(door);
    EXPECT_EQ(t.source->oneShotsPlayed(), 0);
    // tap runs two frames, one with the finger down and one to lift it, so the clip stands at 0.2
    // + 2/60, about 0.233 seconds. Had the tap started it over, the time would be much lower.
    EXPECT_NEAR(door.getComponent<Animation>()->state("HouseDoorAnimL")->time(), 0.2f + 2 / 60.0f, 1e-3);
}

TEST(OpenDoor, TwoFingersOnTwoDoorsOpenBothButTwoOnOneLockedDoorSpendOneKey) {
    TapWorld t;
    t.counter->keys = 3;
    SceneObject& left = t.door("dooropenL", "HouseDoorAnimL", 2.0f, -0.8f);
    SceneObject& right = t.door("dooropenRLocked", "HouseDoorAnimR", 2.0f, 0.8f);
    t.w.frames(1);
    t.fingerDown(t.onScreen(left), 1);
    t.fingerDown(t.onScreen(right), 2);
    // The third finger lands on the same locked door in the same frame. The first of the two has
    // already made it Untagged, so 3 keys become 2 and not 1.
    t.fingerDown(t.onScreen(right) + Vector2(10, 20), 3);
    t.w.frames(1);
    EXPECT_TRUE(TapWorld::playing(left, "HouseDoorAnimL"));
    EXPECT_TRUE(TapWorld::playing(right, "HouseDoorAnimR"));
    EXPECT_EQ(t.counter->keys, 2);
    EXPECT_EQ(t.sounding(), (std::vector<std::string>{"floor_creak", "bed_thump"}));
    t.liftAll();
}

TEST(OpenDoor, TheSameLockedDoorInTwoFramesRunningAndAFingerHeldOnItSpendOneKey) {
    TapWorld t;
    t.counter->keys = 2;
    SceneObject& door = t.door("cellardoorLocked", "CellarDoorWoodAnim", 2.0f);
    t.w.frames(1);
    t.fingerDown(t.onScreen(door), 1);
    t.w.frames(1);
    // By this frame the first finger has opened the door, so the second finds it Untagged.
    t.fingerDown(t.onScreen(door), 2);
    t.w.frames(3);  // both fingers stay on it
    t.liftAll();
    EXPECT_EQ(t.counter->keys, 1);
    EXPECT_EQ(t.source->oneShotsPlayed(), 1);
}

TEST(OpenDoor, ATouchBegunElsewhereAndDraggedOntoADoorDoesNotOpenIt) {
    TapWorld t;
    SceneObject& door = t.door("byroloda", "ByroLodaAnim", 2.0f);
    t.w.frames(1);
    // Only the point where a touch begins counts, and this one begins away from the drawer.
    t.w.drag({100, 100}, t.onScreen(door), 0.3f);
    EXPECT_EQ(door.tag(), "byroloda");
    EXPECT_EQ(t.source->oneShotsPlayed(), 0);
}

TEST(OpenDoor, TapsWhilePausedDispatchAndTheClipWaitsForTheClock) {
    TapWorld t;
    t.counter->keys = 1;
    SceneObject& door = t.door("dooropenRWideLocked", "HouseDoorAnimRWide", 2.0f);
    t.w.frames(1);
    // Frames still run with the time scale at 0, so touches are handled while the clip's time
    // stands still.
    t.w.engine().time().timeScale = 0;
    t.tap(door);
    t.tap(door);
    EXPECT_EQ(t.counter->keys, 0);
    EXPECT_EQ(door.tag(), "Untagged");
    EXPECT_EQ(t.source->oneShotsPlayed(), 1);
    auto* state = door.getComponent<Animation>()->state("HouseDoorAnimRWide");
    t.w.advance(0.5f);
    EXPECT_TRUE(door.getComponent<Animation>()->isPlaying("HouseDoorAnimRWide"));
    // The clip has been started and counts as playing, yet half a second of stopped clock has not
    // moved it.
    EXPECT_FLOAT_EQ(state->time(), 0);
    t.w.engine().time().timeScale = 1;
    t.w.advance(0.5f);
    EXPECT_GT(state->time(), 0.4f);
}

TEST(OpenDoor, TheExitDoorBeforeTheDiaryShowsTheNoticeAndAfterItStartsTheExitOnce) {
    TapWorld t;
    SceneObject& exit = t.door("ExitDoor", "", 2.0f);
    t.w.frames(1);
    t.tap(exit);
    EXPECT_TRUE(t.shown("FindOutWhatIsInTheSafe"));
    EXPECT_FALSE(t.dispatcher->exitDoorOpen);

    t.dispatcher->HaveTheDiary = true;
    // Two fingers in one frame and a tap afterwards make three touches with the diary in hand. The
    // exit door keeps its tag, so the tag is not what holds back a second start.
    t.fingerDown(t.onScreen(exit), 1);
    t.fingerDown(t.onScreen(exit) + Vector2(5, 5), 2);
    t.w.frames(1);
    t.liftAll();
    t.tap(exit);
    EXPECT_TRUE(t.dispatcher->exitDoorOpen);
    EXPECT_EQ(exit.tag(), "ExitDoor");
    int exits = 0;
    // Each log line adds 1 if it contains the text and 0 if not.
    for (const auto& line : t.w.lines()) exits += line.find("out through the front door") != std::string::npos;
    EXPECT_EQ(exits, 1);
}

// Empty references make their own step do nothing; the rest of the row still happens.
TEST(OpenDoor, EmptyReferencesSkipOnlyTheirOwnStep) {
    TapWorld t(false);
    SceneObject& locked = t.door("prisondoorLocked", "PrisonDoor", 2.0f, -1.0f);
    SceneObject& safeDoor = t.door("safedoor", "", 2.0f, 1.0f);
    SceneObject& exit = t.door("ExitDoor", "", 2.0f, 0.0f);
    // With the safe key held, the safe door opens, so whatever is missing afterwards is due to the
    // empty references.
    t.dispatcher->haveSafeKey = true;
    t.w.frames(1);
    t.tap(locked);  // no key counter: no key to spend
    t.tap(safeDoor);
    t.tap(exit);
    EXPECT_EQ(locked.tag(), "prisondoorLocked");
    EXPECT_EQ(safeDoor.tag(), "Untagged");
    // One refusal from the locked door and one opening from the safe door; the exit door has no
    // sound.
    EXPECT_EQ(t.source->oneShotsPlayed(), 2);
    // The key plate stays up although the safe door opened, because the reference to it is empty.
    for (SceneObject* n : t.notices) EXPECT_EQ(n->activeSelf(), n->name() == "KeyPlate") << n->name();
    EXPECT_FALSE(TapWorld::playing(*t.safe, "OpenSafe"));

    // Without a camera nothing is tapped.
    SceneObject* cam = t.w.find("Main Camera");
    cam->setActive(false);
    SceneObject& door = t.door("dooropenR", "HouseDoorAnimR", 2.0f, -1.0f);
    t.w.frames(1);
    // onScreen works through the main camera, which is switched off here, so the point is given in
    // numbers.
    t.fingerDown({640, 360});
    t.w.frames(1);
    t.liftAll();
    EXPECT_EQ(door.tag(), "dooropenR");
    cam->setActive(true);
    t.w.frames(1);
    t.tap(door);
    EXPECT_EQ(door.tag(), "Untagged");
}

}  // namespace
