// A long patrol of both monsters through the real "Scen": the baby monster from its mark in the cellar
// and the tall one from the upper hall walk their waypoints "Nav1".."Nav7" over every storey for
// minutes of game time, the player standing out in the garden where neither sees them. For each
// monster it reports the longest time it wanted to walk (an agent with speed, a path and more than
// half a metre of it left) without getting half a metre further, and the waypoints it reached.
// Exits 1 when either stood stuck for 2 s or more, or never reached a waypoint on another storey.
//
//   ./build/bench/chaser_soak [seconds of game time, default 600] [seed ...; default 1 2 3]
//
// Data dir: $HEXHOUSE_DATA, else the build's scenes folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "game/session/BetweenScenesValues.h"
#include "BenchCommon.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr float kStuckLimit = 2.0f;  // seconds
constexpr float kProgress = 0.5f;    // metres that count as getting somewhere
constexpr float kReached = 2.5f;     // a waypoint this near has been reached

struct Walker {
    explicit Walker(const char* n) : name(n) {}
    const char* name;
    hex::SceneObject* body = nullptr;
    hex::NavMeshAgent* agent = nullptr;
    hex::Vector3 anchor{0};
    float stuckFor = 0, longest = 0;
    hex::Vector3 longestAt{0};
    double walked = 0;
    std::set<std::string> reached;
    std::set<int> storeys;  // -1 cellar, 0 ground floor, 1 upper floor
};

int storeyOf(float y) { return y < -1 ? -1 : (y < 2 ? 0 : 1); }

bool wantsToWalk(const hex::NavMeshAgent& a) {
    return a.speed > 0 && !a.isStopped && a.hasPath() && a.remainingDistance() > a.stoppingDistance + kProgress;
}

void track(Walker& w, const std::vector<hex::SceneObject*>& waypoints, hex::Vector3 before) {
    const hex::Vector3 at = w.body->transform().position();
    w.walked += glm::length(at - before);
    if (!wantsToWalk(*w.agent) || glm::length(at - w.anchor) >= kProgress) {
        w.anchor = at;
        w.stuckFor = 0;
    } else {
        w.stuckFor += kStep;
        if (w.stuckFor > w.longest) {
            w.longest = w.stuckFor;
            w.longestAt = at;
        }
    }
    for (hex::SceneObject* n : waypoints)
        if (glm::length(n->transform().position() - at) < kReached) {
            w.reached.insert(n->name());
            w.storeys.insert(storeyOf(n->transform().position().y));
        }
}

// One soak at one seed; false when a monster got stuck or stayed on one storey.
bool soak(double seconds, unsigned seed) {
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "hexhouse-chaser-soak-prefs.json";
    std::filesystem::remove(prefs);
    hex::EngineConfig cfg;
    cfg.mode = hex::EngineConfig::Mode::Headless;
    cfg.fixedFps = 60;
    cfg.seed = seed;
    cfg.prefsPath = prefs.string();
    cfg.dataDir = hexbench::dataDir();
    const auto level = hexbench::loadLevel(cfg, [](const std::string& p) { std::fprintf(stderr, "chaser_soak: %s\n", p.c_str()); });
    if (!level) {
        std::fprintf(stderr, "chaser_soak: scene 'Scen' did not load from %s\n", cfg.dataDir.c_str());
        return false;
    }
    hex::Engine& engine = *level;
    for (int i = 0; i < 30; ++i) engine.frame(kStep);

    std::vector<hex::SceneObject*> waypoints;
    for (int i = 1; i <= 7; ++i)
        if (hex::SceneObject* n = engine.scenes().find("Nav" + std::to_string(i))) waypoints.push_back(n);
    // Out in the garden, beyond sight and the tall one's 20 m, so both only patrol.
    if (hex::SceneObject* player = engine.scenes().find("Player")) player->transform().setPosition({52, 1.0f, -30});

    Walker walkers[] = {Walker("BabyMonster"), Walker("Bigbaby")};
    for (Walker& w : walkers) {
        w.body = engine.scenes().find(w.name, true);
        if (!w.body) {
            std::fprintf(stderr, "chaser_soak: the level has no %s\n", w.name);
            return false;
        }
        w.body->setActive(true);
        w.agent = w.body->getComponent<hex::NavMeshAgent>();
        w.anchor = w.body->transform().position();
    }
    engine.frame(kStep);

    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames; ++f) {
        const hex::Vector3 before[] = {walkers[0].body->transform().position(), walkers[1].body->transform().position()};
        engine.frame(kStep);
        for (int i = 0; i < 2; ++i) track(walkers[i], waypoints, before[i]);
    }

    bool ok = true;
    for (const Walker& w : walkers) {
        std::string seen;
        for (const std::string& n : w.reached) seen += (seen.empty() ? "" : " ") + n;
        const bool stuck = w.longest >= kStuckLimit;
        const bool oneStorey = w.storeys.size() < 2;
        std::printf("seed %u %-11s walked %7.1f m, longest without progress %.2f s at (%.2f, %.2f, %.2f), reached %s%s%s\n",
                    seed, w.name, w.walked, w.longest, w.longestAt.x, w.longestAt.y, w.longestAt.z, seen.c_str(),
                    stuck ? "  STUCK" : "", oneStorey ? "  ONE STOREY" : "");
        ok = ok && !stuck && !oneStorey;
    }
    std::filesystem::remove(prefs);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 600.0;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "chaser_soak: seconds must be positive\n");
        return 2;
    }
    std::vector<unsigned> seeds;
    for (int i = 2; i < argc; ++i) seeds.push_back(static_cast<unsigned>(std::strtoul(argv[i], nullptr, 10)));
    if (seeds.empty()) seeds = {1, 2, 3};
    game::BetweenScenesValues::chooseDifficulty("medium");
    bool ok = true;
    for (unsigned seed : seeds) ok = soak(seconds, seed) && ok;
    std::printf("%s\n", ok ? "no monster stuck" : "A MONSTER STUCK OR STAYED ON ONE STOREY");
    return ok ? 0 : 1;
}
