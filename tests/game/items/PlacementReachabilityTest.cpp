// Every visit to the house can be finished. On each of 50 seeds of the real "Scen" level: every key, key
// piece, hiding place, syringe and page the placers put out lies where the player can walk to from the
// spawn on the navigation mesh and then tap it (within the tap's reach, nothing in the way); the diary
// in the safe and the exit door can be walked to; no two things lie in one spot; and the keys found on
// the way open the locked doors in front of the rest, in whatever order the player spends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/SceneLoader.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace hex;

namespace {

constexpr int kSeeds = 50;
constexpr float kEyeHeight = 1.5f;   // the camera above the floor the player stands on
constexpr float kTapReach = 3.8f;    // the pickups' ray is 4 long from the camera's near plane
const float kFloors[] = {-2.6f, 0.0f, 2.85f};

struct Box {
    Vector3 lo{1e9f}, hi{-1e9f};
    Vector3 centre() const { return (lo + hi) * 0.5f; }
};

// The collider's bounds in the world, from its surface as the navigation bake takes it.
Box worldBox(const BoxCollider& c) {
    std::vector<Vector3> corners;
    std::vector<int> triangles;
    c.appendWorldTriangles(corners, triangles);
    Box b;
    for (const Vector3& p : corners) {
        b.lo = glm::min(b.lo, p);
        b.hi = glm::max(b.hi, p);
    }
    return b;
}

// Whether the segment a-b passes through the box (slab test).
bool crosses(Vector3 a, Vector3 b, const Box& box) {
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        const float d = b[k] - a[k];
        if (std::abs(d) < 1e-7f) {
            if (a[k] < box.lo[k] || a[k] > box.hi[k]) return false;
            continue;
        }
        float u = (box.lo[k] - a[k]) / d, v = (box.hi[k] - a[k]) / d;
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

float floorUnder(float y) {
    float best = kFloors[0];
    for (float f : kFloors)
        if (f <= y + 0.05f) best = f;
    return best;
}

bool isKey(const std::string& tag) { return tag == "doorkey" || tag == "key"; }

/// What the order of spending keys needs to know of a thing.
struct Need {
    bool key;
    bool needed;
    uint32_t behind;  // the locked doors in front of it
};

/// "" when every order of spending keys on the locked doors lets the player reach every needed thing;
/// otherwise where the player is stuck. `doorBehind[d]`: the locked doors in front of door d.
std::string stuckSomewhere(const std::vector<Need>& things, const std::vector<uint32_t>& doorBehind) {
    std::set<uint32_t> seen;
    std::vector<uint32_t> open = {0};
    while (!open.empty()) {
        const uint32_t opened = open.back();
        open.pop_back();
        if (!seen.insert(opened).second) continue;
        const int spent = __builtin_popcount(opened);
        int keys = 0;
        bool allReached = true;
        for (const Need& t : things) {
            const bool reached = (t.behind & ~opened) == 0;
            if (reached && t.key) ++keys;
            if (t.needed && !reached) allReached = false;
        }
        bool moved = false;
        for (size_t d = 0; d < doorBehind.size(); ++d) {
            if ((opened >> d) & 1u || (doorBehind[d] & ~opened) != 0 || keys - spent < 1) continue;
            open.push_back(opened | (1u << d));
            moved = true;
        }
        if (!moved && !allReached)
            return "with the doors " + std::to_string(opened) + " opened and " + std::to_string(keys - spent) +
                   " keys left, something needed is still behind a locked door";
    }
    return "";
}

struct Thing {
    SceneObject* object;
    Box box;
    bool needed;      // on the way out: keys, pieces, hiding places, the diary
    bool tappable;    // checked from a standing point (the diary waits behind the safe's door)
    bool walkInto;    // taken by walking into it: the mesh runs under it
    uint32_t behind = 0;  // the locked doors a walk from the spawn passes
};

class PlacementReachability : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EngineConfig cfg;
        cfg.mode = EngineConfig::Mode::Headless;
        cfg.dataDir = HEXHOUSE_DATA_DIR;
        cfg.prefsPath = ::testing::TempDir() + "placement-reachability-prefs.json";
        engine_ = new Engine(cfg);
        engine_->log().setEcho(false);
        engine_->createSystems();
        SceneLoader::install(*engine_, cfg.dataDir);
    }
    static void TearDownTestSuite() {
        delete engine_;
        engine_ = nullptr;
    }

