// The peer scene (bench/data/house400.json) in our engine, beside raw Bullet where that applies.
//
//   peer_house                  everything, as a table (runs itself again for start and memory figures)
//   peer_house --start-only     program start to the first actor update, then exit
//   peer_house --frames-only    10,000 frames at 60 fps, then print the peak resident memory
//   peer_house --raw-start-only / --raw-frames-only   the same with Bullet and plain arrays only
//   peer_house --rays-only      our rays alone (for a profiler), then the rate
//   peer_house --scene FILE     the scene file (default: see PeerScenePath.h)
#include <btBulletDynamicsCommon.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "BenchCommon.h"
#include "PeerScenePath.h"

// Measures start-up, frame time, ray casts and peak memory for one scene of static boxes and
// walking actors, in the engine and in plain Bullet with arrays. Both sides read the scene through
// readScene and move actors with stepActor, so the walking rule is the same code. With no mode
// given, runAll spawns this executable again for the start and memory figures, reads them from the
// child's stdout by key, and times frames and rays in its own process. main must finish setting
// gScenePath before any mode runs, because the scene readers and runChild take the path from it.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using hex::Vector3;
// Initialised before main is entered, so the in-process start figure leaves out process creation
// and program loading; the wall time from runChild includes them.
const Clock::time_point gProgramStart = Clock::now();  // as early as our code runs

std::string gScenePath;
bool gExitAtFirstUpdate = false;
constexpr int kFrames = 10000;
constexpr int kRays = 100000;
constexpr float kRayLength = 3.5f;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

struct Box {
    Vector3 center, size;
};
struct PeerScene {
    std::vector<Box> boxes;
    std::vector<Vector3> actors;
};

// Appends to `out`, so callers pass an empty PeerScene. Unreadable files, syntax errors and
// missing top-level keys give false with a message on stderr, while a malformed entry inside the
// arrays makes at() or get() throw.
bool readScene(PeerScene& out) {
    std::ifstream in(gScenePath);
    if (!in) {
        std::fprintf(stderr, "peer_house: cannot open %s\n", gScenePath.c_str());
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The arguments mean no callback, no exceptions and comments allowed; a syntax error therefore
    // comes back as a discarded value, tested below.
    auto j = nlohmann::json::parse(ss.str(), nullptr, false, true);
    if (j.is_discarded() || !j.contains("boxes") || !j.contains("actors")) {
        std::fprintf(stderr, "peer_house: %s is not a peer scene (boxes, actors)\n", gScenePath.c_str());
        return false;
    }
    auto v3 = [](const nlohmann::json& a) { return Vector3(a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>()); };
    for (auto& b : j["boxes"]) out.boxes.push_back({v3(b.at("center")), v3(b.at("size"))});
    for (auto& a : j["actors"]) out.actors.push_back(v3(a));
    return true;
}

// The actor rule of the scene file, shared by the behaviour and the raw loop.
inline void stepActor(Vector3& pos, Vector3& vel, Vector3& target, float dt) {
    const Vector3 toTarget = target - pos;
    const float len2 = glm::dot(toTarget, toTarget);
    // An actor exactly on its target has no direction; the zero vector avoids a division by zero
    // and just lets the velocity decay.
    const Vector3 dir = len2 > 0 ? toTarget / std::sqrt(len2) : Vector3(0);
    // Closes a tenth of the gap to a speed of 2 towards the target on each call, whatever dt is.
    // With the target along x, a starting speed of 1 becomes 1.1, then 1.19.
    vel = vel + (dir * 2.0f - vel) * 0.1f;
    pos += vel * dt;
    // Within 0.5 of the target, measured before this move, the goal is mirrored about x = 20, z =
    // 15: (35, y, 10) becomes (5, y, 20). Mirroring twice restores the first goal, so the actor
    // goes back and forth.
    if (len2 < 0.25f) target = Vector3(40 - target.x, target.y, 30 - target.z);
}

// _exit skips destructors and the stdio flush, so the line must be flushed by hand or it would be
// lost in the buffer when stdout is a pipe.
[[noreturn]] void firstUpdateReached() {
    std::printf("first-update-us %.0f\n", since(gProgramStart) * 1e6);
    std::fflush(stdout);
    _exit(0);
}

}  // namespace

/// One walker of the peer scene.
class PeerActor : public hex::Behaviour {
public:
    Vector3 target{0}, vel{1, 0, 0};
    void start() override {
        const Vector3 p = transform().position();
        // The same mirror as in RawActors, so that both versions set out for the same goals.
        target = Vector3(40 - p.x, p.y, 30 - p.z);
    }
    void update() override {
        if (gExitAtFirstUpdate) firstUpdateReached();
        Vector3 pos = transform().localPosition();
        stepActor(pos, vel, target, time().deltaTime);
        transform().setLocalPosition(pos);
    }
    static void reflect(hex::TypeBuilder<PeerActor>& t) { t.field("target", &PeerActor::target); }
};
HEX_REGISTER(PeerActor, Behaviour)

