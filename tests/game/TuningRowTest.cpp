// Difficulty tuning rows and tags: a row that a scene could never set, and a tag nobody declares,
// are problems of the scene check rather than writes skipped in silence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "game/player/FollowTransform.h"
#include "game/session/WhenScenStarts.h"
#include "game/support/TagVocabulary.h"
#include "game/support/TuningRow.h"

namespace {

// Each member is a different case for a row: listed is a float declared through HEX_FIELD, flag is
// declared the same way but is a bool, and unlisted is a plain float that a row can name in C++
// although the class does not list it.
class TunedProbe : public hex::Behaviour {
public:
    HEX_FIELD(float, listed) = 1;
    HEX_FIELD(bool, flag) = false;
    float unlisted = 2;
};
HEX_REGISTER(TunedProbe, Behaviour)

class NeverRegistered : public hex::Behaviour {
public:
    // An ordinary float member, so a row naming it compiles; what fails the row is the missing
    // HEX_REGISTER.
    float speed = 0;
};

// Rows name target by pointer to member. The write test passes its object straight to row.write,
// so target stays unset there.
struct Holder {
    hex::Ref<hex::SceneObject> target;
};

// An empty list gives an empty string, so comparing with "" asserts that there are no problems,
// and a failure prints them one to a line.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& p : v) s += p + "\n";
    return s;
}

}  // namespace

TEST(TuningRows, TheLevelsTableHasNoProblems) {
    EXPECT_EQ(joined(game::WhenScenStarts::tuningProblems()), "");
}

TEST(TuningRows, RowsNoSceneCouldSetAreProblems) {
    struct Case {
        game::TuningRow<Holder> row;
        const char* problem;  // "" when fine
    };
    const Case cases[] = {
        {HEX_TUNING(Holder::target, TunedProbe, listed, 1, 2, 3), ""},
        {HEX_TUNING(Holder::target, TunedProbe, unlisted, 1, 2, 3), "TunedProbe lists no field 'unlisted'"},
        {HEX_TUNING(Holder::target, NeverRegistered, speed, 1, 2, 3), "NeverRegistered.speed: the class is not registered"},
    };
    for (const Case& c : cases) {
        // Each row is checked alone, with no awaited rows, so a problem can only come from the row
        // of this case.
        const std::string got = joined(game::tuningProblems<Holder>({c.row}, {}));
        if (*c.problem == 0) EXPECT_EQ(got, "") << c.row.field;
        else EXPECT_NE(got.find(c.problem), std::string::npos) << got;
    }
    // A bool is not a float field (written through setFloat), even though it is listed.
    EXPECT_NE(game::tuningProblem(typeid(TunedProbe), "flag").find("is a bool, not a float"), std::string::npos);
}

TEST(TuningRows, AnAwaitedRowFailsOnceItsClassRegisters) {
    const std::vector<game::AwaitedTuningRow<Holder>> awaited = {
        {&Holder::target, "ClassStillToCome", "speed", 1, 2, 3},
        {&Holder::target, "FollowTransform", "speed", 1, 2, 3},
    };
    const std::vector<std::string> problems = game::tuningProblems<Holder>({}, awaited);
    // Only the second row is a problem: ClassStillToCome is still unregistered and may go on
    // waiting. The assertion stops the test before problems[0] is read from an empty list.
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_NE(problems[0].find("FollowTransform is registered now"), std::string::npos) << problems[0];
}

TEST(TuningRows, ATypedRowWritesItsColumnIntoTheHolder) {
    hex::Engine engine;
    // This loader reports success without building anything, so loadNow leaves an empty current
    // scene to create the holder in.
    engine.scenes().setLoader([](hex::Scene&) { return true; });
    engine.scenes().loadNow("Tuning");
    hex::SceneObject& holder = engine.scenes().current().createObject("holder");
    auto* probe = holder.addComponent<TunedProbe>();
    const game::TuningRow<Holder> row = HEX_TUNING(Holder::target, TunedProbe, listed, 10, 25, 45);
    // All three differ from each other and from the field's default of 1, so a skipped write or a
    // wrong column shows: column 1 must leave 25 in listed.
    const float expected[] = {10, 25, 45};
    for (int column : {0, 1, 2}) {
        row.write(holder, row.value(column));
        EXPECT_EQ(probe->listed, expected[column]);
    }
}

TEST(Tags, TheVocabularyComesFromTheClasses) {
    const std::set<std::string>& v = game::tagVocabulary();
    // Tags are case-sensitive: golv and Player are in the vocabulary, Golv and player are not.
    for (const char* tag : {"Untagged", "MainCamera", "golv", "Island", "havsbotten", "concrete", "Player", "Terrain"})
        EXPECT_TRUE(v.count(tag)) << tag;
    for (const char* tag : {"Golv", "player", ""}) EXPECT_FALSE(v.count(tag)) << tag;
}
