// The holders that carry values from one scene to the next: each scene brings its own, and after a
// load exactly one of a kind is kept, the one the new scene brought.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "tests/support/BehaviourWorld.h"

using namespace hex;
using hex::test::BehaviourWorld;

namespace {

int keptWith(BehaviourWorld& w, const std::string& type, std::string* name = nullptr) {
    int n = 0;
    for (SceneObject* root : w.engine().scenes().keptScene().roots())
        if (root->getComponent(type)) {
            ++n;
            if (name) *name = root->name();
        }
    return n;
}

TEST(KeepAcrossLoads, EachKindOfHolderIsKeptOnceAndTheNewestWins) {
    for (const char* type : {"saveSensitivityData", "SaveSensitivityData", "BetweenScenesValues"}) {
        SCOPED_TRACE(type);
        BehaviourWorld w;
        for (const char* scene : {"Menu", "Scen"})
            w.addScene(scene, [type, scene](Scene& s) {
                s.createObject(std::string("Holder from ") + scene).addComponent(type);
            });
        ASSERT_TRUE(w.add(w.make("Holder from the start"), type));
        w.frames(1);
        EXPECT_EQ(keptWith(w, type), 1);
        for (const char* scene : {"Menu", "Scen", "Menu"}) {
            ASSERT_TRUE(w.load(scene));
            std::string kept;
            EXPECT_EQ(keptWith(w, type, &kept), 1) << "after loading " << scene;
            EXPECT_EQ(kept, std::string("Holder from ") + scene);
        }
    }
}

TEST(KeepAcrossLoads, AHolderInsideAnotherObjectStaysWithItsScene) {
    BehaviourWorld w;
    SceneObject& parent = w.make("Menu");
    w.add(w.make("Holder", Vector3(0), nullptr, &parent), "saveSensitivityData");
    w.frames(1);
    EXPECT_EQ(keptWith(w, "saveSensitivityData"), 0);
}

}  // namespace
