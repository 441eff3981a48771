// What the player has found: keys, the safe key's pieces on their plate, the diary's pages.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interaction/CountKey.h"
#include "game/interaction/CountKeyPieces.h"
#include "game/interaction/OpenDoor.h"
#include "game/interaction/countBookPages.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// Raises and lowers the counters through their own calls and reads back the number together with
// what hangs on it: a text, a picture, flags and notices. The key and page counters are built
// inside their tests, while the key pieces share PieceWorld, which wires plate, diary, notice and
// door together. A frame is run after building, before the first call. Key and piece counts show
// their effect within the call, but the page counter looks at its number once a frame, so there
// the frames between calls decide the result.
TEST(CountKey, TheTextFollowsTheCountFromTheSceneValueOn) {
    BehaviourWorld w;
    Text* text = nullptr;
    game::CountKey* keys = nullptr;
    w.make("Keys", Vector3(0), [&](SceneObject& o) {
        text = o.addComponent<Text>();
        text->text = "New Text";
        keys = o.addComponent<game::CountKey>();
        keys->keys = 2;
        keys->keyText.reset(text);
    });
    w.frames(1);
    EXPECT_EQ(text->text, "2");
    keys->countUpkeys();
    keys->countUpkeys();
    keys->countDownkeys();
    // 2 + 1 + 1 - 1 = 3, and the text has followed without another frame.
    EXPECT_EQ(keys->keys, 3);
    EXPECT_EQ(text->text, "3");

    keys->keyText.reset(nullptr);  // no text: the count still moves
    keys->countDownkeys();
    EXPECT_EQ(keys->keys, 2);
}

// Diary and notice begin switched off so that completing the key has something visible to switch
// on. Pictures are told apart by name, keyplate:0 to keyplate:8, where the number is the count of
// pieces found.
struct PieceWorld {
    PieceWorld() {
        diary = &w.make("Diary");
        diary->setActive(false);
        notice = &w.make("OkNowFindTheSafe");
        notice->setActive(false);
        SceneObject& holder = w.make("OpenDoor", Vector3(0), [&](SceneObject& o) { door = o.addComponent<game::OpenDoor>(); });
        w.make("KeyPlate", Vector3(0), [&](SceneObject& o) {
            plate = o.addComponent<Image>();
            plate->sprite = picture(5);  // whatever the scene drew in it: start puts the empty plate up
            pieces = o.addComponent<game::CountKeyPieces>();
            // The nine fields are lined up so that the index equals the pieces found; tree is at
            // index 3 and so receives keyplate:3.
            game::CountKeyPieces::Picture* steps[] = {&pieces->zero, &pieces->one,  &pieces->two,
                                                      &pieces->tree, &pieces->four, &pieces->five,
                                                      &pieces->six,  &pieces->seven, &pieces->eight};
            for (int i = 0; i < 9; ++i) *steps[i] = picture(i);
            pieces->plate.reset(plate);
            pieces->diary.reset(diary);
            pieces->OkNowFindTheSafeText.reset(notice);
            pieces->OpenSafeOK.reset(&holder);
        });
        // This frame runs the start that replaces picture 5 with the empty plate, which the tests
        // count on as their first step.
        w.frames(1);
    }
    game::CountKeyPieces::Picture picture(int found) { return {"keyplate:" + std::to_string(found), nullptr}; }

    BehaviourWorld w;
    SceneObject *diary = nullptr, *notice = nullptr;
    Image* plate = nullptr;
    game::CountKeyPieces* pieces = nullptr;
    game::OpenDoor* door = nullptr;
};

TEST(CountKeyPieces, EachPieceMovesThePlateOnAndTheEighthCompletesTheKeyTheNinthChangesNothing) {
    PieceWorld p;
    EXPECT_EQ(p.plate->sprite.name, "keyplate:0");
    for (int piece = 1; piece <= 9; ++piece) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        p.pieces->countUpKeyPieces();
        // For the ninth piece min(9, 8) gives 8: picture and number both stay where the eighth
        // left them.
        const int counted = std::min(piece, 8);
        const bool complete = piece >= 8;
        EXPECT_EQ(p.plate->sprite.name, "keyplate:" + std::to_string(counted));
        EXPECT_EQ(p.pieces->keyPieces, counted);
        EXPECT_EQ(p.pieces->allKeyPiecesFound, complete);
        EXPECT_EQ(p.diary->activeSelf(), complete);
        EXPECT_EQ(p.door->haveSafeKey, complete);
        EXPECT_EQ(p.notice->activeSelf(), complete);
    }
    p.notice->setActive(false);  // the notice went away by itself; a tenth piece does not bring it back
    p.pieces->countUpKeyPieces();
    EXPECT_FALSE(p.notice->activeSelf());
    EXPECT_EQ(p.pieces->keyPieces, 8);
}