namespace {

// Never returns null: a failed load ends the process with status 1, which runChild reports as a
// failed run.
std::unique_ptr<hex::Engine> startEngine() {
    hex::EngineConfig cfg;
    cfg.mode = hex::EngineConfig::Mode::Headless;
    cfg.prefsPath = "/tmp/peer_house_prefs.json";
    auto engine = std::make_unique<hex::Engine>(cfg);
    engine->log().setEcho(false);
    engine->createSystems();
    auto& scenes = engine->scenes();
    scenes.setBuildList({"house400"});
    // The file is read inside the loader, so parsing and object creation count towards the
    // engine's start time, as readScene does in runRawStartOnly.
    scenes.setLoader([](hex::Scene& scene) {
        PeerScene peer;
        if (!readScene(peer)) return false;
        int i = 0;
        for (const Box& b : peer.boxes) {
            auto& o = scene.createObject("Box" + std::to_string(i++));
            o.transform().setLocalPosition(b.center);
            o.addComponent<hex::BoxCollider>()->size = b.size;
        }
        i = 0;
        for (const Vector3& a : peer.actors) {
            auto& o = scene.createObject("Actor" + std::to_string(i++));
            o.transform().setLocalPosition(a);
            o.addComponent<PeerActor>();
        }
        return true;
    });
    if (!scenes.loadNow("house400")) {
        std::fprintf(stderr, "peer_house: the scene did not load\n");
        std::exit(1);
    }
    return engine;
}

// Reads the kernel's high-water mark for the whole process so far, or -1 if the line is absent. It
// never falls, which is why each side's frame run needs a process of its own.
long peakResidentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// ---- raw Bullet and plain arrays, the same work ----

struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Built from pointers to the four members above, so they must stay declared before it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    explicit RawWorld(const PeerScene& s) {
        // The boxes never move, so Bullet need not recompute the bounds of every object at each
        // step.
        world.setForceUpdateAllAabbs(false);
        for (const Box& b : s.boxes) {
            // Bullet takes half extents: a 4 x 3 x 0.2 box is passed as 2 x 1.5 x 0.1.
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shapes.back().get());
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Masking out the static group keeps boxes from pairing with one another. Ray tests
            // still reach them, since Bullet's default ray callback uses the default group and a
            // mask of all groups.
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(o));
        }
    }
};

struct RawActors {
    // Parallel arrays: index i is the same actor in all three.
    std::vector<Vector3> pos, vel, target;
    explicit RawActors(const PeerScene& s) : pos(s.actors) {
        for (auto& p : pos) {
            vel.emplace_back(1, 0, 0);
            target.emplace_back(40 - p.x, p.y, 30 - p.z);
        }
    }
    void step(float dt) {
        for (size_t i = 0; i < pos.size(); ++i) stepActor(pos[i], vel[i], target[i], dt);
    }
};

// Fixed 0.02 s physics steps inside 60 fps frames, as the engine does.
struct RawLoop {
    RawWorld& w;
    RawActors& a;
    double acc = 0;
    void frame(float dt) {
        acc += dt;
        // At 60 fps the first frame gathers 0.0167 s and takes no step; the second reaches 0.0333,
        // takes one and keeps 0.0133. That makes about five steps in six frames. The small
        // tolerance lets a sum that rounding left just under 0.02 still count.
        while (acc + 1e-9 >= 0.02) {
            acc -= 0.02;
            // Zero substeps makes Bullet advance by exactly the time given, in one step, instead
            // of using its own accumulator on top of this one.
            w.world.stepSimulation(0.02f, 0);
        }
        a.step(dt);
    }
};

struct Ray {
    Vector3 origin, dir;
};
std::vector<Ray> makeRays() {
    // The fixed seed gives every run of this build the same rays, so hit counts can be compared
    // between runs.
    std::mt19937 rng(400);
    std::uniform_real_distribution<float> ux(0.2f, 39.8f), uy(0.2f, 2.8f), uz(0.2f, 29.8f), ua(0, 6.2831853f);
    std::vector<Ray> rays(kRays);
    for (auto& r : rays) {
        // One draw per statement: the order of arguments in a call is up to the compiler.
        const float x = ux(rng), y = uy(rng), z = uz(rng), a = ua(rng);
        r.origin = Vector3(x, y, z);
        // A horizontal unit vector, so kRayLength is a true distance along it.
        r.dir = Vector3(std::cos(a), 0, std::sin(a));
    }
    return rays;
}

