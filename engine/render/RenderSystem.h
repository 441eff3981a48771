#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/render/ResolutionGovernor.h"
#include "engine/render/ShadowQuality.h"

namespace hex {

class Camera;
class Engine;
class Window;
class GlRenderer;
class Light;
class MeshRenderer;
class RenderSettings;
struct DrawItem;
struct FrameSetup;
struct LightItem;

/// Draws the scene from Camera::main and then the interface overlay. Window mode: an SDL window with a
/// GL 3.3 core context; Offscreen: SDL's offscreen driver, drawn into a framebuffer; Headless: nothing
/// at all. When the window or GL cannot be had, startError() says why and the system draws nothing.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    const char* name() const override { return "RenderSystem"; }
    int order() const override { return 1000; }  // draws after the other systems' render hooks
    void render() override;
    void afterGUI() override;
    void sceneLoaded(int buildIndex) override;

    /// True when frames are drawn (a window or offscreen context came up).
    bool drawing() const { return static_cast<bool>(gl_); }
    /// One line saying why there is no window or GL; "" when all is well or in headless runs.
    const std::string& startError() const { return startError_; }
    Window* window() const { return window_.get(); }

    /// The interface's screen quads for this frame; drawn over the 3D frame and cleared in afterGUI.
    OverlayDrawList& overlay() { return overlay_; }

    /// The scene's ambient light colour (its RenderSettings when it has one).
    Color ambient() const;
    void setAmbient(const Color& c);
    RenderSettings* settings() const { return settings_.get(); }

    /// The player's display brightness (Brightness.h), kept across scene loads; a value that is no
    /// number reads as 1 and the rest is kept within kMinBrightness..kMaxBrightness.
    float brightness() const { return brightness_; }
    void setBrightness(float b);

    /// Writes the last drawn frame as a PNG; false with a log line when there is none or it cannot be
    /// written.
    bool saveScreenshot(const std::string& pngPath);
    /// The last drawn frame, RGBA8 rows bottom-up.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    /// Waits until the GPU has finished the frames so far (benchmarks).
    void finish();

    struct Stats {
        int drawn = 0, culled = 0, lights = 0, drawCalls = 0;  // drawCalls: of the lit pass
        int hidden = 0;  // in view but behind walls, left out
        int triangles = 0;  // handed to the lit pass
        int depthDraws = 0, depthTriangles = 0;    // the depth pass before it
        int shadowDraws = 0, shadowTriangles = 0;  // the flashlight's shadow map
        int allDraws() const { return drawCalls + depthDraws + shadowDraws; }
        int allTriangles() const { return triangles + depthTriangles + shadowTriangles; }
    };
    Stats stats() const;

    /// How the flashlight's shadows are drawn: chosen at start (Off in headless runs).
    ShadowQuality shadowQuality() const;
    void setShadowQuality(ShadowQuality q);

    // RenderSettings tell the system when they come and go.
    void settingsEnabled(RenderSettings& s);
    void settingsDisabled(RenderSettings& s);

private:
    void gatherAndDraw();
    FrameSetup frameSetup(const Camera& cam, const RenderSettings* rs);
    /// The item for a renderer's mesh, with the stand-in (and one log line) for a missing asset; false
    /// when it has nothing assigned yet.
    bool drawItem(MeshRenderer& r, DrawItem& it);
    static LightItem lightItem(const Light& l);
    void pace();
    /// A window kept to the target frame rate by waiting, not by vertical sync.
    bool paced() const;

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> gl_;
    std::string startError_;
    OverlayDrawList overlay_;
    Ref<RenderSettings> settings_;
    Color ambient_{0.05f, 0.05f, 0.07f, 1};
    float brightness_ = 1;
    int appliedVSync_ = -2;
    std::chrono::steady_clock::time_point nextFrame_{};
    std::chrono::steady_clock::time_point frameStart_{};  // when the last wait for a frame's turn ended
    ResolutionGovernor governor_;
};

}  // namespace hex
