// The surface under the player picks the step sounds: the walking controller's probe reads the name
// of the floor under it ("Wood", "Concrete", "Sand"), and the footsteps play a take of that floor's set.
// A floor of any other name leaves the last surface in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterMover.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

struct WalkingPlayer {
    game::Footsteps* steps = nullptr;
    AudioSource* source = nullptr;
};

std::vector<Asset<AudioClip>> takes(BehaviourWorld& w, const std::string& surface) {
    std::vector<Asset<AudioClip>> set;
    for (int i = 1; i <= 4; ++i) set.push_back(w.clip("footstep_" + surface + "_" + std::to_string(i)));
    return set;
}

// The player as the level builds it: the body walks and probes, the head-bob holder steps.
WalkingPlayer walkingPlayer(BehaviourWorld& w, Vector3 feet) {
    WalkingPlayer p;
    SceneObject& holder = w.make("HeadBob", feet + Vector3(0, 1.6f, 0), [&](SceneObject& o) {
        p.source = o.addComponent<AudioSource>();
        p.steps = o.addComponent<game::Footsteps>();
        p.steps->footstepWood = takes(w, "wood");
        p.steps->footstepConcrete = takes(w, "concrete");
        p.steps->footstepSand = takes(w, "sand");
    });
    SceneObject& body = w.player(feet);
    SceneObject& probe = w.make("CheckGround", feet + Vector3(0, 0.2f, 0), nullptr, &body);
    w.add<game::FPSControllerNEW>(body, [&](game::FPSControllerNEW& c) {
        c.checkGround.reset(&probe);
        c.footstepScriptHolder.reset(&holder);
    });
    return p;
}

/// The clip names sounding now, after one footfall.
std::vector<std::string> footfall(BehaviourWorld& w, const WalkingPlayer& p) {
    p.steps->step();
    return p.source->oneShotsSounding();
}

TEST(FootstepSurfaces, TheFloorUnderThePlayerChoosesTheStepSounds) {
    struct Case {
        const char* floor;
        bool sand, wood, concrete;
        const char* takesFrom;  // "" = no step is heard
    } cases[] = {
        {"Wood", false, true, false, "footstep_wood_"},
        {"Concrete", false, false, true, "footstep_concrete_"},
        {"Sand", true, false, false, "footstep_sand_"},
        {"Carpet", false, false, false, ""},
        {"wood", false, false, false, ""},  // names are matched exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        BehaviourWorld w;
        w.floor(c.floor);
        const WalkingPlayer p = walkingPlayer(w, {0, 0, 0});
        w.advance(0.2f);
        EXPECT_EQ(p.steps->sandWalk, c.sand);
        EXPECT_EQ(p.steps->woodWalk, c.wood);
        EXPECT_EQ(p.steps->concreteWalk, c.concrete);
        const auto sounding = footfall(w, p);
        if (*c.takesFrom) {
            ASSERT_EQ(sounding.size(), 1u);
            EXPECT_EQ(sounding[0].rfind(c.takesFrom, 0), 0u) << sounding[0];
        } else {
            EXPECT_TRUE(sounding.empty());
        }
        EXPECT_TRUE(p.steps->isWalking) << "a footfall means walking";
    }
}

TEST(FootstepSurfaces, WalkingOntoAnotherFloorSwitchesAndAnUnknownOneKeepsTheLast) {
    BehaviourWorld w;
    // Three slabs in a row along z: wood, a rug of no known surface, concrete.
    w.box("Wood", {0, -0.1f, 0}, {4, 0.2f, 4});
    w.box("Rug", {0, -0.1f, 4}, {4, 0.2f, 4});
    w.box("Concrete", {0, -0.1f, 8}, {4, 0.2f, 4});
    const WalkingPlayer p = walkingPlayer(w, {0, 0, 0});
    w.advance(0.2f);
    ASSERT_TRUE(p.steps->woodWalk);
    ASSERT_TRUE(w.walkTo({0, 0, 4}));
    EXPECT_TRUE(p.steps->woodWalk) << "the rug names no surface";
    ASSERT_TRUE(w.walkTo({0, 0, 8}));
    EXPECT_TRUE(p.steps->concreteWalk);
    EXPECT_FALSE(p.steps->woodWalk);
    EXPECT_FALSE(p.steps->sandWalk);
    const auto sounding = footfall(w, p);
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_EQ(sounding[0].rfind("footstep_concrete_", 0), 0u) << sounding[0];
}

TEST(FootstepSurfaces, AnEmptySetOfTakesIsSilent) {
    BehaviourWorld w;
    w.floor("Sand");
    const WalkingPlayer p = walkingPlayer(w, {0, 0, 0});
    p.steps->footstepSand.clear();
    w.advance(0.2f);
    ASSERT_TRUE(p.steps->sandWalk);
    EXPECT_TRUE(footfall(w, p).empty());
}

}  // namespace