    /// The level as the placers leave it at `seed`, with every door open to walking (the locked ones
    /// are checked by hand) and the player out of the way of the sight lines.
    void visit(uint64_t seed) {
        engine_->random().seed(seed);
        ASSERT_TRUE(engine_->scenes().loadNow("Scen"));
        engine_->frame(1.0f / 60);
        nav_ = engine_->system<NavSystem>();
        ASSERT_NE(nav_, nullptr);
        ASSERT_TRUE(nav_->hasMesh());
        things_.clear();
        doors_.clear();
        exits_.clear();
        spawn_ = Vector3(0);
        for (SceneObject* o : engine_->scenes().current().objects()) {
            if (auto* obstacle = o->getComponent<NavMeshObstacle>()) obstacle->setEnabled(false);
            if (o->name() == "PlayerSpawn") spawn_ = o->transform().position();
            const std::string& tag = o->tag();
            auto* box = o->getComponent<BoxCollider>();
            if (tag.size() > 6 && tag.compare(tag.size() - 6, 6, "Locked") == 0 && box) doors_.push_back(worldBox(*box));
            if (tag == "ExitDoor" && box) exits_.push_back(worldBox(*box));
            const bool item = isKey(tag) || tag == "keyPiece" || tag == "diary" || tag == "spruta" || tag == "bookPage" ||
                              tag == "MetalCan" || tag == "boxOverKey" || tag == "hyllaRasar";
            if (!item || !box) continue;
            const Transform* parent = o->transform().parent();
            if (parent && !parent->object().activeInHierarchy()) continue;
            // Hidden keys and the diary wait inactive for their moment; they are there all the same.
            const bool waiting = o->name() == "HiddenKey" || tag == "diary";
            if (!o->activeSelf() && !waiting) continue;
            if (!o->activeSelf()) o->setActive(true);
            things_.push_back({o, {}, tag != "spruta" && tag != "bookPage", tag != "diary" && tag != "key", tag == "key"});
        }
        if (SceneObject* player = engine_->scenes().current().find("Player")) player->setActive(false);
        engine_->frame(1.0f / 60);
        for (Thing& t : things_) t.box = worldBox(*t.object->getComponent<BoxCollider>());
        ASSERT_TRUE(nav_->samplePosition(spawn_ - Vector3(0, 0.9f, 0), 1.5f, spawnOnMesh_));
    }

    /// The locked doors a walk along `corners` passes through, `except` left out.
    uint32_t doorsOn(const std::vector<Vector3>& corners, int except = -1) const {
        uint32_t mask = 0;
        for (size_t d = 0; d < doors_.size(); ++d) {
            if (static_cast<int>(d) == except) continue;
            Box b = doors_[d];
            b.lo -= Vector3(0.15f, 0.4f, 0.15f);
            b.hi += Vector3(0.15f, 0.0f, 0.15f);
            for (size_t i = 0; i + 1 < corners.size(); ++i)
                if (crosses(corners[i], corners[i + 1], b)) mask |= 1u << d;
        }
        return mask;
    }

    /// Where the player can stand to tap `t`: a point of the mesh reached from the spawn, from whose eye
    /// the thing is within reach and the first thing a line to it meets. Sets the doors on the way.
    bool standingPoint(Thing& t, std::string& why) {
        const Vector3 c = t.box.centre();
        const float floor = floorUnder(t.box.lo.y);
        std::vector<Vector3> tries = {Vector3(c.x, floor, c.z)};
        for (float radius : {0.7f, 1.3f, 2.0f})
            for (int k = 0; k < 8; ++k) {
                const float a = 6.2831853f * static_cast<float>(k) / 8;
                tries.push_back(Vector3(c.x + radius * std::cos(a), floor, c.z + radius * std::sin(a)));
            }
        why = "no point of the navigation mesh near it";
        bool best = false;
        if (t.walkInto) tries.resize(1);
        for (const Vector3& p : tries) {
            Vector3 q;
            if (!nav_->samplePosition(p, 0.5f, q) || std::abs(q.y - floor) > 0.4f) continue;
            if (t.walkInto && glm::length(Vector2(q.x - c.x, q.z - c.z)) > 0.3f) {
                why = "the way does not pass over it";
                continue;
            }
            std::vector<Vector3> corners;
            if (!nav_->findPath(spawnOnMesh_, q, corners)) {
                why = "no walk from the spawn reaches it";
                continue;
            }
            const uint32_t behind = doorsOn(corners);
            if (t.tappable) {
                const Vector3 eye = q + Vector3(0, kEyeHeight, 0);
                if (glm::length(c - eye) > kTapReach) {
                    why = "out of the tap's reach from every point around it";
                    continue;
                }
                RaycastHit hit;
                const bool seen = Physics::linecast(*engine_, eye, c, hit);
                // A hidden key is tapped once its hiding place has moved off it.
                const bool hidingPlace = seen && t.object->name() == "HiddenKey" &&
                                         hit.object->transform().parent() == t.object->transform().parent();
                if (!seen || (hit.object != t.object && !hidingPlace)) {
                    why = std::string("a tap finds ") + (hit.object ? hit.object->path() : "nothing") + " first";
                    continue;
                }
            }
            // The standing point behind the fewest locked doors.
            if (!best || __builtin_popcount(behind) < __builtin_popcount(t.behind)) t.behind = behind;
            best = true;
        }
        return best;
    }

