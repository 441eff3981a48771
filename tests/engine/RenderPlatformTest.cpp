// Window events into Input, and the PNG encoder of screenshots.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlEvents.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"

using namespace hex;

namespace {

std::vector<bool>* pauses = nullptr;

class PauseWatcher : public Behaviour {
public:
    void onApplicationPause(bool paused) override {
        if (pauses) pauses->push_back(paused);
    }
    static void reflect(TypeBuilder<PauseWatcher>&) {}
};
HEX_REGISTER(PauseWatcher, Behaviour)

/// Made-up SDL events through the pump on a headless engine of 1280 x 720 pixels.
class EventPumpFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Scen");
        engine.addSystem(std::make_unique<SdlEventPump>(engine));
        pump = engine.system<SdlEventPump>();
        engine.app().screenWidth = 1280;
        engine.app().screenHeight = 720;
        pauses = &seen;
    }
    void TearDown() override { pauses = nullptr; }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        pump->handle(e);
    }
    void mouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        pump->handle(e);
    }
    void mouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        pump->handle(e);
    }
    void key(bool down, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        pump->handle(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        pump->handle(e);
    }
    void frame() { engine.frame(1.0f / 60); }
    Input& in() { return engine.input(); }

    Engine engine;
    SdlEventPump* pump = nullptr;
    std::vector<bool> seen;
};

TEST_F(EventPumpFixture, FingersBecomeTouchesInPixelsFromTheBottomLeft) {
    finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);  // SDL: a quarter from the top
    finger(SDL_FINGERDOWN, 91, 0.5f, 0.5f);
    frame();
    ASSERT_EQ(in().touchCount(), 2);
    const Touch& a = in().touch(0);
    EXPECT_EQ(a.fingerId, 0) << "small ids, as a phone gives them";
    EXPECT_EQ(a.phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(a.position.x, 320);
    EXPECT_FLOAT_EQ(a.position.y, 540);
    EXPECT_EQ(in().touch(1).fingerId, 1);

    finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    finger(SDL_FINGERUP, 91, 0.5f, 0.5f);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in().touch(0).deltaPosition.x, 320);
    EXPECT_EQ(in().touch(1).phase, TouchPhase::Ended);

    // Lifted outside the window (coordinates past the edge): it still ends, and its id is free again.
    finger(SDL_FINGERUP, 77, 1.4f, -0.2f);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(in().touchCount(), 0);
    finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    frame();
    EXPECT_EQ(in().touch(0).fingerId, 0);
    // Motion of a finger we never saw go down is ignored.
    finger(SDL_FINGERMOTION, 12345, 0.9f, 0.9f);
    frame();
    EXPECT_EQ(in().touchCount(), 1);
}

TEST_F(EventPumpFixture, LeftMouseButtonIsOneTouchAndMouseState) {
    mouseMove(100, 20);
    mouseButton(true, 100, 20);
    frame();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).fingerId, SdlEventPump::kMouseFinger);
    EXPECT_FLOAT_EQ(in().touch(0).position.y, 700);
    EXPECT_TRUE(in().getMouseButtonDown(0));
    EXPECT_FLOAT_EQ(in().mousePosition().x, 100);

    mouseMove(150, 20);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in().mouseDelta().x, 50);

    mouseButton(true, 150, 20, 0, SDL_BUTTON_RIGHT);
    frame();
    EXPECT_TRUE(in().getMouseButton(1));
    EXPECT_EQ(in().touchCount(), 1) << "only the left button touches";

    mouseButton(false, 150, 20);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);

    // Mouse events SDL makes up from a finger are not a second touch.
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    mouseButton(true, 640, 360, SDL_TOUCH_MOUSEID);
    frame();
    frame();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_NE(in().touch(0).fingerId, SdlEventPump::kMouseFinger);
}

TEST_F(EventPumpFixture, KeysArriveByName) {
    const struct {
        SDL_Keycode code;
        const char* name;
    } keys[] = {{SDLK_a, "A"},           {SDLK_z, "Z"},         {SDLK_0, "0"},       {SDLK_9, "9"},
                {SDLK_ESCAPE, "Escape"}, {SDLK_AC_BACK, "Escape"}, {SDLK_SPACE, "Space"}, {SDLK_RETURN, "Return"},
                {SDLK_LEFT, "Left"},     {SDLK_DOWN, "Down"},   {SDLK_LSHIFT, "LeftShift"}, {SDLK_F11, "F11"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(SdlEventPump::keyName(k.code), k.name);
        key(true, k.code);
        frame();
        EXPECT_TRUE(in().getKeyDown(k.name));
        key(true, k.code, true);  // auto-repeat is not a new press
        frame();
        EXPECT_FALSE(in().getKeyDown(k.name));
        EXPECT_TRUE(in().getKey(k.name));
        key(false, k.code);
        frame();
        EXPECT_TRUE(in().getKeyUp(k.name));
    }
    EXPECT_EQ(SdlEventPump::keyName(SDLK_CAPSLOCK), "");
}

TEST_F(EventPumpFixture, FocusPausesAndLetsGoOfEverything) {
    engine.scenes().current().createObject("W").addComponent<PauseWatcher>();
    frame();
    key(true, SDLK_w);
    mouseButton(true, 10, 10);
    finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f);
    frame();
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(in().getKey("W"));
    for (const Touch& t : in().touches()) EXPECT_NE(t.phase, TouchPhase::Began) << "lifted, not held";
    frame();
    EXPECT_EQ(in().touchCount(), 0);
    // The mouse button that was down when focus went does not lift a touch that is gone.
    mouseButton(false, 10, 10);
    frame();
    EXPECT_EQ(in().touchCount(), 0);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump->handle(quit);
    EXPECT_TRUE(engine.app().quitRequested());
}