// Returns the fastest run in seconds, since interference from the machine mostly adds time. `fn`
// runs a whole batch, and the caller divides by the batch size.
template <class Fn>
double bestOf(int runs, Fn&& fn) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        fn();
        best = std::min(best, since(t0));
    }
    return best;
}

// Our rays through a fresh engine on the peer scene: the best of `runs` passes over all `rays`, in
// seconds; `hits` gets the count of one pass.
double timeOurRays(const std::vector<Ray>& rays, int runs, int& hits) {
    // Built outside the timed function, so loading the scene does not count towards the ray time.
    const std::unique_ptr<hex::Engine> engine = startEngine();
    auto* world = engine->system<hex::PhysicsWorld>();
    return bestOf(runs, [&] {
        hits = 0;
        hex::RaycastHit hit;
        for (const Ray& r : rays) hits += world->raycast(r.origin, r.dir, kRayLength, hex::kDefaultRaycastLayers, hit);
    });
}

// ---- child modes ----

int runStartOnly() {
    // Must be set before any frame runs, as the first PeerActor::update to see it ends the process
    // with status 0. Coming out of the loop below therefore means that no actor was updated.
    gExitAtFirstUpdate = true;
    const std::unique_ptr<hex::Engine> engine = startEngine();
    for (int i = 0; i < 10; ++i) engine->frame(1.0f / 60);
    std::fprintf(stderr, "peer_house: no actor update ran\n");
    return 1;
}

int runRawStartOnly() {
    PeerScene s;
    if (!readScene(s)) return 1;
    RawWorld w(s);
    RawActors a(s);
    RawLoop loop{w, a};
    // One frame adds less than 0.02 s, so this moves the actors without a physics step.
    loop.frame(1.0f / 60);
    std::printf("first-update-us %.0f\n", since(gProgramStart) * 1e6);
    return 0;
}

int runRaysOnly() {
    const std::vector<Ray> rays = makeRays();
    int hits = 0;
    const double best = timeOurRays(rays, 20, hits);
    std::printf("rays-per-second %.0f hits %d\n", kRays / best, hits);
    return 0;
}

int runFramesOnly() {
    const std::unique_ptr<hex::Engine> engine = startEngine();
    for (int i = 0; i < kFrames; ++i) engine->frame(1.0f / 60);
    std::printf("vmhwm-kib %ld\n", peakResidentKiB());
    return 0;
}

int runRawFramesOnly() {
    PeerScene s;
    if (!readScene(s)) return 1;
    RawWorld w(s);
    RawActors a(s);
    RawLoop loop{w, a};
    for (int i = 0; i < kFrames; ++i) loop.frame(1.0f / 60);
    std::printf("vmhwm-kib %ld\n", peakResidentKiB());
    return 0;
}

// Runs this program again with `mode`; returns the number after `key` in its output, and the wall time.
bool runChild(const char* self, const char* mode, const char* key, double& value, double& wallSeconds) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Only stdout goes into the pipe; the child's error messages still appear on the parent's
    // stderr.
    posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::vector<std::string> args{self, mode, "--scene", gScenePath};
    // These pointers lead into the strings of `args`, which must not change or go away before the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    const auto t0 = Clock::now();
    const int rc = posix_spawn(&pid, self, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent has to drop its write end, or the read loop below would never see the end of the
    // output.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return false;
    }
    // Drained to the end before waitpid, so a child cannot block on a full pipe while the parent
    // waits for it.
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    wallSeconds = since(t0);
    const auto at = text.find(key);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return false;
    // strtod skips the space after the key: "first-update-us 8123" gives 8123. `value` is set only
    // on success, whereas `wallSeconds` is also set when the child ran and failed.
    value = std::strtod(text.c_str() + at + std::strlen(key), nullptr);
    return true;
}

