// Simulation of the level without rendering: the real "Scen" scene loaded headless, as the program
// loads it, then fixed 60 fps frames while the player walks with the movement stick (a finger through
// the real pointer path) and turns and tilts with the look pad. Reports the median, mean and 99th
// percentile of Engine::frame. Budget: 0.25 ms median.
//
//   ./build-release/bench/level_sim [seconds of play, default 60] [difficulty easy|medium|hard] [stalkers|monster|hunt|stairs]
//
// "stalkers": the ghost girl and the second stalker are brought into the hall in front of the player,
// who stands looking at them, so both test the view cone and their sight lines every frame and drain
// the health (filled up again between frames, outside the timing, so the level runs on).
// "monster": the baby monster is let loose at Nav1 as the player starts walking, and patrols (and chases
// when it sees the player) through the measured frames.
// "hunt": all of it at once, the stand-off with both stalkers, the baby let loose at Nav1 and the tall
// one from the upper hall, both patrolling and chasing (the tall one near sends the ghost girl away).
// "stairs": the player climbs the main stairs and comes down again, over and over, through the house's
// densest knot of scare triggers (the foot's and the head's switches hand the ghosts over each pass,
// so the ghost girl, the baby and the second stalker come and go as they do in play).
//
// Data dir: $HEXHOUSE_DATA, else the build's scenes folder.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlatformHooks.h"
#include "game/antagonists/AIfollow.h"
#include "game/antagonists/NPCMovement2.h"
#include "game/health/PlayerHealth.h"
#include "game/session/BetweenScenesValues.h"
#include "BenchCommon.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr double kBudgetMedianMs = 0.25;
constexpr float kStep = 1.0f / 60;

// One leg of the walk: a stick reading and look-pad axes held for some seconds.
struct Leg {
    float seconds;
    hex::Vector2 stick, look;
};

// Where the stand-off with the two stalkers happens: the player near the front door looking down the
// hall, the ghost girl and the second stalker a few metres off, within their middle range.
const hex::Vector3 kStandAt(51.6f, 0.94f, 2.0f);
const hex::Vector3 kGirlAt(51.3f, 0.73f, 5.5f), kStalkerAt(52.1f, 0.98f, 6.0f);

// Up and down the main stairs: from the hall below the first step, and from the landing at their head.
const hex::Vector3 kStairsFoot(52.6f, 0.941f, 8.4f), kStairsHead(52.6f, 3.791f, 14.3f);
constexpr float kClimbSeconds = 3.5f;

// A stalker brought in for the stand-off, and how many timed frames it spent seeing the player.
struct Watcher {
    game::NPCMovement* stalker = nullptr;
    int seenFrames = 0;
};

Watcher bringIn(hex::Engine& engine, const char* path, const hex::Vector3& at) {
    Watcher w;
    if (hex::SceneObject* o = engine.scenes().findPath(path)) {
        o->transform().setPosition(at);
        o->setActive(true);
        w.stalker = o->getComponent<game::NPCMovement>();
    }
    return w;
}

// Round and round the ground floor: forward with a slow turn, a half-speed stretch, a backward step,
// a sidestep, a stop with a look about. Walls stop the body now and then, which is part of the cost.
const std::vector<Leg> kWalk = {
    {3.0f, {0.0f, 1.0f}, {0.06f, 0.0f}},   {1.5f, {0.1f, 0.6f}, {-0.1f, 0.05f}},
    {1.0f, {0.0f, -0.9f}, {0.0f, -0.05f}}, {1.0f, {0.9f, 0.2f}, {0.2f, 0.0f}},
    {1.0f, {0.0f, 0.0f}, {0.4f, 0.1f}},    {2.5f, {0.0f, 1.0f}, {-0.04f, -0.05f}},
    {0.5f, {0.0f, 0.0f}, {0.0f, 0.0f}},
};

}  // namespace

