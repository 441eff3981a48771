// The local interstitial on screen: closing by the X and the back key only once the X is up, clicks
// on the picture, the sound paused while it shows, the game and the interface deaf to input under it,
// and what it looks like (a frame drawn offscreen and written to the build folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/ads/AdOverlaySystem.h"
#include "engine/ads/InterstitialOverlay.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using namespace hex;
using hextest::AdsFixture;

namespace {

/// What the game would have heard: touches that began, back-key presses, and presses on the element.
class AdsInputProbe : public Behaviour {
public:
    void update() override {
        const Input& in = engine().input();
        for (const Touch& t : in.touches())
            if (t.phase == TouchPhase::Began) ++touchesBegan;
        if (in.getKeyDown("Escape")) ++backKeys;
        if (in.getKey("W")) ++framesWalking;
    }
    void onPointerDown(const PointerEvent&) override { ++pressed; }
    int touchesBegan = 0, backKeys = 0, pressed = 0, framesWalking = 0;
};
HEX_REGISTER(AdsInputProbe, Behaviour)

/// The layer in fill mode with an interstitial on screen (from `shownAt`), over a full-screen
/// interface element that listens for presses, with the sound system and a listener.
class AdsOnScreen : public ::testing::Test, public AdsFixture {
protected:
    void SetUp() override {
        engine.addSystem(std::make_unique<AudioSystem>(engine));
        engine.addSystem(std::make_unique<UiSystem>(engine));
        start();
        Scene& scene = engine.scenes().current();
        scene.createObject("Ears").addComponent<AudioListener>();
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        auto& panel = scene.createObject("Panel", &canvas);
        auto* rt = panel.addComponent<RectTransform>();
        rt->anchorMin = Vector2(0, 0);
        rt->anchorMax = Vector2(1, 1);
        panel.addComponent<Image>();
        probe = panel.addComponent<AdsInputProbe>();
        recordAll();
        ads().initialise(kGoodKey);
        ads().loadInterstitial();
        ASSERT_TRUE(runUntil([&] { return ads().interstitialReady(); }));
        ads().showInterstitial();
        frame();
        ASSERT_TRUE(ads().showing());
        heard.clear();
    }
    InterstitialOverlay::Layout layout() {
        return InterstitialOverlay::layout(engine.app().screenWidth, engine.app().screenHeight);
    }
    void tap(Vector2 at) {
        engine.input().touchDown(7, at);
        frame();
        engine.input().touchUp(7, at);
        frame();
    }
    void backKey() {
        engine.input().keyDown("Escape");
        frame();
        engine.input().keyUp("Escape");
        frame();
    }
    AudioSystem& audio() { return *engine.system<AudioSystem>(); }
    AdsInputProbe* probe = nullptr;
};

TEST_F(AdsOnScreen, ClosesByTheXOrTheBackKeyOnlyOnceTheXIsUp) {
    struct Case {
        const char* what;
        float after;  // seconds the interstitial has been up
        bool byBack;
        bool closes;
    };
    const Case cases[] = {
        {"X at once", 0.1f, false, false},
        {"back key at once", 0.1f, true, false},
        {"X just before it shows", InterstitialOverlay::kCloseDelay - 0.2f, false, false},
        {"back key just before", InterstitialOverlay::kCloseDelay - 0.2f, true, false},
        {"X once shown", InterstitialOverlay::kCloseDelay + 0.1f, false, true},
        {"back key once shown", InterstitialOverlay::kCloseDelay + 0.1f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!ads().showing()) {
            ads().loadInterstitial();
            ASSERT_TRUE(runUntil([&] { return ads().interstitialReady(); }));
            ads().showInterstitial();
            frame();
        }
        const auto& overlay = local().overlay();
        ASSERT_TRUE(ads().showing());
        heard.clear();
        run(c.after - overlay.age());
        EXPECT_EQ(overlay.closeButtonShown(), c.after >= InterstitialOverlay::kCloseDelay);
        if (c.byBack) backKey();
        else tap(layout().closeButton.center());
        EXPECT_EQ(ads().showing(), !c.closes);
        EXPECT_EQ(names(), c.closes ? std::vector<std::string>{"closed"} : std::vector<std::string>{});
        if (!c.closes) {
            // Still there, and closes after all once the X is up.
            run(InterstitialOverlay::kCloseDelay);
            backKey();
            EXPECT_FALSE(ads().showing());
        }
    }
}

TEST_F(AdsOnScreen, TheXTakesAFingerBesideItButNotFarAway) {
    run(InterstitialOverlay::kCloseDelay);
    const Rect x = layout().closeButton;
    tap(Vector2(x.x + x.width / 2, x.y - x.height * 0.8f));  // well below it, on the picture
    EXPECT_TRUE(ads().showing());
    EXPECT_EQ(names(), std::vector<std::string>{"clicked"});
    tap(Vector2(x.x - x.width * 0.2f, x.y + x.height * 0.5f));  // just left of it
    EXPECT_FALSE(ads().showing());
    EXPECT_EQ(names(), (std::vector<std::string>{"clicked", "closed"}));
}

TEST_F(AdsOnScreen, SoundIsPausedWhileItShowsAndBackAfter) {
    EXPECT_TRUE(audio().paused());
    run(InterstitialOverlay::kCloseDelay);
    EXPECT_TRUE(audio().paused());
    backKey();
    EXPECT_FALSE(audio().paused());

    // A pause the game had set before the show is the game's: it stays after the close.
    audio().setPaused(true);
    ads().loadInterstitial();
    ASSERT_TRUE(runUntil([&] { return ads().interstitialReady(); }));
    ads().showInterstitial();
    run(InterstitialOverlay::kCloseDelay + 0.1f);
    backKey();
    EXPECT_FALSE(ads().showing());
    EXPECT_TRUE(audio().paused());
}

TEST_F(AdsOnScreen, NothingUnderneathHearsTouchesOrKeys) {
    engine.input().keyDown("W");  // held down while the ad is up: no walking under it
    frame();
    const int walkingBefore = probe->framesWalking;
    tap(Vector2(640, 360));
    tap(layout().closeButton.center());  // too early: nobody hears it either
    run(InterstitialOverlay::kCloseDelay);
    EXPECT_EQ(probe->framesWalking, walkingBefore);
    engine.input().keyUp("W");
    backKey();  // closes the ad, and is not the game's back key as well
    EXPECT_FALSE(ads().showing());
    EXPECT_EQ(probe->touchesBegan, 0);
    EXPECT_EQ(probe->pressed, 0);
    EXPECT_EQ(probe->backKeys, 0);
    // Once it is gone, everything reaches the game again.
    tap(Vector2(640, 360));
    backKey();
    frame();
    EXPECT_EQ(probe->touchesBegan, 1);
    EXPECT_EQ(probe->pressed, 1);
    EXPECT_EQ(probe->backKeys, 1);
    engine.input().keyDown("W");
    frame();
    EXPECT_GT(probe->framesWalking, walkingBefore);
}

struct Pixel {
    int r, g, b;
};

/// The interstitial drawn offscreen over a lit interface, as the player sees it.
class AdsDrawn : public ::testing::Test {
protected:
    static EngineConfig config() {
        EngineConfig c;
        c.mode = EngineConfig::Mode::Offscreen;
        c.width = 1280;
        c.height = 720;
        return c;
    }
    AdsDrawn() : f("fill", config()) {}
    void SetUp() override {
        f.engine.addSystem(std::make_unique<RenderSystem>(f.engine));
        f.engine.addSystem(std::make_unique<UiSystem>(f.engine));
        f.engine.addSystem(std::make_unique<AdOverlaySystem>(f.engine));
        f.start();
        if (!f.engine.system<RenderSystem>()->drawing())
            GTEST_SKIP() << "no offscreen GL here: " << f.engine.system<RenderSystem>()->startError();
        Scene& scene = f.engine.scenes().current();
        auto& cam = scene.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        // A bright red interface panel over the whole screen: none of it may show through.
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>()->sortOrder = 100;
        auto& panel = scene.createObject("Panel", &canvas);
        auto* rt = panel.addComponent<RectTransform>();
        rt->anchorMin = Vector2(0, 0);
        rt->anchorMax = Vector2(1, 1);
        panel.addComponent<Image>()->color = Color(1, 0, 0, 1);
    }
    /// Writes the frame to the build folder and reads it back, rows bottom-up.
    void capture(const std::string& name) {
        auto* r = f.engine.system<RenderSystem>();
        const std::string path = std::filesystem::current_path().string() + "/" + name;
        ASSERT_TRUE(r->saveScreenshot(path));
        std::cout << "screenshot: " << path << "\n";
        ASSERT_TRUE(r->readPixels(rgba, w, h));
    }
    Pixel at(Vector2 p) const {
        const size_t i = (size_t(int(p.y)) * size_t(w) + size_t(int(p.x))) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    AdsFixture f;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
};

TEST_F(AdsDrawn, AFullScreenAdvertisementWithItsMarkAndTheXAfterAWhile) {
    f.ads().initialise(AdsFixture::kGoodKey);
    f.ads().loadInterstitial();
    for (int i = 0; i < 5 && !f.ads().interstitialReady(); ++i) f.engine.frame(0.25f);
    ASSERT_TRUE(f.ads().interstitialReady());
    capture("ads_before.png");
    EXPECT_GT(at(Vector2(640, 360)).r, 200) << "the red panel is there before the show";

    f.ads().showInterstitial();
    f.frame();
    capture("ads_interstitial_countdown.png");
    const auto l = InterstitialOverlay::layout(1280, 720);
    int red = 0;
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8) {
            const Pixel p = at(Vector2(x, y));
            if (p.r > 200 && p.g < 40 && p.b < 40) ++red;
        }
    EXPECT_EQ(red, 0) << "the interface shows through the advertisement";
    // The "Ad" mark: amber at its edge, in the top left corner.
    const Pixel mark = at(l.mark.min() + Vector2(2, 2));
    EXPECT_GT(mark.r, 200);
    EXPECT_GT(mark.g, 150);
    EXPECT_LT(mark.b, 120);
    // The moon is bright, the night sky dark and blue.
    const Pixel sky = at(Vector2(l.picture.x + 0.5f * l.picture.width, l.picture.y + 0.95f * l.picture.height));
    EXPECT_LT(sky.r, 90);
    EXPECT_GT(sky.b, sky.r);
    const Pixel moon = at(Vector2(l.picture.x + 0.74f * l.picture.width, l.picture.y + 0.70f * l.picture.height));
    EXPECT_GT(moon.r + moon.g + moon.b, 650);

    // The X: its centre is dark during the countdown's ring... and white on the cross's middle after.
    const Vector2 xc = l.closeButton.center();
    // Drawing is slow here; the wait needs no fine steps.
    for (float t = 0; t < InterstitialOverlay::kCloseDelay; t += 0.25f) f.engine.frame(0.25f);
    capture("ads_interstitial.png");
    const Pixel cross = at(xc);
    EXPECT_GT(cross.r + cross.g + cross.b, 600);

    f.engine.input().keyDown("Escape");
    f.frame();
    f.frame();
    capture("ads_after.png");
    EXPECT_FALSE(f.ads().showing());
    EXPECT_GT(at(Vector2(640, 360)).r, 200) << "the game's screen is back";
}

}  // namespace
