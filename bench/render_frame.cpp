// Rendering cost on the software rasteriser, offscreen or in a window.
//
//   render_frame                 frame of a house-sized scene (~400 boxes, several lights, fog) at
//                                1280x720 beside a clear-and-present-only frame, medians and their ratio
//   render_frame --startup       program start to the first drawn frame (a fresh process each run)
//   render_frame --shot FILE     also write the house frame as a PNG
//   render_frame --scale F       draw the 3D scene at F of the size and scale it up (both frames); the
//                                clear frame at full size is measured as well, as the fair baseline
//   render_frame --bare          the same house with no lights, textures or fog: what the geometry
//                                alone costs the rasteriser
//   render_frame --level         the game's own level "Scen" instead, as the player sees it on arrival
//                                (its simulation runs too)
//   render_frame --window        the house in a real window (under Xvfb, say), presented with a swap of
//                                buffers each frame and no vertical sync, as the Godot peer draws it: one
//                                window, house and empty frames alternating in blocks, wall time per frame
//   render_frame --shadows Q     the flashlight's shadows off, cheap or full (default: the renderer's
//                                choice for the driver: off on a CPU rasteriser, full on a GPU)
//   render_frame --frames N      timed frames of each state in the window (default 600)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "BenchCommon.h"

#include <SDL2/SDL.h>

extern char** environ;

using namespace hex;
using Clock = std::chrono::steady_clock;

