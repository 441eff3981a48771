// The small behaviour world itself, on what the game's trigger and button behaviours will lean on: the
// player walking into a trigger is reported through the physics as it is in the level, and a tap on a
// button reaches the button's handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registration.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

/// Writes what it hears to the log, as a game trigger would react to the player.
class TriggerEcho : public Behaviour {
public:
    void onTriggerEnter(Collider& other) override { engine().log().info("enter " + other.object().tag()); }
    void onTriggerExit(Collider& other) override { engine().log().info("exit " + other.object().tag()); }
    void pressed() { engine().log().info("pressed " + object().name()); }
    static void reflect(TypeBuilder<TriggerEcho>& t) { t.op("pressed", &TriggerEcho::pressed); }
};
HEX_REGISTER(TriggerEcho, Behaviour)

int count(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
}

TEST(BehaviourWorld, ThePlayerWalkingIntoATriggerIsReportedOnceAndLeavingItOnce) {
    BehaviourWorld w;
    w.floor();
    SceneObject& zone = w.trigger("Zone", {0, 1, 5}, {2, 2, 1});
    w.add<TriggerEcho>(zone);
    w.player({0, 0, 0});
    w.advance(0.5f);
    EXPECT_FALSE(w.logged("enter"));
    ASSERT_TRUE(w.enter(zone));
    EXPECT_EQ(count(w.lines(), "enter Player"), 1);
    w.advance(1);
    ASSERT_TRUE(w.walkTo({0, 0, 9}));
    EXPECT_EQ(count(w.lines(), "enter Player"), 1);
    EXPECT_EQ(count(w.lines(), "exit Player"), 1);
}

TEST(BehaviourWorld, AWallStopsAWalk) {
    BehaviourWorld w;
    w.floor();
    w.box("Wall", {0, 1, 3}, {4, 2, 0.2f});
    w.player({0, 0, 0});
    EXPECT_FALSE(w.walkTo({0, 0, 6}));
    EXPECT_LT(w.mover().transform().position().z, 3.0f);
}

TEST(BehaviourWorld, TapsAndPressesReachAButtonAndMissItElsewhere) {
    BehaviourWorld w;
    SceneObject& button = w.element("Open", {200, 100}, {160, 80});
    w.add<Image>(button);
    auto* echo = w.add<TriggerEcho>(button);
    w.add<Button>(button, [&](Button& b) { b.onClick = {bindingTo(*echo, "pressed")}; });
    w.press(button);
    EXPECT_EQ(count(w.lines(), "pressed Open"), 1);
    w.tap({640 + 200, 360 + 100});  // its centre, in screen pixels from the lower left
    EXPECT_EQ(count(w.lines(), "pressed Open"), 2);
    w.tap({100, 600});
    EXPECT_EQ(count(w.lines(), "pressed Open"), 2);
}

}  // namespace
