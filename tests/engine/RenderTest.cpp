// The renderer, checked on offscreen frames for content (never pixel-exact), and the camera's
// screen math, which must hold without GL.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ScriptGlobals.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "PngReading.h"

using namespace hex;

namespace {

// Channels run from 0 to 1 because at() divides each byte by 255, and alpha is dropped. The luma
// weights add up to 1, so a grey pixel's luma equals its channel value, which the brightness test
// relies on.
struct Pixel {
    float r, g, b;
    float luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// Pixel coordinates written out in the tests, such as the 150 to 170 by 80 to 100 patch around the
// centre, assume this 320 by 180 size. Changing it means moving them too.
EngineConfig offscreenConfig() {
    EngineConfig c;
    c.mode = EngineConfig::Mode::Offscreen;
    c.width = 320;
    c.height = 180;
    return c;
}

/// An offscreen engine with only the renderer, and a camera at the origin looking down +z.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : engine(offscreenConfig()) {}

    // The order matters: a scene must be loaded before objects can be created in it, and the
    // loader that just returns true leaves it empty. The render system has to be added before it
    // can be asked whether it draws.
    void SetUp() override {
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Scen");
        engine.addSystem(std::make_unique<RenderSystem>(engine));
        render = engine.system<RenderSystem>();
        // The skip returns from SetUp and the test framework then leaves out the test body, so the
        // camera and settings pointers, still null here, are not used.
        if (!render->drawing()) GTEST_SKIP() << "no offscreen GL here: " << render->startError();
        auto& camObj = scene().createObject("Main Camera");
        camObj.setTag("MainCamera");
        camera = camObj.addComponent<Camera>();
        camera->fieldOfView = 60;
        settings = scene().createObject("Render Settings").addComponent<RenderSettings>();
        // Black ambient means a test starts with no light of its own accord; whatever brightness
        // it measures comes from the lights or ambient colour it sets itself.
        settings->ambientLight = Color(0, 0, 0, 1);
    }

    Scene& scene() { return engine.scenes().current(); }

    // The size goes into the mesh and the transform keeps its own scale, so a test may change the
    // scale separately. The default colour acts as white, letting vertex colour or texture through
    // unchanged. The returned pointer is borrowed from the scene's object.
    MeshRenderer* box(const std::string& name, Vector3 pos, Vector3 size, Color color = Color()) {
        auto& o = scene().createObject(name);
        o.transform().setPosition(pos);
        auto* r = o.addComponent<MeshRenderer>();
        r->mesh.ptr = makeBoxMesh(size);
        r->mesh.name = "box";
        r->color = color;
        return r;
    }

    /// A closed 8 x 3 x 10 m room around the camera, grey walls.
    void darkRoom() {
        const Color wall(0.6f, 0.6f, 0.6f, 1);
        // The slabs are 0.2 m thick and placed by their centres: the floor's top is at -1.6 + 0.1
        // = -1.5 and the ceiling's underside at 1.5. The back wall's near face is at z = 8.9, and
        // the wall at z = -1 closes the room behind the camera.
        box("Floor", {0, -1.6f, 4}, {8, 0.2f, 10}, wall);
        box("Ceiling", {0, 1.6f, 4}, {8, 0.2f, 10}, wall);
        box("Back", {0, 0, 9}, {8, 3, 0.2f}, wall);
        box("Behind", {0, 0, -1}, {8, 3, 0.2f}, wall);
        box("Left", {-4, 0, 4}, {0.2f, 3, 10}, wall);
        box("Right", {4, 0, 4}, {0.2f, 3, 10}, wall);
    }

    // The light sits on the camera's own object, so it shares the camera's position and direction
    // and its cone stays centred in the picture. Red is stronger than blue so that a test can tell
    // its colour from plain white.
    Light* flashlight(float intensity = 3) {
        auto* l = camera->object().addComponent<Light>();
        l->type = "spot";
        l->color = Color(1, 0.9f, 0.75f, 1);
        l->intensity = intensity;
        l->range = 20;
        l->spotAngle = 40;
        return l;
    }

    // Each call replaces pixels, width and height, so a value to be compared across frames must be
    // copied before the next call. The assertion ends only this helper when it fails, not the test
    // that called it.
    void frame() {
        engine.frame(1.0f / 60);
        ASSERT_TRUE(render->readPixels(pixels, width, height));
    }

    // Pixels are four bytes each in rows without gaps: at width 320, pixel (20, 20) starts at byte
    // (20 * 320 + 20) * 4 = 25680. A frame must have been read first, and x and y must lie inside
    // it.
    Pixel at(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
    Pixel centre() const { return at(width / 2, height / 2); }
    /// Somewhere near the centre is the stand-in's magenta, and nowhere its green channel.
    bool standInAtCentre() const {
        // The two results are not symmetric: one bright magenta pixel among the 400 is enough,
        // since a checker also has squares of another colour, while a single pixel with green in
        // it fails at once. Tests therefore make the rejected mesh green.
        bool magenta = false;
        for (int y = height / 2 - 10; y < height / 2 + 10; ++y)
            for (int x = width / 2 - 10; x < width / 2 + 10; ++x) {
                const Pixel p = at(x, y);
                if (p.g > 0.05f) return false;
                if (p.r > 0.9f && p.b > 0.9f) magenta = true;
            }
        return magenta;
    }
    // The upper bounds are exclusive, so (150, 80, 170, 100) averages 20 * 20 = 400 pixels. The
    // rectangle must not be empty, as its area is the divisor. The sum is a double because a whole
    // frame adds 57600 values.
    float meanLuma(int x0, int y0, int x1, int y1) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += at(x, y).luma();
        return float(sum / double((x1 - x0) * (y1 - y0)));
    }