int main(int argc, char** argv) {
    const double playSeconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const std::string difficulty = argc > 2 ? argv[2] : "medium";
    const bool hunt = argc > 3 && std::string(argv[3]) == "hunt";
    const bool stalkers = hunt || (argc > 3 && std::string(argv[3]) == "stalkers");
    const bool monster = hunt || (argc > 3 && std::string(argv[3]) == "monster");
    const bool stairs = argc > 3 && std::string(argv[3]) == "stairs";
    if (argc > 3 && !stalkers && !monster && !stairs) {
        std::fprintf(stderr, "level_sim: the third argument can only be \"stalkers\", \"monster\", \"hunt\" or \"stairs\"\n");
        return 2;
    }
    if (!(playSeconds > 0)) {
        std::fprintf(stderr, "level_sim: seconds must be positive\n");
        return 2;
    }
    if (!game::BetweenScenesValues::chooseDifficulty(difficulty)) {
        std::fprintf(stderr, "level_sim: difficulty must be easy, medium or hard\n");
        return 2;
    }

    const std::string dir = hexbench::dataDir();
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "hexhouse-level-sim-prefs.json";
    std::filesystem::remove(prefs);

    hex::EngineConfig cfg;
    cfg.mode = hex::EngineConfig::Mode::Headless;
    cfg.fixedFps = 60;
    cfg.seed = 7;
    cfg.prefsPath = prefs.string();
    cfg.dataDir = dir;
    double loadMs = 0;
    const std::unique_ptr<hex::Engine> level = hexbench::loadLevel(
        cfg, [](const std::string& p) { std::fprintf(stderr, "level_sim: %s\n", p.c_str()); }, &loadMs);
    if (!level) {
        std::fprintf(stderr, "level_sim: scene 'Scen' did not load from %s\n", dir.c_str());
        return 1;
    }
    hex::Engine& engine = *level;

    const hex::PlatformHooks hooks = hex::harnessHooks(engine);
    if (!hooks.stick || !hooks.stickRelease || !hooks.look || !hooks.lookRelease) {
        std::fprintf(stderr, "level_sim: the player's control hooks are not in this build\n");
        return 1;
    }

    // Starts and the first fade settle before anything is measured.
    for (int i = 0; i < 60; ++i) engine.frame(kStep);

    hex::SceneObject* player = engine.scenes().find("Player");
    std::vector<Watcher> watchers;
    game::PlayerHealth* health = player ? player->getComponent<game::PlayerHealth>() : nullptr;
    if (stalkers) {
        if (!player || !health) {
            std::fprintf(stderr, "level_sim: the level has no player with a health record\n");
            return 1;
        }
        player->transform().setPosition(kStandAt);
        player->transform().setRotation(hex::Quaternion::euler(0, 0, 0));
        watchers = {bringIn(engine, "Ghosts/Hexmorra", kGirlAt), bringIn(engine, "Ghosts/Stalker", kStalkerAt)};
        for (const Watcher& w : watchers)
            if (!w.stalker) {
                std::fprintf(stderr, "level_sim: the level has no Ghosts/Hexmorra and Ghosts/Stalker\n");
                return 1;
            }
        // They start, settle on the floor and the player's view swings onto them.
        for (int i = 0; i < 30; ++i) engine.frame(kStep);
    }
    hex::SceneObject* baby = monster ? engine.scenes().find("BabyMonster", true) : nullptr;
    if (monster && !baby) {
        std::fprintf(stderr, "level_sim: the level has no BabyMonster\n");
        return 1;
    }
    if (baby) {
        if (const hex::SceneObject* nav1 = engine.scenes().find("Nav1")) baby->transform().setPosition(nav1->transform().position());
        baby->setActive(true);
    }
    hex::SceneObject* tall = hunt ? engine.scenes().find("Bigbaby", true) : nullptr;
    if (hunt && !tall) {
        std::fprintf(stderr, "level_sim: the level has no Bigbaby\n");
        return 1;
    }
    if (tall) tall->setActive(true);
    int chaseFrames = 0;
    int handovers = 0;  // passes that changed which ghost the health answers to
    bool lastThornel = health && health->thornelActive;
    const hex::Vector3 from = player ? player->transform().position() : hex::Vector3(0);

    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(playSeconds * 60) + 1);
    const int total = static_cast<int>(playSeconds * 60);
    double walked = 0;  // path length, so a body stuck in a corner shows
    size_t leg = 0;
    int legFrames = 0;
    for (int f = 0; f < total; ++f) {
        if (stairs && legFrames == 0 && player) {
            const bool up = leg % 2 == 0;
            player->transform().setPosition(up ? kStairsFoot : kStairsHead);
            player->transform().setRotation(hex::Quaternion::euler(0, up ? 0.0f : 180.0f, 0));
            hooks.stick(engine, {0, 1});
            legFrames = static_cast<int>(kClimbSeconds * 60);
            ++leg;
        } else if (!stalkers && !stairs && legFrames == 0) {
            const Leg& l = kWalk[leg % kWalk.size()];
            if (l.stick == hex::Vector2(0)) hooks.stickRelease(engine);
            else hooks.stick(engine, l.stick);
            if (l.look == hex::Vector2(0)) hooks.lookRelease(engine);
            else hooks.look(engine, l.look);
            legFrames = static_cast<int>(l.seconds * 60);
            ++leg;
        }
        --legFrames;
        const hex::Vector3 before = player ? player->transform().position() : hex::Vector3(0);
        const auto t0 = Clock::now();
        engine.frame(kStep);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (player) walked += glm::length(player->transform().position() - before);
        for (Watcher& w : watchers)
            if (w.stalker->isVisible && w.stalker->myState == game::NPC::Idle) ++w.seenFrames;
        if ((stalkers || stairs) && health) health->health = 100;
        if (health && health->thornelActive != lastThornel) {
            lastThornel = health->thornelActive;
            ++handovers;
        }
        if (baby)
            if (const auto* ai = baby->getComponent<game::AIfollow>(); ai && ai->seePlayer) ++chaseFrames;
    }

    double sum = 0;
    for (double v : frameMs) sum += v;
    const double med = hexbench::percentile(frameMs, 0.5);
    const double mean = frameMs.empty() ? 0 : sum / static_cast<double>(frameMs.size());
    const double p99 = hexbench::percentile(frameMs, 0.99);
    const hex::Vector3 to = player ? player->transform().position() : hex::Vector3(0);
    // Footfalls heard: the walk drove the head-bob and its step events, not only the body.
    int footfalls = 0;
    if (const hex::SceneObject* head = engine.scenes().findPath("Player/HeadBob"))
        if (const auto* steps = head->getComponent<hex::AudioSource>()) footfalls = steps->oneShotsPlayed();

    std::printf("level_sim: %d frames of 1/60 s, difficulty %s, scene load %.1f ms\n", total, difficulty.c_str(),
                loadMs);
    std::printf("player walked %.1f m with %d footfalls, from (%.2f, %.2f, %.2f) to (%.2f, %.2f, %.2f)\n", walked,
                footfalls, from.x, from.y, from.z, to.x, to.y, to.z);
    for (const Watcher& w : watchers)
        std::printf("%s saw the player in %d of %d frames\n", w.stalker->object().name().c_str(), w.seenFrames, total);
    if (stairs) std::printf("%zu passes of the stairs, %d handovers between the ghosts\n", leg, handovers);
    if (baby)
        std::printf("the baby monster patrolled from Nav1 and had the player in sight for %d frames\n", chaseFrames);
    std::printf("frame median %.4f ms (budget %.2f), mean %.4f ms, p99 %.4f ms, max %.4f ms\n", med,
                kBudgetMedianMs, mean, p99, hexbench::percentile(frameMs, 1.0));
    std::printf("%s\n", med <= kBudgetMedianMs ? "within budget" : "OVER BUDGET");
    std::filesystem::remove(prefs);
    return 0;
}