namespace {

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::unique_ptr<Engine> makeEngine(int w, int h, EngineConfig::Mode mode = EngineConfig::Mode::Offscreen) {
    EngineConfig cfg;
    cfg.mode = mode;
    cfg.width = w;
    cfg.height = h;
    auto e = std::make_unique<Engine>(cfg);
    e->log().setEcho(false);
    // Frames as fast as they come: no vertical sync, no pacing, no change of resolution.
    e->app().vSyncCount = 0;
    e->app().targetFrameRate = -1;
    e->app().dynamicResolution = false;
    e->scenes().setLoader([](Scene&) { return true; });
    e->scenes().loadNow("Scen");
    e->addSystem(std::make_unique<RenderSystem>(*e));
    return e;
}

std::unique_ptr<Engine> makeLevelEngine(int w, int h) {
    EngineConfig cfg;
    cfg.mode = EngineConfig::Mode::Offscreen;
    cfg.width = w;
    cfg.height = h;
    cfg.dataDir = HEXHOUSE_DATA_DIR;
    cfg.prefsPath = (std::filesystem::temp_directory_path() / "hexhouse_render_frame_prefs.json").string();
    return hexbench::loadLevel(cfg);
}

SceneObject& addBox(Scene& s, const std::string& name, Vector3 pos, Vector3 size, const std::shared_ptr<Texture>& tex,
                    Color color) {
    auto& o = s.createObject(name);
    o.transform().setPosition(pos);
    auto* r = o.addComponent<MeshRenderer>();
    r->mesh.ptr = makeBoxMesh(size);
    r->mesh.name = "box";
    r->mainTexture.ptr = tex;
    r->color = color;
    return o;
}

Light* addLight(Scene& s, const char* type, Vector3 pos, Vector3 euler, Color c, float intensity, float range) {
    auto& o = s.createObject(std::string(type) + " light");
    o.transform().setPosition(pos);
    o.transform().setEulerAngles(euler);
    auto* l = o.addComponent<Light>();
    l->type = type;
    l->color = c;
    l->intensity = intensity;
    l->range = range;
    return l;
}

/// The camera with its flashlight and the scene's settings: all a clear-only frame has.
void addViewer(Scene& s) {
    auto& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({1.5f, 1.6f, 1.0f});
    cam.transform().setEulerAngles({8, 20, 0});
    cam.addComponent<Camera>()->fieldOfView = 60;
    auto* settings = s.createObject("Render Settings").addComponent<RenderSettings>();
    settings->ambientLight = Color(0.06f, 0.06f, 0.08f, 1);
    settings->fog = true;
    settings->fogDensity = 0.06f;
    settings->fogColor = Color(0.02f, 0.025f, 0.035f, 1);
}

/// A dark two-storey-sized house: 4 x 5 rooms of 5 x 5 m with floors, ceilings, walls with door gaps
/// and furniture, ~400 boxes; a flashlight (marked to cast shadows, as the game's is), a lamp in some rooms,
/// and moonlight. Everything but the flashlight hangs under the object "House".
int buildHouse(Scene& s, bool bare) {
    Transform& house = s.createObject("House").transform();
    std::shared_ptr<Texture> planks, paper;  // none when bare
    if (!bare) {
        planks = makeCheckerTexture(64, 8, Color(0.45f, 0.33f, 0.22f, 1), Color(0.38f, 0.27f, 0.18f, 1));
        paper = makeCheckerTexture(64, 4, Color(0.55f, 0.52f, 0.45f, 1), Color(0.5f, 0.47f, 0.4f, 1));
    }
    const Color white(1, 1, 1, 1);
    int boxes = 0;
    auto box = [&](Vector3 p, Vector3 size, const std::shared_ptr<Texture>& t, Color c = Color(1, 1, 1, 1)) {
        addBox(s, "box" + std::to_string(boxes++), p, size, t, c).transform().setParent(&house, true);
    };
    const float room = 5, height = 3;
    for (int rx = 0; rx < 4; ++rx)
        for (int rz = 0; rz < 5; ++rz) {
            const float x0 = rx * room, z0 = rz * room;
            box({x0 + room / 2, -0.05f, z0 + room / 2}, {room, 0.1f, room}, planks);
            box({x0 + room / 2, height + 0.05f, z0 + room / 2}, {room, 0.1f, room}, paper, Color(0.7f, 0.7f, 0.7f, 1));
            // Two walls per room (the neighbours close the rest), each with a door gap.
            box({x0 + 1.0f, height / 2, z0}, {2.0f, height, 0.12f}, paper);
            box({x0 + 4.0f, height / 2, z0}, {2.0f, height, 0.12f}, paper);
            box({x0 + 2.5f, height - 0.4f, z0}, {1.0f, 0.8f, 0.12f}, paper);
            box({x0, height / 2, z0 + 1.0f}, {0.12f, height, 2.0f}, paper);
            box({x0, height / 2, z0 + 4.0f}, {0.12f, height, 2.0f}, paper);
            box({x0, height - 0.4f, z0 + 2.5f}, {0.12f, 0.8f, 1.0f}, paper);
            // Furniture: a table with legs, a shelf, a chair.
            box({x0 + 3.5f, 0.75f, z0 + 3.2f}, {1.4f, 0.06f, 0.8f}, planks);
            for (int l = 0; l < 4; ++l)
                box({x0 + 2.9f + (l % 2) * 1.2f, 0.36f, z0 + 2.9f + (l / 2) * 0.6f}, {0.06f, 0.72f, 0.06f}, planks);
            box({x0 + 0.4f, 1.0f, z0 + 2.5f}, {0.4f, 2.0f, 1.2f}, planks, Color(0.6f, 0.5f, 0.45f, 1));
            box({x0 + 1.6f, 0.45f, z0 + 1.4f}, {0.5f, 0.9f, 0.5f}, planks, Color(0.5f, 0.3f, 0.25f, 1));
            box({x0 + 4.2f, 0.3f, z0 + 0.8f}, {0.6f, 0.6f, 0.6f}, nullptr, Color(0.3f, 0.3f, 0.32f, 1));
            box({x0 + 2.2f, 1.8f, z0 + 4.8f}, {0.9f, 0.7f, 0.05f}, nullptr, Color(0.25f, 0.1f, 0.08f, 1));
            box({x0 + 1.2f, 0.02f, z0 + 3.8f}, {1.6f, 0.02f, 1.0f}, nullptr, Color(0.35f, 0.1f, 0.1f, 1));
        }
    // Outer walls.
    box({10, height / 2, 25}, {20, height, 0.12f}, paper);
    box({20, height / 2, 12.5f}, {0.12f, height, 25}, paper);
    while (boxes < 400) {
        const int i = boxes;
        box({0.6f + float(i % 19), 0.1f, 0.4f + float(i % 23)}, {0.2f, 0.2f, 0.2f}, nullptr, Color(0.4f, 0.35f, 0.3f, 1));
    }
    if (bare) {
        s.find("Render Settings")->getComponent<RenderSettings>()->fog = false;
        return boxes;
    }
    Light* flash = addLight(s, "spot", {0, 0, 0}, {0, 0, 0}, Color(1, 0.86f, 0.66f, 1), 2.4f, 18);
    flash->spotAngle = 46;
    flash->spotSoftness = 0.2f;
    flash->shadows = true;
    flash->object().transform().setParent(&s.find("Main Camera")->transform(), false);
    for (int i = 0; i < 5; ++i)
        addLight(s, "point", {2.5f + 5.0f * float(i % 4), 2.4f, 2.5f + 5.0f * float(i)}, {0, 0, 0},
                 Color(1, 0.6f, 0.3f, 1), 0.8f, 4.5f)
            ->object().transform().setParent(&house, true);
    addLight(s, "directional", {0, 10, 0}, {50, 160, 0}, Color(0.35f, 0.4f, 0.6f, 1), 0.12f, 100)
        ->object().transform().setParent(&house, true);
    return boxes;
}

struct FrameTimes {
    double median = 0, best = 0;
};

FrameTimes timeFrames(Engine& e, RenderSystem& r, int frames) {
    std::vector<double> t;
    for (int i = 0; i < frames; ++i) {
        const auto a = Clock::now();
        e.frame(1.0f / 60);
        r.finish();  // the frame is only done when the rasteriser is
        t.push_back(ms(Clock::now() - a));
    }
    return {hexbench::median(t), *std::min_element(t.begin(), t.end())};
}

int startupChild() {
    auto e = makeEngine(1280, 720);
    auto* r = e->system<RenderSystem>();
    if (!r->drawing()) {
        std::printf("no GL: %s\n", r->startError().c_str());
        return 1;
    }
    // A menu-like first frame: camera, a few boxes, the interface quads over it.
    Scene& s = e->scenes().current();
    addViewer(s);
    for (int i = 0; i < 10; ++i)
        addBox(s, "b", {float(i) - 5, 0, 6}, {0.8f, 0.8f, 0.8f}, nullptr, Color(0.5f, 0.5f, 0.5f, 1));
    addLight(s, "point", {0, 2, 4}, {0, 0, 0}, Color(1, 1, 1, 1), 1, 10);
    for (int i = 0; i < 6; ++i) r->overlay().quads.push_back({{40.0f, 40.0f + 90 * i}, {400.0f, 110.0f + 90 * i}, Color(0.1f, 0.1f, 0.1f, 0.8f)});
    e->frame(1.0f / 60);
    r->finish();
    std::printf("frame\n");
    std::fflush(stdout);
    _exit(0);  // the figure is start to first frame; teardown is not part of it
}

int startup(const char* self) {
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) {
        int out[2];
        if (pipe(out) != 0) return 1;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        char arg0[] = "render_frame", arg1[] = "--startup-child";
        char* argv[] = {arg0, arg1, nullptr};
        pid_t pid = 0;
        const auto t0 = Clock::now();
        if (posix_spawn(&pid, self, &fa, nullptr, argv, environ) != 0) return 1;
        close(out[1]);
        char buf[256] = {};
        size_t got = 0;
        for (ssize_t n; got < sizeof buf - 1 && (n = read(out[0], buf + got, sizeof buf - 1 - got)) > 0;) {
            got += size_t(n);
            if (std::strchr(buf, '\n')) break;
        }
        const double t = ms(Clock::now() - t0);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&fa);
        if (std::strncmp(buf, "frame", 5) != 0) {
            std::printf("the child did not draw: %s\n", buf);
            return 1;
        }
        runs.push_back(t);
    }
    const double m = hexbench::median(runs);
    std::printf("start to first frame (offscreen 1280x720, fresh process, median of %zu): %.1f ms  [budget 300 ms: %s]\n",
                runs.size(), m, m <= 300 ? "ok" : "OVER");
    return m <= 300 ? 0 : 1;
}