    // The engine is declared before the rest, so it is built first and destroyed last. The three
    // pointers below it are borrowed from it: it owns the render system, and its scene holds the
    // camera and settings components.
    Engine engine;
    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    RenderSettings* settings = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(RenderFixture, FlashlightLightsItsSpotInADarkRoom) {
    darkRoom();
    flashlight();
    settings->ambientLight = Color(0.03f, 0.03f, 0.04f, 1);
    frame();
    ASSERT_EQ(width, 320);
    ASSERT_EQ(height, 180);
    const float spot = meanLuma(150, 80, 170, 100);
    // With a 60 degree vertical field at 16:9, the frame's corners lie about 50 degrees off the
    // view axis, well outside the flashlight's cone. These 16 by 16 patches therefore show what
    // ambient light alone leaves.
    const float corners[4] = {meanLuma(0, 0, 16, 16), meanLuma(304, 0, 320, 16), meanLuma(0, 164, 16, 180),
                              meanLuma(304, 164, 320, 180)};
    for (float c : corners) {
        EXPECT_GT(spot, c + 0.2f) << "the spot reads clearly against the dark corners";
        EXPECT_LT(c, 0.12f) << "the room outside the cone stays dark";
    }
    EXPECT_GT(centre().r, centre().b) << "a warm light";

    // Turned off, the same room is nearly black everywhere.
    camera->object().getComponent<Light>()->setEnabled(false);
    // The same patch that was bright is measured again, so a light that was still drawn after
    // being disabled would show up here.
    frame();
    EXPECT_LT(meanLuma(150, 80, 170, 100), 0.1f);
}

TEST_F(RenderFixture, SpotConeHasASoftEdge) {
    box("Back", {0, 0, 5}, {20, 20, 0.2f}, Color(0.8f, 0.8f, 0.8f, 1));
    flashlight()->spotSoftness = 0.5f;
    frame();
    // Walking out from the centre along a row, brightness falls through several distinct steps
    // rather than one cut from lit to dark.
    std::vector<float> row;
    // Every fourth pixel from the centre to the right edge gives 40 samples, from x = 160 to x =
    // 316.
    for (int x = width / 2; x < width; x += 4) row.push_back(at(x, height / 2).luma());
    // Counts samples that differ by more than 0.05 from both the centre and the edge value. A
    // straight jump between the two would leave none there; three samples mean that the falloff
    // spans at least eight pixels.
    int between = 0;
    for (float v : row)
        if (v > row.back() + 0.05f && v < row.front() - 0.05f) ++between;
    EXPECT_GE(between, 3) << "a soft falloff from " << row.front() << " to " << row.back();
}

TEST_F(RenderFixture, ShadowingSpotLightLeavesTheWallBehindAPostDark) {
    // The light stands 1.5 m right of the camera; a post between it and the wall throws its shadow
    // onto the wall at the centre of the camera's view, where the camera itself sees the wall.
    box("Back", {0, 0, 5}, {20, 20, 0.2f}, Color(0.8f, 0.8f, 0.8f, 1));
    // From the lamp at x = 1.5, the line through the post's middle meets the wall's face at z =
    // 4.9 where x = 1.5 - 0.75 * 4.9 / 2.5 = 0.03. The shadow is about 0.77 m wide, roughly pixels
    // 148 to 172. Seen from the camera, the post itself begins near pixel 195, so it does not
    // cover the measured patch.
    box("Post", {0.75f, 0, 2.5f}, {0.3f, 3, 0.3f}, Color(0.8f, 0.8f, 0.8f, 1));
    auto& lamp = scene().createObject("Lamp");
    lamp.transform().setPosition({1.5f, 0, 0});
    auto* l = lamp.addComponent<Light>();
    l->type = "spot";
    l->intensity = 3;
    l->range = 20;
    l->spotAngle = 70;
    l->shadows = true;
    struct Case {
        ShadowQuality quality;
        bool shadows;
        bool dark;
    };
    // A shadow needs both the global quality and the light's own flag: the third case switches off
    // the first, the fourth the second, and either must be enough to remove it.
    for (const Case c : {Case{ShadowQuality::Full, true, true}, Case{ShadowQuality::Cheap, true, true},
                         Case{ShadowQuality::Off, true, false}, Case{ShadowQuality::Full, false, false}}) {
        render->setShadowQuality(c.quality);
        l->shadows = c.shadows;
        frame();
        // The shadow is judged relative to a lit patch of the same wall in the same frame, so the
        // limits hold even if the light's overall strength changes.
        const float shadow = meanLuma(155, 85, 165, 95);
        const float beside = meanLuma(105, 85, 115, 95);  // 0.6 m left of the shadow, in the light
        // Failure messages carry quality and flag as one number: the quality value times ten, plus
        // 1 when the light's shadows are on.
        SCOPED_TRACE(int(c.quality) * 10 + int(c.shadows));
        EXPECT_GT(beside, 0.3f);
        if (c.dark)
            EXPECT_LT(shadow, beside * 0.3f) << "the post's shadow";
        else
            EXPECT_GT(shadow, beside * 0.8f) << "no shadow drawn";
        EXPECT_EQ(render->stats().shadowDraws > 0, c.dark) << "a shadow map is drawn only when used";
    }
}

TEST_F(RenderFixture, LitFacesDoNotShadowThemselves) {
    // A floor and a wall under a shadowing light at a grazing angle: no stripes of self-shadow.
    box("Floor", {0, -1, 5}, {10, 0.2f, 12}, Color(0.8f, 0.8f, 0.8f, 1));
    box("Back", {0, 0, 8}, {10, 6, 0.2f}, Color(0.8f, 0.8f, 0.8f, 1));
    // The light stands exactly where the camera does, so any surface point the camera sees is also
    // in plain sight of the light. Whatever the shadow map darkens in the picture is therefore a
    // surface shadowing itself.
    Light* l = flashlight();
    l->shadows = true;
    l->spotAngle = 80;
    for (const ShadowQuality q : {ShadowQuality::Full, ShadowQuality::Cheap}) {
        render->setShadowQuality(q);
        frame();
        // Copied because the next frame() overwrites pixels. The second frame, without shadows, is
        // the reference.
        std::vector<uint8_t> lit = pixels;
        render->setShadowQuality(ShadowQuality::Off);
        frame();
        int darker = 0;
        // Steps one pixel at a time and compares the red byte only, which is enough for grey
        // surfaces under one light. Differences up to 8 of 255 are let through, and pixels that
        // got brighter do not count.
        for (size_t i = 0; i < pixels.size(); i += 4)
            if (int(pixels[i]) - int(lit[i]) > 8) ++darker;
        // The limit is half a percent of the frame: 57600 / 200 = 288 pixels.
        EXPECT_LT(darker, 320 * 180 / 200) << "pixels the shadow map darkened with nothing in the way, quality "
                                          << int(q);
    }
}

TEST_F(RenderFixture, AmbientColourChangesTheImageAndMirrorsTheSettings) {
    darkRoom();
    frame();
    const float dark = meanLuma(0, 0, width, height);
    // The colour is set through the renderer here and through the settings component further down.
    // Checking both directions, each followed by a frame, shows that neither side nor the drawing
    // holds on to a stale copy.
    render->setAmbient(Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(settings->ambientLight, Color(0.5f, 0.5f, 0.5f, 1)) << "written through to the scene's settings";
    frame();
    const float lit = meanLuma(0, 0, width, height);
    EXPECT_LT(dark, 0.02f);
    EXPECT_GT(lit, dark + 0.15f);

    settings->ambientLight = Color(0.5f, 0, 0, 1);
    EXPECT_EQ(render->ambient(), Color(0.5f, 0, 0, 1)) << "read back from the scene's settings";
    frame();
    EXPECT_GT(centre().r, 0.1f);
    // Grey walls reflect red and green alike, so green left over here would mean that the grey
    // ambient was still in use.
    EXPECT_LT(centre().g, 0.02f);
}

TEST_F(RenderFixture, NearSideOfEveryMeshShowsWhateverItsWindingOrMirroring) {
    // Far faces of closed meshes are skipped: the near face must survive mirrored transforms, and an
    // open plane must show from behind. A green box inside the shell shows only if the near face
    // was dropped.
    settings->ambientLight = Color(1, 1, 1, 1);
    // It shares the shell's centre. Its front is at z = 2.85, behind the shell's near face at 2.5
    // but before the far one at 3.5, so a view ray that misses the near face hits green first.
    box("Inside", {0, 0, 3}, {0.3f, 0.3f, 0.3f}, Color(0, 1, 0, 1));
    MeshRenderer* shell = box("Shell", {0, 0, 3}, {1, 1, 1}, Color(1, 0, 0, 1));
    // Mirroring one axis reverses the order in which a triangle's corners run on screen, and
    // mirroring two restores it, so both outcomes are covered. The plane cases turn it a quarter
    // about x in opposite directions to show each of its sides.
    const struct {
        const char* what;
        Vector3 scale, euler;
        bool plane;
    } cases[] = {
        {"plain box", {1, 1, 1}, {0, 0, 0}, false},
        {"mirrored in x", {-1, 1, 1}, {0, 0, 0}, false},
        {"mirrored twice", {-1, -1, 1}, {0, 0, 0}, false},
        {"turned round", {1, 1, 1}, {0, 180, 0}, false},
        {"plane seen from its front", {1, 1, 1}, {-90, 0, 0}, true},
        {"plane seen from behind", {1, 1, 1}, {90, 0, 0}, true},
    };
    for (const auto& c : cases) {
        // Mesh, position, scale and rotation are all set anew for each case, so nothing carries
        // over from the case before.
        shell->mesh.ptr = c.plane ? makePlaneMesh(Vector2(2)) : makeBoxMesh(Vector3(1));
        // The plane goes to z = 2.5, where the box's near face would be. At z = 3 it would cut
        // through the green box, whose front at 2.85 would then cover it.
        shell->object().transform().setPosition({0, 0, c.plane ? 2.5f : 3.0f});
        shell->object().transform().setLocalScale(c.scale);
        shell->object().transform().setEulerAngles(c.euler);
        frame();
        EXPECT_GT(centre().r, 0.5f) << c.what;
        EXPECT_LT(centre().g, 0.1f) << c.what << ": the box inside shows through";
    }
}

TEST_F(RenderFixture, EachObjectIsLitByTheLightsNearItEvenBeyondEightInView) {
    // Ten boxes in a row sharing one material, each with a small lamp of its own in front: every box
    // shows its lamp, though no draw takes more than eight lights.
    std::vector<MeshRenderer*> boxes;
    // A box's front is at z = 5.7, 0.4 m from its lamp. With a range of 1.2 m, a lamp reaches its
    // direct neighbours at most, as the next box along is at least 1.7 m away sideways. No box
    // front needs more than three of the ten lamps, and ambient is black, so a box given the wrong
    // ones stays dark.
    for (int i = 0; i < 10; ++i) {
        const float x = -4.5f + float(i);
        boxes.push_back(box("Box" + std::to_string(i), {x, 0, 6}, {0.6f, 0.6f, 0.6f}, Color(0.8f, 0.8f, 0.8f, 1)));
        auto& lamp = scene().createObject("Lamp" + std::to_string(i));
        lamp.transform().setPosition({x, 0, 5.3f});
        auto* l = lamp.addComponent<Light>();
        l->type = "point";
        l->range = 1.2f;
        l->intensity = 2;
    }
    frame();
    for (MeshRenderer* b : boxes) {
        // Aims at the middle of the box's front face, half its 0.6 m depth before its centre. The
        // first box, at x = -4.5, lands near pixel (36, 90). All boxes are at eye height, so they
        // fall on the middle row.
        Vector3 p = camera->worldToScreenPoint(b->object().transform().position() - Vector3(0, 0, 0.3f));
        EXPECT_GT(at(int(p.x), int(p.y)).luma(), 0.3f) << b->object().name() << " lies in the dark";
    }
}

TEST_F(RenderFixture, BrightnessLiftsTheDarkTonesOfTheSceneButNotTheInterfaceAndOneChangesNothing) {
    darkRoom();
    render->setAmbient(Color(0.15f, 0.15f, 0.15f, 1));
    OverlayQuad q;
    q.min = Vector2(0, 0);
    q.max = Vector2(40, 40);
    q.color = Color(0.2f, 0.2f, 0.2f, 1);
    render->overlay().quads.push_back(q);
    frame();
    // Both values are copied from the first frame, because the later frames replace the pixels
    // they came from.
    const Pixel wall = centre(), overlay = at(20, 20);
    render->setBrightness(1.5f);
    // The overlay list is emptied by each frame, so the quad has to be added again to be compared.
    render->overlay().quads.push_back(q);
    frame();
    // The expected curve is a power of 1 / brightness: at 1.5, a tone of 0.09 rises to about 0.20,
    // while black and white stay put. Applying it to luma works because wall and ambient are grey;
    // with unequal channels the two would differ.
    EXPECT_NEAR(centre().luma(), std::pow(wall.luma(), 1 / 1.5f), 0.02f);
    EXPECT_NEAR(at(20, 20).luma(), overlay.luma(), 0.01f) << "the interface keeps its own tones";
    render->setBrightness(1);
    frame();
    EXPECT_NEAR(centre().luma(), wall.luma(), 0.002f);
}

TEST_F(RenderFixture, ScriptGlobalReadsAndWritesTheAmbientColour) {
    const ScriptGlobals::Entry* g = ScriptGlobals::find("render.ambient");
    // The setter is checked along with the entry because it is called below, and stopping here
    // avoids calling an empty one.
    ASSERT_TRUE(g && g->set);
    settings->ambientLight = Color(0.1f, 0.2f, 0.3f, 1);
    EXPECT_NEAR(g->get(engine)[1].get<float>(), 0.2f, 1e-6f);
    // Three numbers are enough, and alpha ends up as 1. A bare number, tried below, is refused
    // with a FieldError instead of being spread over the channels.
    g->set(engine, nlohmann::json::array({0.5, 0.4, 0.3}));
    EXPECT_EQ(settings->ambientLight, Color(0.5f, 0.4f, 0.3f, 1));
    EXPECT_THROW(g->set(engine, 1), FieldError);
}

TEST_F(RenderFixture, TransparentQuadBlendsOverWhatIsBehindIt) {
    settings->ambientLight = Color(1, 1, 1, 1);
    // The transparent one comes first in the scene: drawing order must not follow scene order.
    MeshRenderer* glass = box("Glass", {0, 0, 3}, {1, 1, 0.05f}, Color(0, 0, 1, 0.5f));
    glass->transparent = true;
    box("Wall", {0, 0, 5}, {10, 10, 0.2f}, Color(1, 0, 0, 1));
    frame();
    // Half of blue over red gives about (0.5, 0, 0.5), so a limit of 0.3 on both channels shows
    // that neither surface replaced the other.
    const Pixel c = centre();
    EXPECT_GT(c.r, 0.3f) << "the red wall shows through";
    EXPECT_GT(c.b, 0.3f) << "the blue glass tints it";
    EXPECT_LT(c.g, 0.05f);
    // The glass covers roughly pixels 134 to 186 across, and the wall nearly the full width, so x
    // = 10 meets the wall alone.
    const Pixel side = at(10, height / 2);
    EXPECT_GT(side.r, 0.9f) << "beside the glass only the wall";
    EXPECT_LT(side.b, 0.05f);

    glass->transparent = false;
    glass->color = Color(0, 0, 1, 1);
    frame();
    EXPECT_LT(centre().r, 0.05f) << "an opaque quad hides the wall";
}

TEST_F(RenderFixture, MaterialInputsReachThePixels) {
    settings->ambientLight = Color(1, 1, 1, 1);
    MeshRenderer* wall = box("Wall", {0, 0, 5}, {10, 10, 0.2f});
    struct Case {
        const char* what;
        Color color, vertexColor, emission;
        std::shared_ptr<Texture> texture;
        Pixel expect;
    };
    // Both checker colours are the same blue, so the result does not depend on which square lies
    // at the centre.
    auto blue = makeCheckerTexture(4, 1, Color(0, 0, 1, 1), Color(0, 0, 1, 1));
    const Case cases[] = {
        {"material colour", Color(0, 1, 0, 1), Color(), Color(0, 0, 0, 1), nullptr, {0, 1, 0}},
        {"vertex colour", Color(), Color(1, 0, 0, 1), Color(0, 0, 0, 1), nullptr, {1, 0, 0}},
        {"texture", Color(), Color(), Color(0, 0, 0, 1), blue, {0, 0, 1}},
        {"colour times vertex colour", Color(1, 1, 0, 1), Color(1, 0, 1, 1), Color(0, 0, 0, 1), nullptr, {1, 0, 0}},
    };
    // The inputs multiply. In the last case (1, 1, 0) times (1, 0, 1) leaves (1, 0, 0); using just
    // one of them would give yellow or magenta.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wall->color = c.color;
        wall->emission = c.emission;
        // Vertex colour is stored in the mesh, so each case needs a new one, while the other
        // inputs are set on the renderer.
        wall->mesh.ptr = makeBoxMesh({10, 10, 0.2f}, c.vertexColor);
        wall->mainTexture.ptr = c.texture;
        frame();
        const Pixel p = centre();
        EXPECT_NEAR(p.r, c.expect.r, 0.05f);
        EXPECT_NEAR(p.g, c.expect.g, 0.05f);
        EXPECT_NEAR(p.b, c.expect.b, 0.05f);
    }

    // Emission shows with no light at all.
    settings->ambientLight = Color(0, 0, 0, 1);
    wall->mainTexture.ptr = nullptr;
    wall->mesh.ptr = makeBoxMesh({10, 10, 0.2f});
    wall->emission = Color(0, 0.8f, 0, 1);
    frame();
    EXPECT_NEAR(centre().g, 0.8f, 0.05f);
}

TEST_F(RenderFixture, TextureOffsetAndScaleMoveThePattern) {
    settings->ambientLight = Color(1, 1, 1, 1);
    MeshRenderer* wall = box("Wall", {0, 0, 2}, {1, 1, 0.05f});
    // Black left half, white right half, as the face is seen from the camera.
    auto halves = std::make_shared<Texture>();
    // Two texels of four bytes each, black and then white. Without smoothing each fills a solid
    // half of the face instead of fading into the other.
    halves->width = 2;
    halves->height = 1;
    halves->pixels = {0, 0, 0, 255, 255, 255, 255, 255};
    halves->smooth = false;
    wall->mainTexture.ptr = halves;
    // The face covers about pixels 120 to 200, so these samples, at x = 140 and 180, sit near a
    // quarter and three quarters of the way across the texture.
    auto left = [&] { return at(width / 2 - 20, height / 2).luma(); };
    auto right = [&] { return at(width / 2 + 20, height / 2).luma(); };
    frame();
    EXPECT_LT(left(), 0.1f) << "not mirrored";
    EXPECT_GT(right(), 0.9f);

    // The samples move from 0.25 and 0.75 to 0.75 and 1.25; the latter wraps round to 0.25, so
    // this also needs the texture to repeat.
    wall->textureOffset = Vector2(0.5f, 0);  // half a repeat: the halves swap
    frame();
    EXPECT_GT(left(), 0.9f);
    EXPECT_LT(right(), 0.1f);

    wall->textureOffset = Vector2(0, 0);
    // The samples now fall at 0.125 and 0.375, both inside the black half. The offset was put back
    // to zero first, as it would shift them out of it.
    wall->textureScale = Vector2(0.5f, 1);  // only the black half, stretched over the face
    frame();
    EXPECT_LT(left(), 0.1f);
    EXPECT_LT(right(), 0.1f);
}

TEST_F(RenderFixture, FogFadesDistantWallsToTheFogColour) {
    settings->ambientLight = Color(1, 1, 1, 1);
    settings->fogColor = Color(0, 0, 1, 1);
    box("Near", {-2, 0, 2}, {2, 4, 0.2f}, Color(1, 0, 0, 1));
    box("Far", {0, 0, 40}, {200, 200, 0.2f}, Color(1, 0, 0, 1));
    frame();
    // The fog colour is already set, so this frame shows that it has no effect until the fog flag
    // is on.
    EXPECT_GT(at(width - 10, height / 2).r, 0.9f) << "no fog yet";

    settings->fog = true;
    settings->fogMode = "exponential";
    settings->fogDensity = 0.08f;
    frame();
    const Pixel far = at(width - 10, height / 2), near = at(20, height / 2);
    EXPECT_GT(far.b, 0.85f) << "forty metres into the fog";
    EXPECT_GT(near.r, 0.9f) << "two metres away barely fogged";

    // The far wall's face is 39.9 m away, so the linear ramp gives (39.9 - 1) / 9, about 4.3,
    // which has to be held at 1 for the plain fog colour to come out.
    settings->fogMode = "linear";
    settings->fogStart = 1;
    settings->fogEnd = 10;
    frame();
    EXPECT_GT(at(width - 10, height / 2).b, 0.99f) << "past the end the fog is solid";
}

TEST_F(RenderFixture, LongWallsOutsideTheViewAreLeftOutThoughTheirSpheresReachIntoIt) {
    settings->ambientLight = Color(1, 1, 1, 1);
    // Garden walls 100 m long: one just behind the camera, one above it, one alongside into the view.
    box("Behind", {0, 0, -2}, {100, 2, 0.2f});
    box("Above", {0, 30, 0}, {100, 0.2f, 10});
    box("Alongside", {3, 0, 50}, {0.2f, 2, 100}, Color(0, 1, 0, 1));
    frame();
    // A 100 m wall has a bounding sphere of about 50 m radius, so the one at z = -2 reaches nearly
    // 48 m in front of the camera by that measure. The counts are exact: adding another renderer
    // to this scene changes them.
    EXPECT_EQ(render->stats().drawn, 1);
    EXPECT_EQ(render->stats().culled, 2);
    EXPECT_GT(at(width - 5, height / 2).g, 0.9f) << "the wall alongside is still drawn";
}

TEST_F(RenderFixture, OverlayQuadsDrawOnTopInOrderAndAreClearedAfterTheFrame) {
    settings->ambientLight = Color(1, 1, 1, 1);
    box("Wall", {0, 0, 2}, {10, 10, 0.2f}, Color(1, 0, 0, 1));
    // This refers to the renderer's own list, not a copy, so what is added here is drawn by the
    // next frame and then gone.
    auto& list = render->overlay();
    list.quads.push_back({{0, 0}, {100, 100}, Color(0, 1, 0, 1)});
    list.quads.push_back({{50, 50}, {150, 150}, Color(0, 0, 1, 1)});
    auto white = makeCheckerTexture(2, 1, Color(1, 1, 1, 1), Color(1, 1, 1, 1));
    OverlayQuad textured{{200, 0}, {260, 60}, Color(1, 1, 0, 0.5f)};
    textured.texture = white;
    list.quads.push_back(textured);
    frame();
    EXPECT_TRUE(render->overlay().quads.empty());
    // (75, 75) lies in both of the first two quads, (230, 30) in the middle of the textured one,
    // and (300, 160) outside all three.
    const Pixel green = at(20, 20), blueOnTop = at(75, 75), red = at(width - 20, height - 20), half = at(230, 30);
    EXPECT_GT(green.g, 0.95f);
    EXPECT_GT(blueOnTop.b, 0.95f) << "the later quad covers the earlier one";
    EXPECT_LT(blueOnTop.g, 0.05f);
    EXPECT_GT(red.r, 0.95f) << "the 3D frame where there is no quad";
    EXPECT_NEAR(half.r, 1.0f, 0.05f);
    // Yellow at half alpha over red gives green 0.5 * 1 + 0.5 * 0 = 0.5, while red stays at 1
    // because both layers have it in full. The white texture leaves the quad's colour as it is.
    EXPECT_NEAR(half.g, 0.5f, 0.05f) << "half-transparent yellow over red";

    frame();
    EXPECT_GT(at(20, 20).r, 0.95f) << "the quads were only for that frame";
}

TEST_F(RenderFixture, AtAReducedRenderScaleTheSceneFillsTheFrameAndTheInterfaceStaysSharp) {
    engine.app().renderScale = 0.5f;
    darkRoom();
    flashlight();
    settings->ambientLight = Color(0.03f, 0.03f, 0.04f, 1);
    // An odd edge: drawn at half size it could only fall on an even pixel.
    render->overlay().quads.push_back({{0, 0}, {101, 40}, Color(0, 1, 0, 1)});
    frame();
    ASSERT_EQ(width, 320);
    ASSERT_EQ(height, 180);
    // The patches and limits are those of the full-size flashlight test, so a scene drawn at 160
    // by 90 and not stretched over the whole frame would put the spot in the wrong place.
    EXPECT_GT(meanLuma(150, 80, 170, 100), meanLuma(0, 164, 16, 180) + 0.2f) << "the spot, where it was";
    EXPECT_LT(meanLuma(304, 164, 320, 180), 0.12f) << "the corner of the frame is the room's, still dark";
    EXPECT_GT(at(100, 20).g, 0.95f);
    EXPECT_LT(at(101, 20).g, 0.5f) << "the interface at full size";

    engine.app().renderScale = 1;
    frame();
    EXPECT_GT(meanLuma(150, 80, 170, 100), 0.2f) << "back to full size";
}

TEST_F(RenderFixture, MissingOrBrokenMeshesShowAStandInWithOneLogLine) {
    settings->ambientLight = Color(1, 1, 1, 1);
    MeshRenderer* r = box("Missing", {0, 0, 3}, {1, 1, 1});
    r->mesh.ptr = nullptr;
    r->mesh.name = "no such mesh";
    // The log's count is compared with its value just before, so problems logged earlier do not
    // matter.
    const int before = engine.log().problems();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(engine.log().problems(), before + 1) << "reported once, not every frame";
    EXPECT_TRUE(standInAtCentre()) << "a magenta checker";

    struct Broken {
        const char* what;
        void (*spoil)(Mesh&);
    };
    // Each entry breaks a different rule a mesh must keep: indices within the vertices, whole
    // triangles, arrays of equal length, at least one vertex, and finite positions. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const Broken broken[] = {
        {"index past the vertices", [](Mesh& m) { m.indices[4] = 999; }},
        {"index count not a multiple of 3", [](Mesh& m) { m.indices.pop_back(); }},
        {"short normals", [](Mesh& m) { m.normals.pop_back(); }},
        {"no vertices", [](Mesh& m) { m.positions.clear(); }},
        {"not a number", [](Mesh& m) { m.positions[0].x = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const Broken& b : broken) {
        SCOPED_TRACE(b.what);
        // A new mesh each time gives each fault its own report, which the count below expects: one
        // more problem after two frames.
        auto mesh = makeBoxMesh({1, 1, 1}, Color(0, 1, 0, 1));
        b.spoil(*mesh);
        r->mesh.ptr = mesh;
        const int n = engine.log().problems();
        frame();
        frame();
        EXPECT_EQ(engine.log().problems(), n + 1);
        EXPECT_TRUE(standInAtCentre()) << "not the green of the broken mesh";
    }

    // A texture whose pixels do not match its size is replaced too.
    r->mesh.ptr = makeBoxMesh({1, 1, 1});
    auto bad = std::make_shared<Texture>();
    bad->name = "short";
    bad->width = bad->height = 4;
    bad->pixels.resize(10);
    r->mainTexture.ptr = bad;
    const int n = engine.log().problems();
    frame();
    frame();
    EXPECT_EQ(engine.log().problems(), n + 1);
    EXPECT_TRUE(standInAtCentre());
}

TEST_F(RenderFixture, EditedMeshShowsOnceItsVersionChanges) {
    settings->ambientLight = Color(1, 1, 1, 1);
    // Small meshes are batched each frame, big ones drawn from a kept GPU copy: both must follow edits.
    const struct {
        const char* what;
        size_t extraVertices;
    } sizes[] = {{"small mesh", 0}, {"big mesh", 3000}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.what);
        MeshRenderer* r = box(c.what, {0, 0, 3}, {10, 10, 0.2f});
        auto mesh = makeBoxMesh({10, 10, 0.2f}, Color(1, 0, 0, 1));
        for (size_t i = 0; i < c.extraVertices; ++i) {  // unused, only to make it big
            mesh->positions.push_back(Vector3(0));
            mesh->normals.push_back(Vector3(0, 1, 0));
            mesh->uvs.push_back(Vector2(0));
            mesh->colors.push_back(Color());
        }
        r->mesh.ptr = mesh;
        frame();
        EXPECT_GT(centre().r, 0.9f);
        for (Color& col : mesh->colors) col = Color(0, 1, 0, 1);
        // The colours were changed in place and the renderer still points at the same mesh, so the
        // version number is what tells it to take them up.
        ++mesh->version;
        frame();
        EXPECT_GT(centre().g, 0.9f);
        EXPECT_LT(centre().r, 0.05f);

        // Broken after the check without a new version: still no crash and no stray reads.
        mesh->indices[0] = 1u << 30;
        // The picture is not checked after this; the frame only has to finish.
        mesh->normals.resize(3);
        frame();
        // Both sizes are drawn at the same place, so the first wall has to go before the second is
        // measured. The frame after it also runs the renderer once the object has been destroyed,
        // while the local pointer still holds the mesh.
        scene().destroy(r->object());
        frame();
    }
}

TEST_F(RenderFixture, ScreenshotIsAPngOfTheFrame) {
    settings->ambientLight = Color(1, 1, 1, 1);
    box("Wall", {0, 0, 2}, {10, 10, 0.2f}, Color(1, 0, 0, 1));
    frame();
    const std::string path = ::testing::TempDir() + "render_shot.png";
    ASSERT_TRUE(render->saveScreenshot(path));
    const std::vector<uint8_t> bytes = hextest::readFile(path);
    // The limit is a tenth of the raw pixels, 23040 of 230400 bytes, which a picture this plain
    // stays under only when compressed.
    EXPECT_LT(bytes.size(), size_t(320 * 180 * 4) / 10) << "compressed";
    int w = 0, h = 0;
    const std::vector<uint8_t> rgba = hextest::decodePng(bytes, w, h);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 180);
    ASSERT_EQ(rgba.size(), size_t(320 * 180 * 4));
    // The start of pixel (160, 90) in the decoded image, whose size was asserted above so that
    // this offset is inside it.
    const uint8_t* centre = &rgba[(size_t(90) * 320 + 160) * 4];
    EXPECT_GT(centre[0], 200) << "the red wall";
    EXPECT_LT(centre[1], 30);
    std::remove(path.c_str());

