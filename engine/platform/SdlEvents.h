#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

union SDL_Event;
struct _SDL_GameController;

namespace hex {

class Engine;
class Window;
class RenderSystem;

/// Window events into Input, first thing in a frame (Window mode only; headless and offscreen runs
/// take their input from the script harness). Touches come from real fingers; with no touch device
/// the left mouse button is finger kMouseFinger. Keys by name, gamepad sticks as axes, losing focus,
/// minimising and going to the background as one pause (reported when it starts and when all end), the close button as quit, F11 as fullscreen.
class SdlEventPump : public EngineSystem {
public:
    static constexpr int kMouseFinger = 1000;

    explicit SdlEventPump(Engine& engine);
    ~SdlEventPump() override;
    const char* name() const override { return "SdlEventPump"; }
    int order() const override { return -1000; }
    void pollInput() override;

    /// One event, as pollInput would take it (tests feed made-up events through this).
    void handle(const SDL_Event& e);
    /// Our name of an SDL key code ("A", "7", "Escape", "Left"...); "" for keys we do not name.
    static std::string keyName(int sdlKeycode);

private:
    Window* window() const;
    Vector2 toPixels(float windowX, float windowY) const;
    int fingerFor(int64_t sdlFinger, bool create);
    void openControllers();
    /// Tells the behaviours when the application as a whole became paused or running again.
    void pauseReason(bool& reason, bool on);

    Engine& engine_;
    mutable RenderSystem* render_ = nullptr;  // found on first use
    std::map<int64_t, int> fingers_;  // SDL finger -> our small id
    bool mouseTouch_ = false;
    bool controllersOpen_ = false;
    bool unfocused_ = false, minimised_ = false, background_ = false;
    std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
};

}  // namespace hex
