// The placers: each draws one of its placements at level start and switches on exactly the objects of
// that placement; over many visits every placement comes up about as often as the others, the same
// seed gives the same house, and the one-of-three members leave exactly one of their three on.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

// One row for each draw, not for each placer: RandomKeyPlace draws two numbers and has two rows,
// each listing only the objects its own number decides over. The length of `activeFor` is also the
// highest number that may be drawn.
struct Member {
    const char* type;
    const char* numberField;
    std::vector<const char*> fields;  // the placement objects this draw decides over
    std::vector<std::set<std::string>> activeFor;  // [n - 1]: the fields switched on for n
    bool oneOfThree;  // the three start on and two are switched off
};

const std::vector<Member>& members() {
    static const std::vector<Member> all = {
        {"RandomKeyPlace", "number",
         {"keyPlace1", "keyPlace2", "keyPlace3", "singlekeyPlace1_1", "singlekeyPlace1_2", "singlekeyPlace3_1"},
         {{"keyPlace1", "singlekeyPlace1_1", "singlekeyPlace1_2"}, {"keyPlace2"}, {"keyPlace3", "singlekeyPlace3_1"}},
         false},
        {"RandomKeyPlace", "numberkeyPiece",
         {"keyPiecesPlace1", "keyPiecesPlace1_1", "keyPiecesPlace2", "keyPiecesPlace3", "keyPiecesPlace3_1",
          "keyPiecesPlace4"},
         {{"keyPiecesPlace1", "keyPiecesPlace1_1"}, {"keyPiecesPlace2"}, {"keyPiecesPlace3", "keyPiecesPlace3_1"},
          {"keyPiecesPlace4"}},
         false},
        {"RandomBookPagePlace", "number",
         {"bookPagePlace1", "bookPagePlace2", "bookPagePlace3", "bookPagePlace4", "singlePagePlace1_1",
          "singlePagePlace3_1"},
         {{"bookPagePlace1", "singlePagePlace1_1"}, {"bookPagePlace2"}, {"bookPagePlace3", "singlePagePlace3_1"},
          {"bookPagePlace4"}},
         false},
        {"RandomPotionPlace", "number",
         {"potionPlace1", "potionPlace2", "potionPlace3", "singlepotionPlace1_1", "singlepotionPlace2_1", "startKey1",
          "startKey2", "startKey3"},
         {{"potionPlace1", "singlepotionPlace1_1", "startKey1"},
          {"potionPlace2", "singlepotionPlace2_1", "startKey2"},
          {"potionPlace3", "startKey3"}},
         false},
        {"RandomCrowBarPlace", "number",
         {"crowBarPlace1", "crowBarPlace2", "crowBarPlace3", "crowBarPlace4", "crowBarPlace5", "crowBarPlace6"},
         {{"crowBarPlace1"}, {"crowBarPlace2"}, {"crowBarPlace3"}, {"crowBarPlace4"}, {"crowBarPlace5"}, {"crowBarPlace6"}},
         false},
        {"RandomFaceScare", "number", {"face1", "face2", "face3"}, {{"face1"}, {"face2"}, {"face3"}}, true},
        {"RandomHexmorraFly", "number", {"object1", "object2", "object3"}, {{"object1"}, {"object2"}, {"object3"}}, true},
        {"RandomTriggerPlace", "number", {"trigger1", "trigger2", "trigger3"}, {{"trigger1"}, {"trigger2"}, {"trigger3"}},
         true},
    };
    return all;
}

// The pointers belong to the world handed to place() and are good only while that world lives.
struct Placed {
    Component* placer = nullptr;
    std::map<std::string, SceneObject*> objects;  // field -> its object
};

/// A placer with an object of its own behind every reference field, all inactive (all active for the
/// one-of-three members), drawn from `seed`.
Placed place(BehaviourWorld& w, const char* type, bool startActive, uint64_t seed) {
    // Seeded before the placer exists, so that whatever it draws from the engine's generator
    // follows from the seed alone.
    w.engine().random().seed(seed);
    Placed p;
    SceneObject& holder = w.make(std::string(type) + "Holder");
    p.placer = w.add(holder, type);
    FieldContext ctx;
    ctx.engine = &w.engine();
    ctx.resolve = [&](const std::string& path, std::string&) { return w.find(path); };
    for (const FieldInfo* f : p.placer->type().allFields()) {
        // Only object references get an object; the drawn number and other kinds of field are left
        // as they are.
        if (f->kind() != "Ref<SceneObject>") continue;
        // Type and field together, as in "RandomKeyPlace.keyPlace1", make a name of its own for
        // each object, so the lookup by name cannot return another field's object.
        SceneObject& o = w.make(std::string(type) + "." + f->name);
        o.setActive(startActive);
        f->set(*p.placer, nlohmann::json(o.name()), ctx);
        p.objects[f->name] = &o;
    }
    // The objects are linked and in their starting state by now, so the draw in this frame has
    // something to work on.
    w.frames(1);
    return p;
}