    EXPECT_FALSE(render->saveScreenshot("/no/such/folder/shot.png"));
}

TEST_F(RenderFixture, NoCameraClearsToTheSkyColour) {
    camera->setEnabled(false);
    settings->skyColor = Color(0, 0.5f, 0, 1);
    // The red wall would fill the view if a disabled camera were still used, so its absence shows
    // that the scene was not drawn.
    box("Wall", {0, 0, 2}, {10, 10, 0.2f}, Color(1, 0, 0, 1));
    frame();
    EXPECT_NEAR(centre().g, 0.5f, 0.02f);
    EXPECT_LT(centre().r, 0.02f);
}

// --- Without GL -----------------------------------------------------------------------------------

class CameraMath : public ::testing::Test {
protected:
    // No render system is added and there is no window to give a size, so the screen is set by
    // hand. The camera's screen methods depend on it: the centre is (640, 360) and the aspect
    // ratio 16:9.
    void SetUp() override {
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Scen");
        engine.app().screenWidth = 1280;
        engine.app().screenHeight = 720;
        auto& o = engine.scenes().current().createObject("Cam");
        cam = o.addComponent<Camera>();
    }
    Engine engine;  // headless
    Camera* cam = nullptr;
};

TEST_F(CameraMath, CentreRayRunsAlongForwardForAnyPose) {
    // The poses include an upward pitch given as 320 degrees, a combined turn, and a roll of 30
    // degrees, which must leave the centre ray alone because it turns the picture about it.
    const struct {
        Vector3 position, euler;
    } poses[] = {{{0, 0, 0}, {0, 0, 0}}, {{1, 2, 3}, {320, 0, 0}}, {{-5, 1.6f, 7}, {10, 135, 0}}, {{0, 0, 0}, {0, 270, 30}}};
    for (const auto& p : poses) {
        cam->transform().setPosition(p.position);
        cam->transform().setEulerAngles(p.euler);
        const Ray r = cam->screenPointToRay({640, 360});
        const Vector3 fwd = cam->transform().forward();
        // For unit vectors, a dot product above 0.99999 means less than about 0.26 degrees between
        // them.
        EXPECT_GT(glm::dot(r.direction, fwd), 0.99999f) << toString(p.euler);
        EXPECT_NEAR(glm::length(r.direction), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(r.origin - (p.position + fwd * cam->nearClipPlane)), 0.0f, 1e-4f)
            << "starts on the near plane";
    }
}

TEST_F(CameraMath, EdgesOfTheScreenMatchTheFieldOfView) {
    cam->fieldOfView = 60;
    const Ray top = cam->screenPointToRay({640, 720});
    EXPECT_NEAR(vectorAngle(top.direction, {0, 0, 1}), 30.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0) << "y up: the top row looks up";
    const Ray right = cam->screenPointToRay({1280, 360});
    EXPECT_GT(right.direction.x, 0) << "x right";
    // The field of view is vertical, so the horizontal half angle comes from its tangent times the
    // aspect ratio: atan(0.577 * 1.778), about 45.7 degrees, not 30 * 1.778 = 53.3.
    const float horizontalHalf = std::atan(std::tan(30 * kDegToRad) * 1280.0f / 720.0f) * kRadToDeg;
    EXPECT_NEAR(vectorAngle(right.direction, {0, 0, 1}), horizontalHalf, 1e-3f);
}

TEST_F(CameraMath, ScreenAndWorldPointsRoundTrip) {
    cam->transform().setPosition({2, 1, -3});
    cam->transform().setEulerAngles({15, 40, 0});
    // The third number is depth in front of the camera. The points include two opposite corners of
    // the screen and depths from 0.3 to 12.
    const Vector3 screenPoints[] = {{640, 360, 0.3f}, {0, 0, 5}, {1280, 720, 12}, {100, 600, 2.5f}};
    for (const Vector3& s : screenPoints) {
        const Vector3 w = cam->screenToWorldPoint(s);
        const Vector3 back = cam->worldToScreenPoint(w);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, s.z, 1e-4f);
        // And the point lies on the ray through that pixel.
        const Ray r = cam->screenPointToRay(Vector2(s));
        // The ray's direction has length 1, so the length of this cross product is the distance
        // from the point to the ray's line.
        const Vector3 off = w - r.origin;
        EXPECT_NEAR(glm::length(glm::cross(off, r.direction)), 0.0f, 1e-3f);
    }
    EXPECT_LT(cam->worldToScreenPoint(cam->transform().position() - cam->transform().forward()).z, 0)
        << "behind the camera";
    // A point directly beside the camera has depth zero, where a plain perspective division would
    // give infinity or no number at all. The result must still be finite.
    const Vector3 inPlane = cam->worldToScreenPoint(cam->transform().position() + cam->transform().right());
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST_F(CameraMath, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
    Scene& s = engine.scenes().current();
    // The camera from SetUp was created earlier and has no tag, so it is the fallback whenever the
    // tagged one does not count.
    auto* second = s.createObject("Second").addComponent<Camera>();
    EXPECT_EQ(Camera::main(engine), cam) << "no tag: the first";
    second->object().setTag("MainCamera");
    EXPECT_EQ(Camera::main(engine), second);
    second->setEnabled(false);
    EXPECT_EQ(Camera::main(engine), cam) << "a disabled tagged camera does not count";
    // Deactivating the object rules its camera out just as disabling the component does. With both
    // cameras out, the answer is null, which callers have to handle.
    cam->object().setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
}

TEST(RenderHeadless, DrawsNothingButKeepsAmbientAndOverlay) {
    Engine engine;
    engine.scenes().setLoader([](Scene&) { return true; });
    engine.scenes().loadNow("Scen");
    engine.addSystem(std::make_unique<RenderSystem>(engine));
    auto* r = engine.system<RenderSystem>();
    EXPECT_FALSE(r->drawing());
    // An empty error tells an engine that was not asked to draw apart from one that tried to start
    // GL and failed.
    EXPECT_TRUE(r->startError().empty());
    r->setAmbient(Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(r->ambient(), Color(0.2f, 0.3f, 0.4f, 1)) << "kept without a RenderSettings";
    auto* settings = engine.scenes().current().createObject("RS").addComponent<RenderSettings>();
    settings->ambientLight = Color(0.1f, 0, 0, 1);
    EXPECT_EQ(r->ambient(), Color(0.1f, 0, 0, 1)) << "the scene's settings take over";
    r->overlay().quads.push_back({{0, 0}, {10, 10}});
    engine.frame(1.0f / 60);
    // The list is emptied even though nothing is drawn, so code that adds quads each frame does
    // not make it grow without end.
    EXPECT_TRUE(r->overlay().quads.empty());
    const int before = engine.log().problems();
    EXPECT_FALSE(r->saveScreenshot(::testing::TempDir() + "never.png"));
    EXPECT_EQ(engine.log().problems(), before + 1);
}

TEST(RenderLight, UnknownTypeIsAPointLightLoggedOnce) {
    Engine engine;
    engine.scenes().setLoader([](Scene&) { return true; });
    engine.scenes().loadNow("Scen");
    auto* l = engine.scenes().current().createObject("L").addComponent<Light>();
    const std::pair<const char*, LightType> table[] = {
        {"spot", LightType::Spot}, {"point", LightType::Point}, {"directional", LightType::Directional}};
    for (auto [name, kind] : table) {
        l->type = name;
        EXPECT_EQ(l->kind(), kind) << name;
    }
    const int before = engine.log().problems();
    // Names are matched by exact case, so this differs from the "spot" accepted above. Asking for
    // the kind twice must add one problem in total, since it may be asked again and again for the
    // same light.
    l->type = "Spot";
    EXPECT_EQ(l->kind(), LightType::Point);
    EXPECT_EQ(l->kind(), LightType::Point);
    EXPECT_EQ(engine.log().problems(), before + 1);
}

}  // namespace
