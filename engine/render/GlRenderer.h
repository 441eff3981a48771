#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/OcclusionBuffer.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/render/ShadowQuality.h"
#include "engine/render/Texture.h"

namespace hex {

class Log;

/// One mesh to draw with its material, as RenderSystem gathered it for this frame.
struct DrawItem {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture> texture;  // null = white
    Matrix4 model{1};
    Color color;
    Color emission{0, 0, 0, 1};
    Vector4 texST{1, 1, 0, 0};  // scale xy, offset zw
    bool transparent = false;
    // Filled by the renderer.
    Vector3 centre{0};
    Vector3 worldMin{0}, worldMax{0};  // bounds in the world, for the occlusion test
    unsigned textureId = 0;              // the GL texture: made in load order, so draws sort the same each run
    unsigned vao = 0;                    // the mesh's own GPU copy
    int indexCount = 0;
    float radius = 0;
    float viewDepth = 0;
    float viewDistance = 0;      // from the camera to the nearest of its bounding sphere
    int side = 0;                // +1 / -1: a closed mesh whose outside winds that way in world space; 0: open
    uint16_t lights[8] = {};     // the (up to 8) nearest lights in reach, in index order
    int lightCount = 0;
};

struct LightItem {
    int type = 1;  // 0 directional, 1 point, 2 spot
    Vector3 position{0};
    Vector3 direction{0, 0, 1};  // the way the light travels
    Vector3 color{1};            // colour times intensity
    float range = 10;
    float cosOuter = 0, cosInner = 1;
    bool shadows = false;  // a spot light that casts them (the first such one does)
};


struct FrameSetup {
    Matrix4 view{1}, projection{1};
    Vector3 cameraPosition{0};
    Color clearColor{0, 0, 0, 1};
    Color ambient{0, 0, 0, 1};
    int fogMode = 0;  // 0 off, 1 exponential squared, 2 linear
    float fogDensity = 0, fogStart = 0, fogEnd = 1;
    Color fogColor{0, 0, 0, 1};
    float renderScale = 1;  // the scene is drawn at this fraction of the frame's size and scaled up
    float brightness = 1;   // the display curve of Brightness.h, 1 = none
};

/// The OpenGL side of drawing: shaders, GPU copies of meshes and textures (keyed by address and
/// version), the frame's colour and depth target, the interface overlay. Needs a current GL context.
class GlRenderer {
public:
    explicit GlRenderer(Log& log) : log_(log) {}
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Compiles the shaders; false with `error` when the driver cannot.
    bool init(std::string& error);
    /// Draws into an own target of this size (kept between frames for screenshots).
    void beginFrame(int width, int height);
    void drawScene(const FrameSetup& setup, std::vector<DrawItem>& items, const std::vector<LightItem>& lights);
    void clearOnly(const Color& c);
    void drawOverlay(const OverlayDrawList& list);
    /// Copies the frame to the window's back buffer (when there is one to show it on).
    void blitToDefault(int width, int height);
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height);
    bool hasFrame() const { return framed_; }
    int width() const { return width_; }
    int height() const { return height_; }

    struct Stats {
        int drawn = 0, culled = 0, lightsUsed = 0, batches = 0;  // batches = draw calls of the lit pass
        int hidden = 0;  // in the frustum but behind the big occluders
        int triangles = 0;  // handed to the lit pass
        int depthDraws = 0, depthTriangles = 0;    // the depth pass before it
        int shadowDraws = 0, shadowTriangles = 0;  // the flashlight's shadow map
    };
    const Stats& stats() const { return stats_; }

    ShadowQuality shadowQuality() const { return shadowQuality_; }
    /// Overrides the choice made at start (benchmarks and tests compare them).
    void setShadowQuality(ShadowQuality q) { shadowQuality_ = q; }

private:
    struct GpuMesh {
        std::weak_ptr<Mesh> source;
        uint32_t version = 0;
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        bool valid = false;
        int side = 0;  // see DrawItem::side, in the mesh's own space
        Vector3 boundsMin{0}, boundsMax{0};
    };
    struct GpuTexture {
        std::weak_ptr<Texture> source;
        uint32_t version = 0;
        unsigned id = 0;
        bool valid = false;
    };
    GpuMesh& gpuMesh(const std::shared_ptr<Mesh>& mesh);
    unsigned gpuTexture(const std::shared_ptr<Texture>& tex);
    void upload(GpuMesh& g, const Mesh& m);
    void evictExpired();
    void releaseTarget();
    void releaseSceneTarget();
    /// Binds the target the scene is drawn into: the frame itself, or (true) a smaller one at `scale`.
    bool bindSceneTarget(float scale);
    /// Scales the smaller scene target up into the frame.
    void resolveSceneTarget();
    static void pickLights(DrawItem& it, const std::vector<LightItem>& lights);

