#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace hex {

/// The SDL window and its GL context. Window mode: a resizable, high-DPI aware desktop window with a
/// GL 3.3 core context. Offscreen mode: SDL's "offscreen" driver (EGL, no display), hidden.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// nullptr with `error` set to one line the program can show (no display, no GL 3.3...).
    static std::unique_ptr<Window> open(Kind kind, int width, int height, const std::string& title,
                                        std::string& error);
    /// Whether a desktop window with a GL 3.3 context can be had here, asked before the engine is
    /// made; tries one hidden and closes it. False with `error` set to the reason.
    static bool probeDesktop(std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Kind kind() const { return kind_; }
    SDL_Window* sdl() const { return window_; }
    /// Size in pixels of the GL surface (larger than the window's size on high-DPI screens).
    void drawableSize(int& w, int& h) const;
    /// Drawable pixels per window unit (mouse and window events come in window units).
    float pixelScale() const;
    int refreshRate() const;
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    /// 0 = off, 1 = every refresh; a driver that refuses keeps its own setting.
    void setSwapInterval(int interval);
    void swap();
    /// Makes its GL context the thread's current one (several engines may live in one process).
    void makeCurrent();
    const std::string& glDescription() const { return glDescription_; }

private:
    Window() = default;
    static std::unique_ptr<Window> open(Kind kind, int width, int height, const std::string& title,
                                        std::string& error, bool hidden);
    Kind kind_ = Kind::Desktop;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool ownsVideo_ = false;
    std::string glDescription_;
};

}  // namespace hex
