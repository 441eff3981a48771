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
#include "PngReading.h"

using namespace hex;

namespace {

// Points at the running fixture's list of pause reports. It is null outside a test, and a watcher
// called then records nothing.
std::vector<bool>* pauses = nullptr;

// Turns pause callbacks into a list the tests can compare. The engine creates the component
// through addComponent with no arguments, so the watcher reaches the fixture through the
// file-level pointer.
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
    // Builds the state the tests rely on. The loader succeeds without adding anything, which
    // leaves a current scene to create objects in. The screen size must be set before events are
    // sent, because the expected pixel positions are worked out from 1280 x 720.
    void SetUp() override {
        engine.scenes().setLoader([](Scene&) { return true; });
        engine.scenes().loadNow("Scen");
        engine.addSystem(std::make_unique<SdlEventPump>(engine));
        // The engine took ownership of the pump on the line before, so this is a borrowed pointer
        // that lives no longer than the engine.
        pump = engine.system<SdlEventPump>();
        engine.app().screenWidth = 1280;
        engine.app().screenHeight = 720;
        pauses = &seen;
    }
    // Runs before the members are destroyed. The list is declared after the engine and so dies
    // first; clearing the pointer keeps a late pause callback from writing into a dead vector.
    void TearDown() override { pauses = nullptr; }

    // Takes positions as SDL gives them for fingers: fractions of the window measured from the top
    // left, not pixels. The id is SDL's own, which the pump maps to a small one.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        pump->handle(e);
    }
    // Positions are whole pixels from the top left, unlike those of fingers. The device id tells a
    // real mouse from SDL_TOUCH_MOUSEID, which marks events SDL derived from a finger.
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
    // Steps the engine by a sixtieth of a second. Tests send events first, then step, then read
    // Input; one-frame states such as a key going down are gone after the next step.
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
    // 0.25 of 1280 is 320 across. A quarter from the top is 180 pixels down, so the height from
    // the bottom is 720 - 180 = 540.
    EXPECT_FLOAT_EQ(a.position.x, 320);
    EXPECT_FLOAT_EQ(a.position.y, 540);
    EXPECT_EQ(in().touch(1).fingerId, 1);

    finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    finger(SDL_FINGERUP, 91, 0.5f, 0.5f);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    // The finger went from 0.25 to 0.5 of the width, that is from pixel 320 to 640.
    EXPECT_FLOAT_EQ(in().touch(0).deltaPosition.x, 320);
    EXPECT_EQ(in().touch(1).phase, TouchPhase::Ended);

    // Lifted outside the window (coordinates past the edge): it still ends, and its id is free again.
    finger(SDL_FINGERUP, 77, 1.4f, -0.2f);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    // An ended touch is listed for one frame, so it takes this second step for the list to become
    // empty.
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
    // Mouse y is flipped as well: 720 - 20 = 700.
    EXPECT_FLOAT_EQ(in().touch(0).position.y, 700);
    EXPECT_TRUE(in().getMouseButtonDown(0));
    EXPECT_FLOAT_EQ(in().mousePosition().x, 100);

    mouseMove(150, 20);
    frame();
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in().mouseDelta().x, 50);

    // SDL's right button is index 1 in Input, while the left one is index 0. The left button is
    // still held here, which is why one touch remains.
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
    // By the second step the ended mouse touch has left the list and the finger is still down, so
    // a count of one shows that the made-up press added nothing.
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
    // Each pass presses, repeats and releases one key. The release matters to the next pass too:
    // two codes share the name Escape, and the second needs the first let go to count as a new
    // press.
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
    // The frame of the focus loss may still list the touches as they end; one more step removes
    // them.
    frame();
    EXPECT_EQ(in().touchCount(), 0);
    // The mouse button that was down when focus went does not lift a touch that is gone.
    mouseButton(false, 10, 10);
    frame();
    EXPECT_EQ(in().touchCount(), 0);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // No step comes between the event and this check, so the pause callback has to run while the
    // pump handles the event.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump->handle(quit);
    EXPECT_TRUE(engine.app().quitRequested());
}