TEST_F(EventPumpFixture, GamepadSticksAreAxesWithYUp) {
    const struct {
        Uint8 axis;
        Sint16 value;
        const char* name;
        float expect;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, "GamepadLeftX", 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, "GamepadLeftY", 1.0f},  // pushed away from the player
        {SDL_CONTROLLER_AXIS_RIGHTX, -32768, "GamepadRightX", -1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTY, 32767, "GamepadRightY", -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, "GamepadLeftX", 0.0f},  // resting slack
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = c.axis;
        e.caxis.value = c.value;
        pump->handle(e);
        frame();
        EXPECT_NEAR(in().getAxis(c.name), c.expect, 1e-3f);
    }
}

// --- PNG ------------------------------------------------------------------------------------------

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

TEST(PngWriter, ChecksumsMatchKnownValues) {
    const auto* iend = reinterpret_cast<const uint8_t*>("IEND");
    EXPECT_EQ(crc32(iend, 4), 0xAE426082u);
    const auto* wiki = reinterpret_cast<const uint8_t*>("Wikipedia");
    EXPECT_EQ(adler32(wiki, 9), 0x11E60398u);
    std::vector<uint8_t> big(200000, 0xFF);  // past the point where the sums must be folded
    uint32_t a = 1, b = 0;
    for (uint8_t v : big) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(adler32(big.data(), big.size()), (b << 16) | a);
}

TEST(PngWriter, ImageIsStoredTopRowFirstInValidChunks) {
    // 2 x 2, bottom row red, top row blue (rows bottom-up as GL gives them).
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    const std::vector<uint8_t> png = encodePng(2, 2, rgba);
    ASSERT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    size_t at = 8;
    std::vector<std::string> chunks;
    std::vector<uint8_t> idat;
    while (at + 12 <= png.size()) {
        const uint32_t len = be32(png, at);
        const std::string type(png.begin() + long(at + 4), png.begin() + long(at + 8));
        chunks.push_back(type);
        EXPECT_EQ(crc32(&png[at + 4], len + 4), be32(png, at + 8 + len)) << type;
        if (type == "IDAT") idat.assign(png.begin() + long(at + 8), png.begin() + long(at + 8 + len));
        at += 12 + len;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // zlib header, one final stored block, raw scanlines, Adler-32 of them.
    ASSERT_GE(idat.size(), 2u + 5u + 18u + 4u);
    EXPECT_EQ(idat[2], 1) << "final stored block";
    const std::vector<uint8_t> raw(idat.begin() + 7, idat.end() - 4);
    ASSERT_EQ(raw.size(), 18u);
    EXPECT_EQ(raw[0], 0) << "no filter";
    EXPECT_EQ(raw[3], 255) << "top row first: blue";
    EXPECT_EQ(raw[10], 255) << "then the red bottom row";
    EXPECT_EQ(be32(idat, idat.size() - 4), adler32(raw.data(), raw.size()));
}

TEST(PngWriter, LargeImagesSpanSeveralStoredBlocks) {
    const int w = 300, h = 200;  // 240 KB of scanlines: four blocks of at most 65535 bytes
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 7);
    const std::vector<uint8_t> png = encodePng(w, h, rgba);
    const uint32_t len = be32(png, 33);
    size_t at = 33 + 8 + 2, blocks = 0, total = 0;
    for (bool last = false; !last; ++blocks) {
        last = png[at] & 1;
        const size_t n = size_t(png[at + 1]) | size_t(png[at + 2]) << 8;
        EXPECT_EQ(n ^ 0xFFFF, size_t(png[at + 3]) | size_t(png[at + 4]) << 8);
        total += n;
        at += 5 + n;
    }
    EXPECT_EQ(blocks, 4u);
    EXPECT_EQ(total, size_t(w * 4 + 1) * h);
    EXPECT_EQ(at + 4, 33 + 8 + size_t(len));
}

TEST(PngWriter, RefusesMismatchedSizes) {
    std::string error;
    EXPECT_FALSE(writePng(::testing::TempDir() + "x.png", 4, 4, std::vector<uint8_t>(10), &error));
    EXPECT_NE(error.find("4x4"), std::string::npos) << error;
    EXPECT_FALSE(writePng(::testing::TempDir() + "x.png", 0, 4, {}, &error));
}

}  // namespace
