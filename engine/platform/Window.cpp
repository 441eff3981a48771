#include "engine/platform/Window.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace hex {

namespace {

// Mesa unloads its driver when the last GL window closes. What the driver still points at then can no
// longer be traced, and the leak checker reports it as ours; keep the driver until the process ends.
void keepGlDriverLoaded() {
    // Names are gathered first, so dlopen runs after the walk over the loaded objects and not
    // inside it.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string_view::npos || name.find("libgallium") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            // Zero continues the walk; any other value would end it at this object.
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD loads nothing new and only finds what is already in memory; RTLD_NODELETE then
    // pins it. This works only once a context exists, as the driver is loaded by then.
    for (const auto& d : drivers) dlopen(d.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

std::unique_ptr<Window> Window::open(Kind kind, int width, int height, const std::string& title,
                                     std::string& error) {
    return open(kind, width, height, title, error, false);
}

std::unique_ptr<Window> Window::open(Kind kind, int width, int height, const std::string& title, std::string& error,
                                     bool hidden) {
    if (kind == Kind::Offscreen) {
        // No display needed: EGL on Mesa's software rasteriser. Set before SDL picks a driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // An offscreen frame is small: two rasteriser threads draw it about as fast as one per core,
        // and many such runs side by side (a test suite) no longer crowd the machine. A value the
        // user set stays.
        setenv("LP_NUM_THREADS", "2", 0);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse becomes a touch in our own pump
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->kind_ = kind;
    w->ownsVideo_ = true;

    const char* driver = SDL_GetCurrentVideoDriver();
    const bool headlessDriver = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
    if (kind == Kind::Desktop && headlessDriver) {
        error = "no display to open a window on (video driver '" + std::string(driver) + "')";
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Kind::Desktop) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::Offscreen || hidden) flags |= SDL_WINDOW_HIDDEN;
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    keepGlDriverLoaded();
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, this driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->glDescription_ = std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
    return w;
}

// Goes through every step of a real opening with a hidden 64x64 window, which is destroyed again
// on return. The error text says which step failed.
bool Window::probeDesktop(std::string& error) {
    auto w = open(Kind::Desktop, 64, 64, "hexhouse", error, true);
    return w != nullptr;
}

// Reverse order of creation. Each part is tested because open may have given up before making it.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
}

// Width alone decides the scale: 1600 drawable pixels across 800 window units give 2. An unknown
// size gives 1, which also avoids dividing by zero.
float Window::pixelScale() const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return ww > 0 && dw > 0 ? float(dw) / float(ww) : 1.0f;
}

// SDL reports a rate of 0 when the display does not tell, so that case and a failed query both
// fall back to 60.
int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void Window::toggleFullscreen() {
    if (kind_ != Kind::Desktop) return;
    fullscreen_ = !fullscreen_;
    // The desktop variant covers the screen at its present resolution, without switching the
    // display mode.
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Acts on the context current at the time of the call: 0 swaps at once, 1 waits for the display's
// refresh.
void Window::setSwapInterval(int interval) { SDL_GL_SetSwapInterval(interval); }

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::makeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

}  // namespace hex
