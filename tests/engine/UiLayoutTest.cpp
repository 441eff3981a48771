// Canvas scaling, rectangle layout through the parent chain, and screen-to-local conversion.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

using namespace hex;

namespace {

// Builds a canvas and rectangles in code and checks their pixel positions, the canvas scale and
// the conversion between screen points and local points. The fixture loads an empty Menu scene and
// gives it a Canvas, then element() adds rectangles under any parent. Tests set the screen size
// through the engine's app and read the rectangles back, so layout has to follow the current size.
// The last two tests leave the canvas out and expect a single logged problem, however often the
// layout is asked for or a frame is run.
class UiLayout : public ::testing::Test {
protected:
    void SetUp() override {
        engine.addSystem(std::make_unique<UiSystem>(engine));
        // The loader accepts any scene and adds nothing, so these tests need no files. The load on
        // the next line has to come before createObject, which needs a current scene.
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Menu");
        canvasObj = &scene().createObject("Canvas");
        canvasObj->addComponent<RectTransform>();
        canvas = canvasObj->addComponent<Canvas>();
    }
    Scene& scene() { return engine.scenes().current(); }
    void screen(int w, int h) {
        engine.app().screenWidth = w;
        engine.app().screenHeight = h;
    }
    // The size is added to the span between the anchors. With both anchors equal the span is zero
    // and it is the full size; with stretched anchors a negative size leaves margins.
    RectTransform& element(SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                           Vector2 pos) {
        auto& o = scene().createObject("E", &parent);
        auto* rt = o.addComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->anchoredPosition = pos;
        return *rt;
    }
    static void expectRect(const Rect& r, const Rect& want) {
        EXPECT_NEAR(r.x, want.x, 1e-3);
        EXPECT_NEAR(r.y, want.y, 1e-3);
        EXPECT_NEAR(r.width, want.width, 1e-3);
        EXPECT_NEAR(r.height, want.height, 1e-3);
    }
    Engine engine;
    // The scene owns both objects, so these pointers hold only until another scene is loaded.
    SceneObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;
};

// The logarithms of width / 1280 and height / 720 are blended by match, then turned back into a
// factor. For 2560x720 at 0.5 that is 2^(0.5 * 1 + 0.5 * 0), about 1.414, where a plain average
// would give 1.5. For 640x1440 it is 2^(-0.5 + 0.5) = 1, where the average would give 1.25.
TEST_F(UiLayout, CanvasScaleBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {1280, 720, 0.5f, 1.0f},
        {2560, 1440, 0.5f, 2.0f},
        {2560, 720, 0.5f, 1.41421356f},  // twice as wide: half a doubling
        {2560, 720, 0.0f, 2.0f},         // follows the width only
        {2560, 720, 1.0f, 1.0f},         // follows the height only
        {640, 1440, 0.5f, 1.0f},         // half as wide, twice as tall cancel out
    };
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(c.w, c.h), c.scale, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    }
    canvas->scaleWithScreenSize = false;
    EXPECT_EQ(canvas->scaleFactor(2560, 1440), 1.0f);
}