struct Options {
    const char* shot = nullptr;
    float scale = 1;
    bool bare = false, level = false, window = false;
    int frames = 600;
    std::optional<ShadowQuality> shadows;
};

const char* shadowName(ShadowQuality q) {
    return q == ShadowQuality::Off ? "off" : (q == ShadowQuality::Cheap ? "cheap" : "full");
}

void applyShadows(RenderSystem& r, const Options& o) {
    if (o.shadows) r.setShadowQuality(*o.shadows);
}

/// The draws and triangles of every pass of the last frame: what a phone-class GPU would be handed.
void printFrameWork(const RenderSystem& r) {
    const auto st = r.stats();
    std::printf("frame work: %d draw calls, %d triangles (shadow map %d / %d, depth pass %d / %d, lit pass %d / %d); "
                "shadows %s\n",
                st.allDraws(), st.allTriangles(), st.shadowDraws, st.shadowTriangles, st.depthDraws,
                st.depthTriangles, st.drawCalls, st.triangles, shadowName(r.shadowQuality()));
}

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

/// Wall time of each of `frames` whole frames (events, update, drawing, the swap), back to back.
std::vector<double> windowFrames(Engine& e, int frames) {
    std::vector<double> t;
    t.reserve(size_t(frames));
    auto last = Clock::now();
    for (int i = 0; i < frames; ++i) {
        SDL_PumpEvents();
        e.frame(1.0f / 60);
        const auto now = Clock::now();
        t.push_back(ms(now - last));
        last = now;
    }
    return t;
}

double mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

/// The house and the empty frame in one real window, as the peer measures them: 60 frames of each to
/// warm up, then 5 blocks of each state alternately, the first 2 frames after each switch dropped.
int windowCost(const Options& o) {
    auto e = makeEngine(1280, 720, EngineConfig::Mode::Window);
    auto* r = e->system<RenderSystem>();
    if (!r->drawing()) {
        std::printf("no window: %s\n", r->startError().c_str());
        return 1;
    }
    applyShadows(*r, o);
    Scene& s = e->scenes().current();
    addViewer(s);
    const int boxes = buildHouse(s, o.bare);
    SceneObject* house = s.find("House");
    Light* flash = s.find("Main Camera")->getComponentInChildren<Light>();
    // The empty frame: the same window, camera and settings with the house and its lights hidden.
    auto show = [&](bool on) {
        house->setActive(on);
        if (flash) flash->setEnabled(on);
    };
    const int blocks = 5, perBlock = std::max(o.frames / blocks, 1) + 2;
    show(false);
    windowFrames(*e, 60);
    show(true);
    windowFrames(*e, 60);
    std::vector<double> houseT, clearT;
    double houseCpu = 0, clearCpu = 0;
    RenderSystem::Stats st;
    for (int b = 0; b < blocks; ++b)
        for (const bool on : {true, false}) {
            show(on);
            const double cpu0 = processCpuMs();
            std::vector<double> t = windowFrames(*e, perBlock);
            (on ? houseCpu : clearCpu) += processCpuMs() - cpu0;
            if (on) st = r->stats();
            (on ? houseT : clearT).insert((on ? houseT : clearT).end(), t.begin() + 2, t.end());
        }
    const double hm = mean(houseT), cm = mean(clearT);
    const int n = int(houseT.size());
    std::printf("window 1280x720, presented, no vertical sync; %d timed frames of each state\n", n);
    std::printf("house frame (%d boxes, %s; %d drawn, %d outside the view, %d behind walls): %.3f ms mean, %.3f ms median\n",
                boxes, o.bare ? "no lights, textures or fog" : "7 lights, fog", st.drawn, st.culled, st.hidden, hm,
                hexbench::median(houseT));
    std::printf("empty frame: %.3f ms mean, %.3f ms median\n", cm, hexbench::median(clearT));
    std::printf("process CPU per frame (all threads): house %.2f ms, empty %.2f ms\n",
                houseCpu / (perBlock * blocks), clearCpu / (perBlock * blocks));
    show(true);
    windowFrames(*e, 1);
    printFrameWork(*r);
    std::printf("ratio: %.2f x\n", hm / cm);
    if (o.shot) r->saveScreenshot(o.shot);
    return 0;
}