    // The steps of drawScene, in order.
    /// Fills the item's bounds and GPU handles; false when it lies outside the view.
    bool prepareItem(DrawItem& it, const Vector4 (&planes)[6]);
    void cullToView(std::vector<DrawItem>& items);
    void hideOccluded();
    void sortForDrawing();
    void buildBatches();
    void appendToBatch(const DrawItem& it);
    void uploadBatches();
    void pickShadowLight();
    void drawShadowMap();
    void drawDepthPass();
    void drawLitPass();
    void drawTransparent();

    // Shared by the passes.
    struct BatchGroup {
        size_t first = 0, count = 0;             // range of indices in the frame's batch buffer
        uint32_t lowVertex = 0, highVertex = 0;  // the vertices they use (the driver then shades only those)
        DrawItem* big = nullptr;                 // or one mesh drawn on its own
        DrawItem* const* items = nullptr;
        size_t itemCount = 0;
        bool cull = false;
    };
    void setCull(const BatchGroup& g, bool mirrored);
    /// Every opaque group with only depth written, through `viewProj`; returns draws and triangles.
    std::pair<int, int> drawDepthOnly(const Matrix4& viewProj, bool mirrored);
    void useLitProgram(int spots, int points, int dirs, bool shadowed);
    void useLights(const DrawItem& it);
    void bindTexture(unsigned id);
    void drawOwnMesh(DrawItem& it);
    bool makeShadowTarget(int size);
    void releaseShadowTarget();

    Log& log_;
    unsigned overlayProgram_ = 0;
    unsigned depthProgram_ = 0;
    int depthModel_ = -1, depthViewProj_ = -1;
    unsigned overlayVao_ = 0, overlayVbo_ = 0;
    unsigned fbo_ = 0, colorRb_ = 0, depthRb_ = 0;
    unsigned sceneFbo_ = 0, sceneColorRb_ = 0, sceneDepthRb_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    unsigned whiteTexture_ = 0;
    int width_ = 0, height_ = 0;
    bool framed_ = false;
    int frames_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    struct LitUniforms {
        int model, viewProj, normalMat, texST, color, emission, ambient, camPos, fog, fogColor, lightPos, lightDir,
            lightColor, lightCone, tex, shadowMap, shadowMatrix, shadowTexel, brightness;
    } u_{};
    struct LitProgram {
        unsigned id = 0;
        LitUniforms u{};
        int frame = -1;  // frame whose camera and fog it was given
        bool failed = false;
    };
    LitProgram& litProgram(bool seeThrough, int spots, int points, int dirs, int shadowTaps = 0);
    std::unordered_map<int, LitProgram> lit_;  // by see-through, shadow look-ups and the count of each kind of light
    std::string litError_;
    int overlayScreen_ = -1, overlayTex_ = -1;
    Stats stats_;
    OcclusionBuffer occlusion_;
    std::vector<float> overlayVerts_;
    std::vector<const OverlayQuad*> visibleQuads_;
    unsigned batchVao_ = 0, batchVbo_ = 0, batchEbo_ = 0;
    size_t batchVboBytes_ = 0, batchEboBytes_ = 0;  // storage the two buffers have
    int maxTextureSize_ = 0;
    bool software_ = false;  // drawn by a rasteriser on the CPU (Mesa's llvmpipe here)
    std::vector<float> batchVerts_;
    std::vector<uint32_t> batchIndices_;

    ShadowQuality shadowQuality_ = ShadowQuality::Full;
    unsigned shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 0;

    // What the passes of the frame being drawn share.
    struct FrameState {
        const FrameSetup* setup = nullptr;
        const std::vector<LightItem>* lights = nullptr;
        Matrix4 viewProj{1};
        bool mirrored = false;     // the camera's matrix mirrors (a left-handed world's does)
        int shadowLight = -1;      // index of the spot light whose shadow map is drawn, or -1
        Matrix4 shadowMatrix{1};   // world to the shadow map's texture coordinates and depth
        bool seeThrough = false;   // drawing the see-through objects
        const LitProgram* program = nullptr;
        unsigned boundTexture = ~0u;
    } frame_;
    std::vector<DrawItem*> opaque_, transparent_;
    std::vector<BatchGroup> groups_;
};

}  // namespace hex
