/*
 * Opens a window or an offscreen context, turns the scene into a list of draw and light items each
 * frame, and hands them to GlRenderer. A frame takes two calls: render() draws the 3D scene, then
 * afterGUI() lays the overlay on top, shows the result and, in a desktop window without vertical
 * sync, waits for the frame's turn. That wait also feeds the resolution governor, whose scale the
 * next frameSetup() applies. A null gl_ stands for a headless run or a failed start, and the
 * drawing calls test it first. The ambient colour lives in the scene's RenderSettings while there
 * is one and in ambient_ otherwise.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Window.h"
#include "engine/render/Brightness.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

namespace hex {

HEX_REGISTER_SYSTEM(RenderSystem)

namespace {

// Only when no asset maker for meshes or textures is linked in: scenes still load, and every named
// asset shows as the stand-in.
void addFallbackMakers() {
    auto& makers = AssetLibrary::makers();
    makers.emplace("Mesh", [](Engine& e, const std::string& name) -> std::shared_ptr<void> {
        e.log().warn("no mesh maker is linked in; mesh '" + name + "' is drawn as a stand-in");
        return standInMesh();
    });
    makers.emplace("Texture", [](Engine& e, const std::string& name) -> std::shared_ptr<void> {
        e.log().warn("no texture maker is linked in; texture '" + name + "' is drawn as a stand-in");
        return standInTexture();
    });
}

}  // namespace

// Ends in one of three states: headless with no window and an empty startError_, failed with
// startError_ filled, or drawing with both window_ and gl_ set. Later code relies on gl_ implying
// window_ and uses the window without testing it.
RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    addFallbackMakers();
    const EngineConfig& cfg = engine.config();
    Application& app = engine.app();
    // Set before the headless return, so code that reads the screen size finds at least 1 x 1 in a
    // run without a window too.
    app.screenWidth = std::max(cfg.width, 1);
    app.screenHeight = std::max(cfg.height, 1);
    if (cfg.mode == EngineConfig::Mode::Headless) return;

    const bool offscreen = cfg.mode == EngineConfig::Mode::Offscreen;
    std::string error;
    window_ = Window::open(offscreen ? Window::Kind::Offscreen : Window::Kind::Desktop, app.screenWidth,
                           app.screenHeight, "hexhouse", error);
    if (window_) {
        auto gl = std::make_unique<GlRenderer>(engine.log());
        // gl_ is taken over only once init has succeeded, so a non-null gl_ means a usable
        // renderer.
        if (gl->init(error)) gl_ = std::move(gl);
    }
    if (!gl_) {
        gl_.reset();
        window_.reset();
        startError_ = error;
        engine.log().error("renderer: " + error);
        return;
    }
    if (!offscreen) {
        // The drawable size in pixels can differ from the size asked for, on a high-density
        // display for example, so the real one replaces it.
        int w = 0, h = 0;
        window_->drawableSize(w, h);
        app.screenWidth = w;
        app.screenHeight = h;
        app.refreshRate = window_->refreshRate();
    }
}

RenderSystem::~RenderSystem() {
    // Deleting GL objects acts on the current context, so this window's context has to be current
    // first.
    if (window_) window_->makeCurrent();
    gl_.reset();  // GL objects go before their context
    window_.reset();
}

// The latest settings to be enabled win. The older component stays enabled but is no longer read,
// and disabling it later changes nothing here because settingsDisabled compares addresses.
void RenderSystem::settingsEnabled(RenderSettings& s) {
    if (RenderSettings* old = settings_.get(); old && old != &s)
        engine_.log().warn("RenderSettings on '" + s.object().path() + "': the scene already has one on '" +
                           old->object().path() + "'; the newer one is used");
    settings_.reset(&s);
}

void RenderSystem::settingsDisabled(RenderSettings& s) {
    if (settings_.get() == &s) {
        // Keeps the last colour, so ambient() returns the same value after the component has gone.
        ambient_ = s.ambientLight;
        settings_.reset();
    }
}

void RenderSystem::sceneLoaded(int) {
    // Looks for settings only when none is registered, so a scene load does not override the one
    // in use.
    if (!settings_.get()) {
        if (auto* s = engine_.scenes().findObjectOfType<RenderSettings>()) settings_.reset(s);
    }
}

Color RenderSystem::ambient() const {
    if (const RenderSettings* s = settings_.get()) return s->ambientLight;
    return ambient_;
}

// Writes both places: ambient_ serves while there are no settings, and the component's own field
// is what ambient() reads while there are.
void RenderSystem::setAmbient(const Color& c) {
    ambient_ = c;
    if (RenderSettings* s = settings_.get()) s->ambientLight = c;
}

RenderSystem::Stats RenderSystem::stats() const {
    if (!gl_) return {};
    const auto& s = gl_->stats();
    // Filled by position, so this order has to follow the fields of Stats: lightsUsed lands in
    // lights and batches in drawCalls.
    return {s.drawn,      s.culled,         s.lightsUsed,  s.batches,        s.hidden,
            s.triangles,  s.depthDraws,     s.depthTriangles, s.shadowDraws, s.shadowTriangles};
}

ShadowQuality RenderSystem::shadowQuality() const { return gl_ ? gl_->shadowQuality() : ShadowQuality::Off; }

void RenderSystem::setShadowQuality(ShadowQuality q) {
    if (gl_) gl_->setShadowQuality(q);
}

void RenderSystem::render() {
    if (!gl_) return;
    window_->makeCurrent();
    Application& app = engine_.app();
    // An offscreen run keeps the configured size; a desktop window is asked again each frame, so
    // resizing takes effect on the next one.
    int w = engine_.config().width, h = engine_.config().height;
    if (window_->kind() == Window::Kind::Desktop) {
        window_->drawableSize(w, h);
        app.refreshRate = window_->refreshRate();
    }
    app.screenWidth = std::max(w, 1);
    app.screenHeight = std::max(h, 1);
    gl_->beginFrame(app.screenWidth, app.screenHeight);
    gatherAndDraw();
}

void RenderSystem::gatherAndDraw() {
    // One snapshot of the objects serves both the search for the camera and the gathering below.
    const std::vector<SceneObject*> objects = engine_.scenes().allObjects();
    Camera* cam = Camera::main(objects);
    const RenderSettings* rs = settings_.get();
    if (!cam) {
        gl_->clearOnly(rs ? rs->skyColor : Color(0, 0, 0, 1));
        return;
    }
    const FrameSetup setup = frameSetup(*cam, rs);
    std::vector<DrawItem> items;
    std::vector<LightItem> lights;
    for (SceneObject* o : objects) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) {
                DrawItem it;
                if (drawItem(*r, it)) items.push_back(std::move(it));
            } else if (auto* l = dynamic_cast<Light*>(c.get())) {
                if (l->intensity > 0) lights.push_back(lightItem(*l));
            }
        }
    }
    gl_->drawScene(setup, items, lights);
}

void RenderSystem::setBrightness(float b) {
    // NaN is caught first because std::clamp would let it through: its comparisons with NaN are
    // all false.
    brightness_ = std::isnan(b) ? 1.0f : std::clamp(b, kMinBrightness, kMaxBrightness);
}

FrameSetup RenderSystem::frameSetup(const Camera& cam, const RenderSettings* rs) {
    FrameSetup setup;
    setup.view = cam.viewMatrix();
    setup.projection = cam.projectionMatrix();
    setup.cameraPosition = cam.transform().position();
    setup.clearColor = rs ? rs->skyColor : cam.backgroundColor;
    setup.brightness = brightness_;
    // The background is brightened here, red, green and blue only; ambient and fog colours go into
    // the setup as they are.
    for (float* c : {&setup.clearColor.r, &setup.clearColor.g, &setup.clearColor.b}) *c = brightened(*c, brightness_);
    setup.ambient = ambient();
    setup.renderScale = std::clamp(engine_.app().renderScale, 0.25f, 1.0f);
    // The governor's scale multiplies the one the game asks for, with a floor of a quarter: 0.8
    // asked at a governor scale of 0.75 gives 0.6, while 0.4 at 0.5 would give 0.2 and is raised
    // to 0.25.
    if (paced() && engine_.app().dynamicResolution)
        setup.renderScale = std::max(0.25f, setup.renderScale * governor_.scale());
    if (rs && rs->fog) {
        // Anything but "linear" becomes mode 1, so "exponential", "exp2" and a misspelt name look
        // the same.
        setup.fogMode = rs->fogMode == "linear" ? 2 : 1;
        setup.fogDensity = std::max(rs->fogDensity, 0.0f);
        setup.fogStart = rs->fogStart;
        setup.fogEnd = rs->fogEnd;
        setup.fogColor = rs->fogColor;
    }
    return setup;
}

bool RenderSystem::drawItem(MeshRenderer& r, DrawItem& it) {
    const SceneObject& o = r.object();
    it.mesh = r.mesh.ptr;
    it.texture = r.mainTexture.ptr;
    if (!it.mesh) {
        if (r.mesh.name.empty()) return false;  // nothing assigned yet
        // The reported name is remembered on the renderer, so a missing asset logs once and not
        // every frame; assigning another missing name logs again.
        if (r.reportedMesh_ != r.mesh.name) {
            r.reportedMesh_ = r.mesh.name;
            engine_.log().warn("MeshRenderer on '" + o.path() + "': no mesh named '" + r.mesh.name +
                               "'; drawn as a stand-in");
        }
        it.mesh = standInMesh();
        it.texture = standInTexture();
    } else if (!it.texture && !r.mainTexture.name.empty()) {
        if (r.reportedTexture_ != r.mainTexture.name) {
            r.reportedTexture_ = r.mainTexture.name;
            engine_.log().warn("MeshRenderer on '" + o.path() + "': no texture named '" + r.mainTexture.name +
                               "'; drawn as a stand-in");
        }
        it.texture = standInTexture();
    }
    it.model = o.transform().localToWorld();
    it.color = r.color;
    it.emission = r.emission;
    // Scale goes in x and y, offset in z and w.
    it.texST = Vector4(r.textureScale, r.textureOffset);
    it.transparent = r.transparent;
    return true;
}

LightItem RenderSystem::lightItem(const Light& l) {
    const Transform& t = l.object().transform();
    LightItem li;
    const LightType k = l.kind();
    li.type = k == LightType::Directional ? 0 : (k == LightType::Point ? 1 : 2);
    li.position = t.position();
    li.direction = glm::normalize(t.forward());
    li.color = Vector3(l.color.r, l.color.g, l.color.b) * l.intensity;
    li.range = std::max(l.range, 1e-3f);
    // spotAngle is the full cone in degrees, so half of it is measured from the axis. With an
    // angle of 60 and a softness of 0.5 the outer edge lies at 30 degrees (cosine 0.866) and the
    // inner at 15 (0.966). Softness of at least 0.01 keeps the inner angle below the outer.
    const float half = std::clamp(l.spotAngle, 0.1f, 179.0f) * 0.5f;
    li.cosOuter = std::cos(half * kDegToRad);
    li.cosInner = std::cos(half * (1.0f - std::clamp(l.spotSoftness, 0.01f, 1.0f)) * kDegToRad);
    li.shadows = l.shadows && k == LightType::Spot;
    return li;
}

void RenderSystem::afterGUI() {
    if (!gl_) {
        // Cleared even when nothing is drawn, or the quads added each frame would pile up.
        overlay_.clear();
        return;
    }
    window_->makeCurrent();
    gl_->drawOverlay(overlay_);
    overlay_.clear();
    if (window_->kind() == Window::Kind::Desktop) {
        int w = 0, h = 0;
        window_->drawableSize(w, h);
        gl_->blitToDefault(w, h);
        window_->swap();
        pace();
    } else {
        glFlush();
    }
}

void RenderSystem::pace() {
    const Application& app = engine_.app();
    const int vsync = app.vSyncCount > 0 ? 1 : 0;
    // appliedVSync_ starts at -2, which neither 0 nor 1 matches, so the first frame sets the
    // interval; after that it is set only on a change.
    if (vsync != appliedVSync_) {
        window_->setSwapInterval(vsync);
        appliedVSync_ = vsync;
    }
    if (!paced()) {
        governor_.reset();
        // A zero frameStart_ marks that there is no earlier frame to measure, so time spent
        // unpaced is not counted as one slow frame when pacing resumes.
        frameStart_ = {};
        return;
    }
    // Without vertical sync the target frame rate is kept by sleeping out the rest of the frame.
    using clock = std::chrono::steady_clock;
    // paced() has already made sure that targetFrameRate is above zero.
    const double stepSeconds = 1.0 / app.targetFrameRate;
    const auto step = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(stepSeconds));
    const auto now = clock::now();
    if (!app.dynamicResolution) {
        governor_.reset();
    } else if (frameStart_ != clock::time_point{}) {
        // The time runs from the end of the last wait to now, so the sleep is not counted as work.
        const float before = governor_.scale();
        const float after = governor_.update(std::chrono::duration<double>(now - frameStart_).count(), stepSeconds);
        // Repeats the clamping of frameSetup so the logged percentage matches what is drawn: 0.8
        // asked at a new scale of 0.875 logs 70%.
        const float asked = std::clamp(app.renderScale, 0.25f, 1.0f);
        if (after != before)
            engine_.log().info("renderer: the scene is drawn at " +
                               std::to_string(int(std::lround(std::max(0.25f, asked * after) * 100))) +
                               "% of the window's size to keep " + std::to_string(app.targetFrameRate) +
                               " frames a second");
    }
    // A lag of up to one step is made up: with a 16 ms step and nextFrame_ 10 ms in the past, the
    // next deadline is 6 ms ahead. A longer lag is dropped and the schedule restarts from now.
    if (nextFrame_ < now - step) nextFrame_ = now;  // fell behind: do not race to catch up
    nextFrame_ += step;
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
    frameStart_ = clock::now();
}

// Shared by pace() and frameSetup(), so the governor's scale is applied only where frames are also
// timed. Offscreen runs are not paced and go as fast as they can.
bool RenderSystem::paced() const {
    const Application& app = engine_.app();
    return window_ && window_->kind() == Window::Kind::Desktop && app.vSyncCount <= 0 && app.targetFrameRate > 0;
}

void RenderSystem::finish() {
    if (!gl_) return;
    window_->makeCurrent();
    glFinish();
}

bool RenderSystem::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!gl_) return false;
    window_->makeCurrent();
    return gl_->readPixels(rgba, width, height);
}

bool RenderSystem::saveScreenshot(const std::string& pngPath) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Tested before readPixels, which also returns false without a renderer, so the log can give
    // the start error and not blame a missing frame.
    if (!gl_) {
        engine_.log().error("screenshot '" + pngPath + "': nothing is drawn in this run (" +
                            (startError_.empty() ? std::string("headless") : startError_) + ")");
        return false;
    }
    if (!readPixels(rgba, w, h)) {
        engine_.log().error("screenshot '" + pngPath + "': no frame has been drawn yet");
        return false;
    }
    std::string error;
    if (!writePng(pngPath, w, h, rgba, &error)) {
        engine_.log().error("screenshot: " + error);
        return false;
    }
    return true;
}

}  // namespace hex
