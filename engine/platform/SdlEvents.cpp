/*
 * Drains the SDL event queue once per pollInput and turns each event into a call on the engine's
 * Input, a quit or a pause notice. Control runs from pollInput through handle, which picks a case
 * by event type and leans on small helpers for names, ids and coordinates. Between events the pump
 * remembers which fingers are down, whether the mouse is acting as a finger, which pads are open
 * and which pause reasons hold. Positions leave here in drawable pixels with y growing upwards,
 * while SDL counts y from the top.
 */
#include "engine/platform/SdlEvents.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace hex {

HEX_REGISTER_SYSTEM(SdlEventPump)

namespace {

// Sticks rest a little off centre; readings inside this are 0, the rest is stretched back to [0, 1].
constexpr float kStickDeadZone = 0.15f;

// Dividing by 32767 takes -32768 slightly past -1, hence the clamp. The stretch starts from 0 at
// the edge of the dead zone, so output does not jump there: raw 16384 is about 0.5, and (0.5 -
// 0.15) / 0.85 gives about 0.41. copysign puts back the side that abs removed.
float stick(int16_t raw, bool flip) {
    float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    const float a = std::abs(v);
    v = a < kStickDeadZone ? 0.0f : std::copysign((a - kStickDeadZone) / (1.0f - kStickDeadZone), v);
    return flip ? -v : v;
}

// SDL numbers the middle button 2 and the right one 3; Input gets right as 1 and middle as 2.
// Extra side buttons give -1, which handle drops.
int mouseIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(Engine& engine) : engine_(engine) {}

// Pads are closed while their subsystem is still up. SDL counts subsystem starts, so the quit
// happens only if our own start succeeded.
SdlEventPump::~SdlEventPump() {
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    if (controllersOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The three ranges rely on SDL giving letters, digits and F1 to F12 consecutive codes: SDLK_F1 + 2
// becomes "F3". Letters come out in upper case although SDL's codes are the lower-case characters.
std::string SdlEventPump::keyName(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, char('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, char('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(1 + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "Escape";  // the phone's back key
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LSHIFT: return "LeftShift";
        case SDLK_RSHIFT: return "RightShift";
        case SDLK_LCTRL: return "LeftControl";
        case SDLK_RCTRL: return "RightControl";
        case SDLK_LALT: return "LeftAlt";
        case SDLK_RALT: return "RightAlt";
        case SDLK_TAB: return "Tab";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_DELETE: return "Delete";
        default: return "";
    }
}

// Gives nullptr as long as there is no render system, and the search is then repeated on the next
// call.
Window* SdlEventPump::window() const {
    // Systems are only ever added, so once found it stays; asked every frame and for every mouse event.
    if (!render_) render_ = engine_.system<RenderSystem>();
    return render_ ? render_->window() : nullptr;
}

// Mouse events count in window units, which are fewer than pixels on a high-density display. In an
// 800x600 window with scale 2, (100, 50) from the top left becomes (200, 1100) from the bottom
// left. With no window, the application's screen size is used at scale 1.
Vector2 SdlEventPump::toPixels(float x, float y) const {
    int ww = engine_.app().screenWidth, wh = engine_.app().screenHeight;
    float scale = 1;
    if (Window* w = window()) {
        SDL_GetWindowSize(w->sdl(), &ww, &wh);
        scale = w->pixelScale();
    }
    return Vector2(x * scale, (float(wh) - y) * scale);
}

// Pass create only for a finger going down. With it false, an unknown finger gives -1, so a move
// or lift of a touch already forgotten starts nothing new. If fingers 0 and 1 are down and 0
// lifts, the next one down gets 0 again while the other stays 1.
int SdlEventPump::fingerFor(int64_t sdlFinger, bool create) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest id not in use, as a phone numbers its fingers.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& kv) { return kv.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlEventPump::openControllers() {
    if (controllersOpen_) return;
    controllersOpen_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersOpen_) engine_.log().warn(std::string("no gamepad support: ") + SDL_GetError());
    // Pads already plugged in arrive as "device added" events.
}

void SdlEventPump::pollInput() {
    Window* w = window();
    // For other kinds of window the queue is left alone, and no pads are opened.
    if (!w || w->kind() != Window::Kind::Desktop) return;
    openControllers();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

// The reason must be a reference to one of the three flags, because the state before and after is
// computed from all of them around the assignment. Losing focus reports a pause; minimising after
// that reports nothing; restoring reports nothing while focus is still away; regaining focus
// reports the resume.
void SdlEventPump::pauseReason(bool& reason, bool on) {
    const bool was = unfocused_ || minimised_ || background_;
    reason = on;
    const bool now = unfocused_ || minimised_ || background_;
    if (now != was) engine_.notifyPause(now);
}

void SdlEventPump::handle(const SDL_Event& e) {
    Input& in = engine_.input();
    switch (e.type) {
        case SDL_QUIT: engine_.app().quit(); break;
        case SDL_APP_WILLENTERBACKGROUND:
            in.releaseAll();
            pauseReason(background_, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND: pauseReason(background_, false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Nothing stays held while we cannot see it being let go.
                in.releaseAll();
                // With the ids gone, a late move or lift of one of these fingers is ignored
                // instead of reaching Input as a touch it has already released.
                fingers_.clear();
                mouseTouch_ = false;
                pauseReason(unfocused_, true);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                pauseReason(unfocused_, false);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Some window managers minimise a window without taking its focus.
                pauseReason(minimised_, true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                pauseReason(minimised_, false);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes the system send repeated downs. Passing only the first gives Input
            // one down per press and keeps a held F11 from flipping fullscreen over and over.
            if (e.key.repeat) break;
            const std::string name = keyName(e.key.keysym.sym);
            if (name.empty()) break;
            if (e.type == SDL_KEYDOWN) {
                in.keyDown(name);
                if (name == "F11")
                    if (Window* w = window()) w->toggleFullscreen();
            } else {
                in.keyUp(name);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Normalised to the window, origin top-left.
            const float x = e.tfinger.x * float(engine_.app().screenWidth);
            // SDL's 0 is the top edge: a finger at 0.25 on a screen 1000 high lands at 750.
            const float y = (1.0f - e.tfinger.y) * float(engine_.app().screenHeight);
            const Vector2 p(x, y);
            if (e.type == SDL_FINGERDOWN) {
                in.touchDown(fingerFor(e.tfinger.fingerId, true), p);
            } else if (e.type == SDL_FINGERMOTION) {
                const int id = fingerFor(e.tfinger.fingerId, false);
                if (id >= 0) in.touchMove(id, p);
            } else {
                const int id = fingerFor(e.tfinger.fingerId, false);
                if (id >= 0) in.touchUp(id, p);
                // Erased only after the lookup above, which needs the entry to name the lifted
                // touch; from here on the id is free for the next finger.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger already reported itself
            const Vector2 p = toPixels(float(e.motion.x), float(e.motion.y));
            in.mouseMove(p);
            // The pointer moves whether or not a button is held, but the touch only moves between
            // its own down and up.
            if (mouseTouch_) in.touchMove(kMouseFinger, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = mouseIndex(e.button.button);
            if (b < 0) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 p = toPixels(float(e.button.x), float(e.button.y));
            // The position goes in before the button, so the click is registered where it happened
            // even if no motion event came first.
            in.mouseMove(p);
            in.mouseButton(b, down);
            // mouseTouch_ pairs each touch down with one up. After a focus loss has cleared it,
            // the button's late release still reaches mouseButton but ends no touch.
            if (b == 0 && down && !mouseTouch_) {
                mouseTouch_ = true;
                in.touchDown(kMouseFinger, p);
            } else if (b == 0 && !down && mouseTouch_) {
                // Released outside the window too: SDL keeps the mouse captured while a button is held.
                mouseTouch_ = false;
                in.touchUp(kMouseFinger, p);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event, which is a device index; in a removed event it is the instance
            // id. The map is keyed by instance id so that removal can find the pad. A pad that
            // fails to open is not stored.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                // An unplugged pad sends no final motion, so its last tilt would otherwise stay on
                // the axes.
                for (const char* a : {"GamepadLeftX", "GamepadLeftY", "GamepadRightX", "GamepadRightY"})
                    in.setAxis(a, 0);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's sticks read y down; ours read y up.
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: in.setAxis("GamepadLeftX", stick(e.caxis.value, false)); break;
                // Pushed fully up, the stick reads -32768, which is clamped to -1 and flipped to
                // 1.
                case SDL_CONTROLLER_AXIS_LEFTY: in.setAxis("GamepadLeftY", stick(e.caxis.value, true)); break;
                case SDL_CONTROLLER_AXIS_RIGHTX: in.setAxis("GamepadRightX", stick(e.caxis.value, false)); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: in.setAxis("GamepadRightY", stick(e.caxis.value, true)); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace hex