TEST(CountKeyPieces, ThePlatePictureNotTheNumberDecidesTheStep) {
    PieceWorld p;
    p.plate->sprite = {"speaker_on", nullptr};  // a picture not among the nine
    // The step is chosen by finding the plate's present picture among the nine, so an unknown one
    // leaves both picture and number alone.
    p.pieces->countUpKeyPieces();
    EXPECT_EQ(p.pieces->keyPieces, 0);
    EXPECT_EQ(p.plate->sprite.name, "speaker_on");

    // Picture and number are set apart on purpose. From picture seven the next step completes the
    // key, while the number only goes from 2 to 3.
    p.plate->sprite = p.picture(7);
    p.pieces->keyPieces = 2;
    p.pieces->countUpKeyPieces();
    EXPECT_TRUE(p.pieces->allKeyPiecesFound);
    EXPECT_EQ(p.pieces->keyPieces, 3);
}

TEST(CountKeyPieces, TheTestButtonCompletesTheKeyAtOnceAndEmptyReferencesAreSkipped) {
    PieceWorld p;
    p.pieces->test();
    EXPECT_EQ(p.plate->sprite.name, "keyplate:8");
    EXPECT_TRUE(p.door->haveSafeKey);
    EXPECT_TRUE(p.diary->activeSelf());

    // A second world is needed because the key in the first is already complete.
    PieceWorld bare;
    bare.pieces->diary.reset(nullptr);
    bare.pieces->OpenSafeOK.reset(nullptr);
    bare.plate->sprite = bare.picture(7);
    bare.pieces->countUpKeyPieces();
    EXPECT_TRUE(bare.pieces->allKeyPiecesFound);
    EXPECT_TRUE(bare.notice->activeSelf());
    EXPECT_FALSE(bare.door->haveSafeKey);
    bare.pieces->plate.reset(nullptr);  // no plate: nothing to step
    bare.pieces->countUpKeyPieces();
    // The 1 comes from the step off picture seven above; the call without a plate added nothing.
    EXPECT_EQ(bare.pieces->keyPieces, 1);
}

TEST(countBookPages, AtExactlyEightPagesTheNoticeShowsOnceAndAfterThatNeverAgain) {
    BehaviourWorld w;
    SceneObject& notice = w.make("NowHeadToExitDoor");
    notice.setActive(false);
    game::countBookPages* pages = w.add<game::countBookPages>(w.make("Pages"), [&](game::countBookPages& c) {
        c.NowHeadToExitDoorSkylt.reset(&notice);
    });
    w.frames(1);
    for (int i = 0; i < 7; ++i) pages->countUpBookPages();
    // Frames are run at seven to show that the notice does not come early.
    w.frames(2);
    EXPECT_FALSE(notice.activeSelf());
    pages->countUpBookPages();
    w.frames(1);
    EXPECT_TRUE(pages->allPagesFound);
    EXPECT_TRUE(notice.activeSelf());
    notice.setActive(false);
    // The ninth page makes the number 9, which is no longer eight, so the notice hidden by hand
    // stays hidden.
    pages->countUpBookPages();
    w.frames(2);
    EXPECT_EQ(pages->bookPages, 9);
    EXPECT_FALSE(notice.activeSelf());

    // Eight and a ninth within one frame: never exactly eight at a frame, so never all found.
    BehaviourWorld w2;
    auto* quick = w2.add<game::countBookPages>(w2.make("Pages"));
    w2.frames(1);
    for (int i = 0; i < 9; ++i) quick->countUpBookPages();
    w2.frames(2);
    EXPECT_FALSE(quick->allPagesFound);
}

}  // namespace