TEST_F(UiLayout, RectsFollowAnchorsPivotAndScreenSize) {
    // Pinned to the bottom-left corner, stretched with margins, and pinned to the top-right.
    auto& corner = element(*canvasObj, {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20});
    // At 1280x720 the anchors span the whole canvas, so the size is 1280 - 20 by 720 - 40, or
    // 1260x680. The centred pivot splits the difference into margins of 10 and 20 on each side.
    auto& stretch = element(*canvasObj, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0});
    // With the pivot at its own top-right corner, the left edge is 1280 - 5 - 100 = 1175 and the
    // bottom edge is 720 - 5 - 50 = 665.
    auto& topRight = element(*canvasObj, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-5, -5});
    struct Case {
        int w, h;
        Rect corner, stretch, topRight;
    } cases[] = {
        {1280, 720, {10, 20, 200, 100}, {10, 20, 1260, 680}, {1175, 665, 100, 50}},
        {2560, 1440, {20, 40, 400, 200}, {20, 40, 2520, 1360}, {2350, 1330, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Only the screen size changes between cases, so a rectangle remembered from the first
        // size would fail the second.
        screen(c.w, c.h);
        expectRect(corner.screenRect(), c.corner);
        expectRect(stretch.screenRect(), c.stretch);
        expectRect(topRight.screenRect(), c.topRight);
    }
}

TEST_F(UiLayout, ChildIsLaidOutInsideItsParent) {
    screen(2560, 1440);  // scale 2
    auto& panel = element(*canvasObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {100, 0});
    auto& child = element(panel.object(), {1, 0}, {1, 0}, {1, 0}, {50, 30}, {-10, 10});
    // Panel: centre (1280 + 200, 720), 800x400 pixels -> x from 1080, y from 520.
    expectRect(panel.screenRect(), {1080, 520, 800, 400});
    // Child: bottom-right corner of the panel (1880, 520), moved (-20, 20), 100x60 pixels.
    expectRect(child.screenRect(), {1760, 540, 100, 60});
    // Its own rectangle stays in UI units, relative to the pivot.
    expectRect(child.rect(), {-50, 0, 50, 30});
}

TEST_F(UiLayout, ScreenPointToLocalPointIsRelativeToThePivotInUiUnits) {
    auto& mid = element(*canvasObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
    auto& low = element(*canvasObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0, 0});
    // The canvas centre is the pivot point for both elements. At 1280x720, (690 - 640, 335 - 360)
    // gives (50, -25). At 2560x1440 the offset (100, -50) is divided by the scale of 2 and gives
    // the same.
    struct Case {
        int w, h;
        RectTransform* rt;
        Vector2 screenPoint, local;
    } cases[] = {
        {1280, 720, &mid, {690, 335}, {50, -25}},
        {1280, 720, &mid, {640, 360}, {0, 0}},
        {2560, 1440, &mid, {1380, 670}, {50, -25}},  // same UI point on a screen twice the size
        {1280, 720, &low, {690, 335}, {50, -25}},    // pivot at the corner, which sits at the centre
        {1280, 720, &mid, {0, 0}, {-640, -360}},     // outside the rectangle still converts
    };
    for (const Case& c : cases) {
        screen(c.w, c.h);
        // Starting from (99, 99) exposes a call that returns true without writing its result,
        // which zeros would hide in the case that expects (0, 0).
        Vector2 local{99, 99};
        ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(*c.rt, c.screenPoint, nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3) << c.w;
        EXPECT_NEAR(local.y, c.local.y, 1e-3) << c.w;
        // And back.
        const Vector2 back = RectTransformUtility::localPointToScreenPoint(*c.rt, local);
        EXPECT_NEAR(back.x, c.screenPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.screenPoint.y, 1e-3);
    }
}

TEST_F(UiLayout, WithoutACanvasConversionFailsAndLayoutFallsBackOnTheScreenWithOneWarning) {
    auto& loose = scene().createObject("Loose");
    auto* rt = loose.addComponent<RectTransform>();
    rt->sizeDelta = {100, 100};
    const int before = engine.log().problems();
    Vector2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(*rt, {640, 360}, nullptr, local));
    // A failed conversion must leave the caller's value as it was.
    EXPECT_EQ(local, Vector2(7, 7));
    // With no canvas the rectangle is laid out against the screen at scale 1. A 100-pixel square
    // centred on 1280x720 starts at 640 - 50 = 590 and 360 - 50 = 310.
    expectRect(rt->screenRect(), {590, 310, 100, 100});
    // Asked a second time, only to show that the warning is not repeated.
    rt->screenRect();
    EXPECT_EQ(engine.log().problems(), before + 1);
}

TEST_F(UiLayout, AnImageWithoutACanvasIsReportedOnceAndNotDrawn) {
    auto& loose = scene().createObject("Overlay");
    loose.addComponent<RectTransform>();
    loose.addComponent<Image>();
    const int before = engine.log().problems();
    // Several frames are run because a report made on every frame would look right after just one.
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(engine.log().problems(), before + 1);
    EXPECT_TRUE(engine.system<UiSystem>()->drawList().quads.empty());
}

}  // namespace
