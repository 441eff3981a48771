// The movement stick of the real level under a finger that leaves without a clean lift on it: the
// window losing focus (the touch is cancelled), the mouse let go outside the window, a finger lifted
// past the window's edge. Each must let go of the stick, or the player walks on by himself.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/SceneLoader.h"
#include "engine/platform/SdlEvents.h"
#include "game/player/NewJoystickScript.h"

using namespace hex;

namespace {

// The HUD at 1280 x 720: the stick's centre and a point well off it, above, for full forward.
constexpr float kW = 1280, kH = 720;
const Vector2 kStickCentre{185, 185};
const Vector2 kFarAbove{185, 500};

class LevelStick {
public:
    LevelStick() : engine_(config()) {
        engine_.log().setEcho(false);
        engine_.createSystems();
        if (!engine_.system<SdlEventPump>()) engine_.addSystem(std::make_unique<SdlEventPump>(engine_));
        pump_ = engine_.system<SdlEventPump>();
        SceneLoader::install(engine_, HEXHOUSE_DATA_DIR);
        loaded_ = engine_.scenes().loadNow("Scen");
        if (!loaded_) return;
        for (int i = 0; i < 10; ++i) frame();
        if (SceneObject* o = engine_.scenes().find("Joystick")) stick_ = o->getComponent<game::NewJoystickScript>();
        player_ = engine_.scenes().find("Player");
    }
    ~LevelStick() { std::filesystem::remove(prefs()); }

    bool ready() const { return loaded_ && stick_ && player_ && pump_; }
    void frame() { engine_.frame(1.0f / 60); }
    Vector2 reading() const { return stick_->inputDir; }
    Vector3 body() const { return player_->transform().position(); }

    // SDL's finger coordinates are 0..1 from the top-left.
    void finger(Uint32 type, Vector2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 42;
        e.tfinger.x = screen.x / kW;
        e.tfinger.y = 1.0f - screen.y / kH;
        pump_->handle(e);
    }
    // Mouse coordinates are window pixels from the top-left.
    void mouse(Uint32 type, Vector2 screen) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(screen.x), y = static_cast<int>(kH - screen.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        pump_->handle(e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        pump_->handle(e);
    }

private:
    static std::filesystem::path prefs() {
        return std::filesystem::temp_directory_path() / "hexhouse-movement-stick-test.json";
    }
    static EngineConfig config() {
        EngineConfig c;
        c.mode = EngineConfig::Mode::Headless;
        c.width = static_cast<int>(kW);
        c.height = static_cast<int>(kH);
        c.prefsPath = prefs().string();
        c.dataDir = HEXHOUSE_DATA_DIR;
        return c;
    }

    Engine engine_;
    SdlEventPump* pump_ = nullptr;
    bool loaded_ = false;
    game::NewJoystickScript* stick_ = nullptr;
    SceneObject* player_ = nullptr;
};

struct Exit {
    const char* name;
    bool mouse;  // the left mouse button plays the finger
    std::function<void(LevelStick&)> leave;
};

TEST(MovementStick, AFingerThatLeavesWithoutALiftOnTheStickStillLetsGo) {
    const Exit exits[] = {
        {"window loses focus", false, [](LevelStick& l) { l.window(SDL_WINDOWEVENT_FOCUS_LOST); }},
        {"finger lifted past the window's corner", false,
         [](LevelStick& l) { l.finger(SDL_FINGERUP, {-60, kH + 90}); }},
        {"mouse dragged out and let go there", true,
         [](LevelStick& l) {
             l.mouse(SDL_MOUSEMOTION, {-60, kH + 90});
             l.mouse(SDL_MOUSEBUTTONUP, {-60, kH + 90});
         }},
        {"mouse held when the window loses focus", true,
         [](LevelStick& l) { l.window(SDL_WINDOWEVENT_FOCUS_LOST); }},
    };
    for (const Exit& x : exits) {
        SCOPED_TRACE(x.name);
        LevelStick level;
        ASSERT_TRUE(level.ready()) << "the level, its stick or its player did not load";
        if (x.mouse) {
            level.mouse(SDL_MOUSEBUTTONDOWN, kStickCentre);
            level.frame();
            level.mouse(SDL_MOUSEMOTION, kFarAbove);
        } else {
            level.finger(SDL_FINGERDOWN, kStickCentre);
            level.frame();
            level.finger(SDL_FINGERMOTION, kFarAbove);
        }
        level.frame();
        ASSERT_NEAR(level.reading().y, 1.0f, 1e-4f) << "the finger did not take the stick";
        x.leave(level);
        level.frame();
        EXPECT_EQ(level.reading(), Vector2(0));
        const Vector3 stood = level.body();
        for (int i = 0; i < 30; ++i) level.frame();
        EXPECT_NEAR(glm::length(level.body() - stood), 0.0f, 1e-4f) << "the player walked on";
    }
}

}  // namespace