// Reads the drawn number by field name, since the tests know the placers only by their type names.
int number(const Placed& p, const char* field) { return p.placer->type().field(field)->get(*p.placer).get<int>(); }

TEST(Placers, EachDrawSwitchesOnExactlyItsPlacementAndEveryPlacementComesUpAboutEquallyOften) {
    constexpr int kVisits = 240;
    for (const Member& m : members()) {
        SCOPED_TRACE(std::string(m.type) + "." + m.numberField);
        std::map<int, int> seen;
        for (int seed = 1; seed <= kVisits; ++seed) {
            // A new world for each seed, so nothing switched on by an earlier visit is still on.
            BehaviourWorld w;
            const Placed p = place(w, m.type, m.oneOfThree, static_cast<uint64_t>(seed));
            const int n = number(p, m.numberField);
            ASSERT_GE(n, 1);
            // Has to stop the test on failure, because n - 1 is used as an index just below.
            ASSERT_LE(n, static_cast<int>(m.activeFor.size()));
            ++seen[n];
            std::set<std::string> on;
            // Looks only at this row's fields. For RandomKeyPlace the other draw has switched on
            // objects too, and those are judged in their own row.
            for (const char* f : m.fields)
                if (p.objects.at(f)->activeSelf()) on.insert(f);
            // The sets have to be equal, so an object left off and one switched on too many both
            // fail.
            ASSERT_EQ(on, m.activeFor[static_cast<size_t>(n - 1)]) << "seed " << seed << ", drawn " << n;
        }
        // The number of visits each placement would get if shared out evenly. With three
        // placements that is 80, and between 48 and 112 passes; with six it is 40, and between 24
        // and 56 passes. The seeds are fixed, so the counts do not change from run to run.
        const double fair = static_cast<double>(kVisits) / static_cast<double>(m.activeFor.size());
        for (int n = 1; n <= static_cast<int>(m.activeFor.size()); ++n) {
            // A placement that never came up reads as 0 here and fails this lower limit.
            EXPECT_GT(seen[n], fair * 0.6) << "placement " << n;
            EXPECT_LT(seen[n], fair * 1.4) << "placement " << n;
        }
    }
}

TEST(Placers, TheSameSeedGivesTheSameHouse) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.type);
        for (uint64_t seed : {3u, 17u, 40u}) {
            BehaviourWorld a, b;
            // Two separate worlds, so the second draw cannot depend on anything the first one left
            // behind.
            EXPECT_EQ(number(place(a, m.type, m.oneOfThree, seed), m.numberField),
                      number(place(b, m.type, m.oneOfThree, seed), m.numberField));
        }
    }
}

TEST(Placers, PlacementsNotDrawnStayAsTheSceneHasThem) {
    // Everything starts on: a draw switches on, it never switches the other placements off (only the
    // one-of-three members do that).
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        BehaviourWorld w;
        // Started active although this placer is not one of the one-of-three members, so that any
        // object it switched off would show.
        const Placed p = place(w, "RandomKeyPlace", true, seed);
        for (const auto& [field, object] : p.objects) EXPECT_TRUE(object->activeSelf()) << field;
    }
}

TEST(Placers, OneOfThreeEndsWithExactlyOneOnAndSaysWhichInTheLog) {
    for (const char* type : {"RandomFaceScare", "RandomHexmorraFly", "RandomTriggerPlace", "RandomCrowBarPlace"}) {
        SCOPED_TRACE(type);
        BehaviourWorld w;
        // The one-of-three members start with everything on and have to switch two off, while the
        // crowbar placer starts with everything off and has to switch one on. Both ways should end
        // with a single object on.
        const Placed p = place(w, type, std::string(type) != "RandomCrowBarPlace", 5);
        int on = 0;
        for (const auto& [field, object] : p.objects) on += object->activeSelf();
        EXPECT_EQ(on, 1);
        // The expected log text is the type's name, a space and the number drawn, such as
        // "RandomFaceScare 2".
        EXPECT_TRUE(w.logged(std::string(type) + " " + std::to_string(number(p, "number"))));
    }
}

TEST(Placers, EmptyReferencesSwitchNothingAndTheDrawStillHappens) {
    for (const Member& m : members()) {
        SCOPED_TRACE(m.type);
        BehaviourWorld w;
        // Added without setting any field, so all its references are empty. No seed is set either,
        // so only the range of the number is checked and not its value.
        Component* placer = w.add(w.make("Bare"), m.type);
        w.frames(2);
        const int n = placer->type().field(m.numberField)->get(*placer).get<int>();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, static_cast<int>(m.activeFor.size()));
    }
}

}  // namespace