TEST_F(EventPumpFixture, OnePauseWhileUnfocusedMinimisedOrInTheBackground) {
    engine.scenes().current().createObject("W").addComponent<PauseWatcher>();
    // Both kinds of event fit in one list because their numbers do not overlap: window event ids
    // fit in a byte, and SDL's application event types start above that.
    const Uint32 kBackground = SDL_APP_WILLENTERBACKGROUND, kForeground = SDL_APP_DIDENTERFOREGROUND;
    const Uint32 kLost = SDL_WINDOWEVENT_FOCUS_LOST, kGained = SDL_WINDOWEVENT_FOCUS_GAINED;
    const Uint32 kMin = SDL_WINDOWEVENT_MINIMIZED, kRestored = SDL_WINDOWEVENT_RESTORED;
    // Lost focus, minimising and the background are separate reasons to pause. A report is due
    // when the first begins and when the last ends. In the third case minimising reports true,
    // losing focus adds nothing, and restoring leaves focus still lost, so no false follows.
    const struct {
        const char* what;
        std::vector<Uint32> events;  // window events by their id, application events by their type
        std::vector<bool> reports;
    } cases[] = {
        {"minimised with its focus kept", {kMin, kRestored}, {true, false}},
        {"focus goes, then the window is minimised and comes back", {kLost, kMin, kRestored, kGained}, {true, false}},
        {"restored while another window has the focus", {kMin, kLost, kRestored}, {true}},
        {"to the background and back while minimised", {kMin, kBackground, kForeground, kRestored}, {true, false}},
        {"focus lost twice", {kLost, kLost, kGained}, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Also drops what the previous case's closing events reported, such as the false that
        // comes when the third case regains focus.
        seen.clear();
        for (Uint32 ev : c.events) {
            SDL_Event e{};
            if (ev == kBackground || ev == kForeground) {
                e.type = ev;
                pump->handle(e);
            } else {
                windowEvent(Uint8(ev));
            }
        }
        EXPECT_EQ(seen, c.reports);
        // Every reason ended: the next case starts running.
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        windowEvent(SDL_WINDOWEVENT_RESTORED);
    }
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
    // SDL counts stick y as positive downwards, so -32768 becomes 1 and 32767 becomes -1. The last
    // case reuses the left x axis that the first pushed to 1, so it also shows that a small value
    // of 3000, about 0.09 of full range, brings the axis back to zero.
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

// Bottom-up rows as GL gives them: the bottom row red, the others a dark gradient of a dim frame.
std::vector<uint8_t> glFrame(int w, int h) {
    // Four bytes a pixel. Widening before multiplying keeps the size from overflowing int.
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            const bool bottom = y == 0;
            // Integer division makes flat steps: at 640 wide, red grows by one every 16 pixels and
            // stops at 39. That leaves long runs to compress and keeps 255 unique to the bottom
            // row.
            p[0] = bottom ? 255 : uint8_t(x * 40 / w);
            p[1] = bottom ? 0 : uint8_t(y * 30 / h);
            p[2] = bottom ? 0 : 12;
            p[3] = 255;
        }
    return rgba;
}

TEST(PngWriter, ReadsBackTopRowFirstAndCompressed) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{1, 1}, Case{2, 3}, Case{640, 360}}) {
        const std::vector<uint8_t> rgba = glFrame(c.w, c.h);
        const std::vector<uint8_t> png = encodePng(c.w, c.h, rgba);
        int w = 0, h = 0;
        const std::vector<uint8_t> back = hextest::decodePng(png, w, h);
        ASSERT_EQ(w, c.w);
        ASSERT_EQ(h, c.h);
        // Sizes are asserted before the rows are compared, since memcmp would read past the end of
        // a shorter buffer.
        ASSERT_EQ(back.size(), rgba.size());
        for (int y = 0; y < h; ++y) {  // the file's first row is GL's last
            // With three rows, file row 0 is compared with GL row 2, row 1 with row 1, and row 2
            // with row 0.
            ASSERT_EQ(std::memcmp(&back[size_t(y) * size_t(w) * 4], &rgba[size_t(h - 1 - y) * size_t(w) * 4],
                                  size_t(w) * 4), 0)
                << c.w << "x" << c.h << " row " << y;
        }
        // Tiny images are left out because PNG's fixed chunks outweigh their pixels: 2 x 3 is only
        // 24 raw bytes. At 640 x 360 the raw 921600 bytes must shrink below 92160.
        if (c.w * c.h > 10000) {
            EXPECT_LT(png.size(), rgba.size() / 10) << "a dim frame compresses well";
        }
    }
}

TEST(PngWriter, WritesAFileThatReadsBack) {
    const std::vector<uint8_t> rgba = glFrame(64, 32);
    const std::string path = ::testing::TempDir() + "png_writer.png";
    std::string error;
    ASSERT_TRUE(writePng(path, 64, 32, rgba, &error)) << error;
    int w = 0, h = 0;
    const std::vector<uint8_t> back = hextest::decodePng(hextest::readFile(path), w, h);
    ASSERT_EQ(back.size(), rgba.size());
    // Row 31 starts at byte 7936, and its first byte is red. In the other rows that byte is 0, so
    // an unflipped image would fail here.
    EXPECT_EQ(back[size_t(31) * 64 * 4], 255) << "the red row is the file's last";
    std::remove(path.c_str());
    // A file that cannot be opened gives false and an error naming the path.
    EXPECT_FALSE(writePng("/no/such/folder/x.png", 64, 32, rgba, &error));
    EXPECT_NE(error.find("/no/such/folder/x.png"), std::string::npos) << error;
}

TEST(PngWriter, RefusesMismatchedSizes) {
    std::string error;
    // A 4 x 4 image needs 64 bytes and gets 10. The error text carries the dimensions.
    EXPECT_FALSE(writePng(::testing::TempDir() + "x.png", 4, 4, std::vector<uint8_t>(10), &error));
    EXPECT_NE(error.find("4x4"), std::string::npos) << error;
    // Zero width needs zero bytes, which the empty buffer matches, so comparing sizes alone would
    // let this through; the dimensions must be checked as well.
    EXPECT_FALSE(writePng(::testing::TempDir() + "x.png", 0, 4, {}, &error));
    // The encoder has no error argument and signals refusal by returning no bytes.
    EXPECT_TRUE(encodePng(4, 4, std::vector<uint8_t>(10)).empty());
}

}  // namespace