int frameCost(const Options& o) {
    const char* shot = o.shot;
    const float scale = o.scale;
    const bool bare = o.bare, level = o.level;
    // The plain clear-and-present frame at full size, whatever the scale being tried.
    auto plainEngine = makeEngine(1280, 720);
    auto* plainR = plainEngine->system<RenderSystem>();
    addViewer(plainEngine->scenes().current());

    auto clearEngine = makeEngine(1280, 720);
    clearEngine->app().renderScale = scale;
    auto* clearR = clearEngine->system<RenderSystem>();
    if (!clearR->drawing()) {
        std::printf("no GL: %s\n", clearR->startError().c_str());
        return 1;
    }
    addViewer(clearEngine->scenes().current());

    std::unique_ptr<Engine> houseEngine;
    int boxes = 0;
    if (level) {
        houseEngine = makeLevelEngine(1280, 720);
        if (!houseEngine) {
            std::printf("the level 'Scen' did not load from %s\n", HEXHOUSE_DATA_DIR);
            return 1;
        }
    } else {
        houseEngine = makeEngine(1280, 720);
        addViewer(houseEngine->scenes().current());
        boxes = buildHouse(houseEngine->scenes().current(), bare);
    }
    houseEngine->app().renderScale = scale;
    auto* houseR = houseEngine->system<RenderSystem>();
    applyShadows(*houseR, o);

    // Warm up (shader variants, uploads), then alternate blocks so both see the same machine load.
    const bool scaled = scale < 1;
    timeFrames(*clearEngine, *clearR, 20);
    // The level fades in from black over its first 4 seconds: measure the house, not the fade.
    timeFrames(*houseEngine, *houseR, level ? 280 : 20);
    if (scaled) timeFrames(*plainEngine, *plainR, 20);
    std::vector<double> clearMed, houseMed, plainMed;
    for (int block = 0; block < 5; ++block) {
        clearMed.push_back(timeFrames(*clearEngine, *clearR, 40).median);
        houseMed.push_back(timeFrames(*houseEngine, *houseR, 40).median);
        if (scaled) plainMed.push_back(timeFrames(*plainEngine, *plainR, 40).median);
    }
    const double cm = hexbench::median(clearMed), hm = hexbench::median(houseMed);
    const double pm = scaled ? hexbench::median(plainMed) : cm;
    // The program's own thread (gathering, culling, batching, and the driver's vertex work and
    // binning, which llvmpipe does on the calling thread), frames back to back.
    auto threadCpu = [](Engine& e, RenderSystem& r) {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        for (int i = 0; i < 50; ++i) e.frame(1.0f / 60);
        r.finish();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        return ((b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6) / 50;
    };
    const double houseCpu = threadCpu(*houseEngine, *houseR), clearCpu = threadCpu(*clearEngine, *clearR);
    const auto st = houseR->stats();
    if (scaled) {
        std::printf("render scale %.2f (scene %dx%d, scaled up)\n", double(scale), int(std::lround(1280 * scale)),
                    int(std::lround(720 * scale)));
        std::printf("clear-and-present frame 1280x720, full size:  %.3f ms median\n", pm);
        std::printf("clear-and-present frame 1280x720, scaled up:  %.3f ms median\n", cm);
    } else {
        std::printf("clear-and-present frame 1280x720:  %.3f ms median\n", cm);
    }
    const std::string what = level ? std::string("the level Scen, its simulation too")
                                   : std::to_string(boxes) + " boxes, " + (bare ? "no lights, textures or fog" : "7 lights, fog");
    std::printf("house frame 1280x720 (%s; %d drawn in %d draws of %d triangles, %d outside the view, %d behind walls): %.3f ms median\n",
                what.c_str(), st.drawn, st.drawCalls, st.triangles, st.culled, st.hidden, hm);
    std::printf("own thread's CPU per frame: house %.3f ms, clear %.3f ms\n", houseCpu, clearCpu);
    printFrameWork(*houseR);
    // Judged against the full-size clear frame: the scale-up is part of the house frame's cost.
    if (scaled) std::printf("ratio against the scaled-up clear frame: %.2f x\n", hm / cm);
    // The budget is the window mode's against the Godot peer (bench/render_peer.sh); this one is a gauge.
    std::printf("ratio: %.2f x\n", hm / pm);
    if (shot) houseR->saveScreenshot(shot);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--scale" && more) o.scale = std::clamp(float(std::atof(argv[++i])), 0.25f, 1.0f);
        else if (a == "--startup") return startup("/proc/self/exe");
        else if (a == "--startup-child") return startupChild();
        else if (a == "--shot" && more) o.shot = argv[++i];
        else if (a == "--bare") o.bare = true;
        else if (a == "--level") o.level = true;
        else if (a == "--window") o.window = true;
        else if (a == "--frames" && more) o.frames = std::max(std::atoi(argv[++i]), 5);
        else if (a == "--shadows" && more) {
            const std::string q = argv[++i];
            if (q == "off") o.shadows = ShadowQuality::Off;
            else if (q == "cheap") o.shadows = ShadowQuality::Cheap;
            else if (q == "full") o.shadows = ShadowQuality::Full;
            else {
                std::printf("--shadows %s: off, cheap or full\n", q.c_str());
                return 2;
            }
        } else {
            std::printf("unknown option '%s' (see the head of bench/render_frame.cpp)\n", a.c_str());
            return 2;
        }
    }
    if (o.bare && o.level) {
        std::printf("--bare and --level: one or the other (the level is drawn as it is)\n");
        return 2;
    }
    if (o.window && (o.level || o.scale < 1)) {
        std::printf("--window draws the bench's house at full size (not --level or --scale)\n");
        return 2;
    }
    return o.window ? windowCost(o) : frameCost(o);
}