    static Engine* engine_;
    NavSystem* nav_ = nullptr;
    std::vector<Thing> things_;
    std::vector<Box> doors_, exits_;
    Vector3 spawn_{0}, spawnOnMesh_{0};
};

Engine* PlacementReachability::engine_ = nullptr;

TEST_F(PlacementReachability, EverySeedGivesAHouseThatCanBeFinished) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        visit(static_cast<uint64_t>(seed));
        if (HasFatalFailure()) return;
        std::map<std::string, int> count;
        for (Thing& t : things_) {
            ++count[t.object->tag() == "key" ? "doorkey" : t.object->tag()];
            std::string why;
            EXPECT_TRUE(standingPoint(t, why)) << t.object->path() << ": " << why;
        }
        EXPECT_EQ(count["doorkey"], 5);
        EXPECT_EQ(count["keyPiece"], 8);
        EXPECT_EQ(count["diary"], 1);
        EXPECT_EQ(count["bookPage"], 8);
        EXPECT_GE(count["spruta"], 3);
        EXPECT_EQ(doors_.size(), 5u) << "the locked doors";
        EXPECT_EQ(exits_.size(), 1u) << "the exit door";
        // Nothing lies on top of anything else.
        for (size_t i = 0; i < things_.size(); ++i)
            for (size_t j = i + 1; j < things_.size(); ++j)
                if (things_[i].object->transform().parent() != things_[j].object->transform().parent() ||
                    (things_[i].object->name() != "HiddenKey" && things_[j].object->name() != "HiddenKey")) {
                    EXPECT_GT(glm::length(things_[i].object->transform().position() - things_[j].object->transform().position()), 0.15f)
                    << things_[i].object->path() << " and " << things_[j].object->path();
                }
        // Each locked door and the exit door can be walked up to, past whichever locked doors are on the way.
        std::vector<uint32_t> doorBehind(doors_.size(), 0);
        for (size_t d = 0; d < doors_.size(); ++d) {
            std::vector<Vector3> corners;
            Vector3 q;
            ASSERT_TRUE(nav_->samplePosition(doors_[d].centre() - Vector3(0, 0.9f, 0), 1.0f, q));
            EXPECT_TRUE(nav_->findPath(spawnOnMesh_, q, corners)) << "locked door " << d;
            doorBehind[d] = doorsOn(corners, static_cast<int>(d));
        }
        for (const Box& exit : exits_) {
            std::vector<Vector3> corners;
            Vector3 q;
            ASSERT_TRUE(nav_->samplePosition(exit.centre() - Vector3(0, 0.9f, 0), 1.0f, q));
            EXPECT_TRUE(nav_->findPath(spawnOnMesh_, q, corners));
        }
        std::vector<Need> needs;
        for (const Thing& t : things_) {
            needs.push_back({isKey(t.object->tag()), t.needed, t.behind});
            // The safe is in the study, whose door is locked: the check sees doors on the way.
            if (t.object->compareTag("diary")) EXPECT_NE(t.behind, 0u) << "the diary is behind no locked door";
        }
        EXPECT_EQ(stuckSomewhere(needs, doorBehind), "");
    }
}

struct OrderCase {
    const char* what;
    std::vector<Need> things;
    std::vector<uint32_t> doorBehind;
    bool finishable;
};

TEST(KeyOrder, AHouseIsFinishableOnlyIfNoOrderOfSpendingTheKeysStrandsTheRest) {
    const uint32_t A = 1, B = 2;
    const OrderCase cases[] = {
        {"both keys before the doors", {{true, true, 0}, {true, true, 0}, {false, true, A}, {false, true, B}}, {0, 0}, true},
        {"a spare key leaves the order free", {{true, true, 0}, {true, true, 0}, {true, true, A}, {false, true, B}},
         {0, 0}, true},
        // Spent on B first, the only key leaves the key behind A out of reach.
        {"one key, two doors, the next key behind one of them", {{true, true, 0}, {true, true, A}, {false, true, A}},
         {0, 0}, false},
        {"a door behind another", {{true, true, 0}, {true, true, A}, {false, true, A | B}}, {0, A}, true},
        {"a needed thing behind a door no key reaches", {{false, true, A}}, {0}, false},
        {"something not needed may stay behind it", {{true, true, 0}, {false, false, A | B}}, {0, 0}, true},
    };
    for (const OrderCase& c : cases)
        EXPECT_EQ(stuckSomewhere(c.things, c.doorBehind).empty(), c.finishable) << c.what;
}

TEST_F(PlacementReachability, TheSameSeedPutsEverythingInTheSamePlaces) {
    auto layout = [&](uint64_t seed) {
        visit(seed);
        std::vector<std::string> out;
        for (const Thing& t : things_) out.push_back(t.object->path());
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto first = layout(7);
    EXPECT_EQ(layout(7), first);
    EXPECT_NE(layout(8), first);
}

}  // namespace