int runAll(const char* self) {
    PeerScene s;
    if (!readScene(s)) return 1;
    // Start: several runs of each, median; "wall" is spawn to exit as the parent sees it.
    constexpr int kStarts = 7;
    std::vector<double> ourIn, ourWall, rawIn, rawWall;
    for (int i = 0; i < kStarts; ++i) {
        double v, w;
        // Microseconds and seconds both become milliseconds. A failed run adds to neither list, so
        // the two stay the same length.
        if (runChild(self, "--start-only", "first-update-us", v, w)) ourIn.push_back(v / 1000), ourWall.push_back(w * 1000);
        if (runChild(self, "--raw-start-only", "first-update-us", v, w)) rawIn.push_back(v / 1000), rawWall.push_back(w * 1000);
    }
    double ourMem = 0, rawMem = 0, w;
    const bool memOk = runChild(self, "--frames-only", "vmhwm-kib", ourMem, w) &&
                       runChild(self, "--raw-frames-only", "vmhwm-kib", rawMem, w);

    // Frames, in this process.
    double ourFrame, rawFrame;
    {
        const std::unique_ptr<hex::Engine> engine = startEngine();
        for (int i = 0; i < 100; ++i) engine->frame(1.0f / 60);  // warm
        // The mean frame of the fastest of three batches: 0.2 s for 10,000 frames would give 20
        // us. The actors walk on from one batch to the next.
        ourFrame = bestOf(3, [&] {
                       for (int i = 0; i < kFrames; ++i) engine->frame(1.0f / 60);
                   }) / kFrames;
    }
    {
        RawWorld rw(s);
        RawActors ra(s);
        RawLoop loop{rw, ra};
        for (int i = 0; i < 100; ++i) loop.frame(1.0f / 60);
        rawFrame = bestOf(3, [&] {
                       for (int i = 0; i < kFrames; ++i) loop.frame(1.0f / 60);
                   }) / kFrames;
    }

    // Rays of 3.5 m, the same rays into the same boxes both ways, closest hit with point and normal. The hit
    // counts differ a little: Bullet's general ray test reports some rays that start inside a box (ours
    // leaves that box out), stops up to a centimetre short and misses some faces met right at the start.
    const std::vector<Ray> rays = makeRays();
    int ourHits = 0, rawHits = 0;
    const double ourRays = timeOurRays(rays, 5, ourHits);
    double rawRays;
    {
        RawWorld rw(s);
        rawRays = bestOf(5, [&] {
            rawHits = 0;
            for (const Ray& r : rays) {
                const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
                const btVector3 to = from + btVector3(r.dir.x, r.dir.y, r.dir.z) * kRayLength;
                // Made afresh for each ray because it holds the closest hit found so far.
                btCollisionWorld::ClosestRayResultCallback cb(from, to);
                rw.world.rayTest(from, to, cb);
                rawHits += cb.hasHit();
            }
        });
    }

    const double ourRate = kRays / ourRays, rawRate = kRays / rawRays;
    std::printf("peer scene: %s (%zu boxes, %zu actors)\n", gScenePath.c_str(), s.boxes.size(), s.actors.size());
    std::printf("%-44s %14s %14s %12s\n", "figure", "ours", "raw Bullet", "budget");
    std::printf("%-44s %11.2f ms %11.2f ms %12s\n", "start to first update, in process (median)",
                hexbench::median(ourIn), hexbench::median(rawIn), "");
    std::printf("%-44s %11.2f ms %11.2f ms %12s\n", "start to first update, spawn to exit (median)",
                hexbench::median(ourWall), hexbench::median(rawWall), "<= 40 ms");
    std::printf("%-44s %11.2f us %11.2f us %12s\n", "mean frame, 10,000 frames at 60 fps", ourFrame * 1e6,
                rawFrame * 1e6, "<= 30 us");
    std::printf("%-44s %12.0f/s %12.0f/s %12s\n", "rays of 3.5 m", ourRate, rawRate, ">= 1e6/s");
    // The ray count cancels out, so the inverted rates give a ratio of times: 1.25 means ours
    // takes a quarter longer. Budgets are only printed; the exit status does not depend on them.
    std::printf("%-44s %14.2f %14s %12s\n", "ray time ours / raw", rawRate / ourRate, "", "<= 1.25");
    std::printf("%-44s %14d %14d %12s\n", "rays that hit (of 100,000)", ourHits, rawHits, "");
    if (memOk)
        std::printf("%-44s %10.1f MiB %10.1f MiB %12s\n", "peak resident memory of the frame run", ourMem / 1024,
                    rawMem / 1024, "<= 40 MiB");
    else
        std::printf("%-44s %14s\n", "peak resident memory of the frame run", "(child run failed)");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    gScenePath = hexbench::peerScenePath();
    std::string mode;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // With no value after it, --scene falls through, is taken as the mode and is rejected
        // further down. A second mode or a bare word is refused at once.
        if (a == "--scene" && i + 1 < argc) gScenePath = argv[++i];
        else if (a.rfind("--", 0) == 0 && mode.empty()) mode = a;
        else {
            std::fprintf(stderr, "peer_house: unknown option '%s'\n", a.c_str());
            return 2;
        }
    }
    if (mode == "--start-only") return runStartOnly();
    if (mode == "--raw-start-only") return runRawStartOnly();
    if (mode == "--frames-only") return runFramesOnly();
    if (mode == "--rays-only") return runRaysOnly();
    if (mode == "--raw-frames-only") return runRawFramesOnly();
    if (!mode.empty()) {
        std::fprintf(stderr, "peer_house: unknown option '%s'\n", mode.c_str());
        return 2;
    }
    // This path leads to the running executable whatever the working directory or the name it was
    // started by.
    return runAll("/proc/self/exe");
}
