// The panels that any touch closes: they stay up until a finger lands anywhere, and both of the
// one-more-chance panel's parts go together.
#include <gtest/gtest.h>

#include "game/ads/PressNoThanksButton.h"
#include "game/ads/PressOkNetworkProblemButton.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

// Each touch point gets a world of its own: once closed, the panels would stay inactive and the
// next point would prove nothing. All three panels share that world, so a single tap has to reach
// both behaviours.
TEST(PanelClosers, AnyTouchAnywhereClosesThePanel) {
    for (const Vector2 where : {Vector2(5, 5), Vector2(640, 360), Vector2(1270, 710)}) {
        BehaviourWorld w;
        SceneObject& chance = w.make("OneMoreChanceMenu");
        SceneObject& plate = w.make("KeyPlate");
        SceneObject& network = w.make("NetworkProblemMenu");
        w.add<game::PressNoThanksButton>(w.make("NoThanks"), [&](game::PressNoThanksButton& b) {
            b.oneMoreChanceMenu = &chance;
            b.keyPlate = &plate;
        });
        w.add<game::PressOkNetworkProblemButton>(w.make("NetworkOk"), [&](game::PressOkNetworkProblemButton& b) {
            b.networkProblemMenu = &network;
        });
        // Time passes without a touch first, since a panel that closed by itself would otherwise
        // pass the checks after the tap.
        w.advance(1);
        EXPECT_TRUE(chance.activeSelf() && plate.activeSelf() && network.activeSelf()) << "no touch yet";
        w.tap(where);
        EXPECT_FALSE(chance.activeSelf());
        EXPECT_FALSE(plate.activeSelf());
        EXPECT_FALSE(network.activeSelf());
    }
}
