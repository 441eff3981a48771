#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hex {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* toString(TouchPhase p);

struct Touch {
    int fingerId = 0;
    Vector2 position{0};       // pixels, origin bottom-left, y up
    Vector2 deltaPosition{0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does this frame. Sources (the window's event pump, the script harness) queue
/// events at any time; beginFrame() turns them into this frame's state. A touch is Began only in its
/// first frame and Ended (or Canceled) only in its last, even when it went down and up between frames.
class Input {
public:
    // Read by behaviours.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }

    /// Key names: "A".."Z", "0".."9", "Escape" (also the back key), "Space", "Return", "Left", "Right",
    /// "Up", "Down", "LeftShift", "F11", ...
    bool getKey(std::string_view name) const { return !taken_ && held_.count(std::string(name)) > 0; }
    bool getKeyDown(std::string_view name) const { return down_.count(std::string(name)) > 0; }
    bool getKeyUp(std::string_view name) const { return up_.count(std::string(name)) > 0; }

    /// Named axes in [-1, 1] ("Horizontal", "Vertical", gamepad sticks); 0 when nobody set them.
    /// "Horizontal" and "Vertical" fall back to W A S D and the arrow keys.
    float getAxis(std::string_view name) const;
    /// Buttons by name: "Jump" is Space; any other name is a key name.
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;

    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    bool getMouseButton(int b) const { return !taken_ && b >= 0 && b < 3 && mouseHeld_[b]; }
    bool getMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
    bool getMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

    // Written by sources.
    void touchDown(int id, Vector2 pos);
    void touchMove(int id, Vector2 pos);
    void touchUp(int id, Vector2 pos);
    void touchCancel(int id);
    void keyDown(const std::string& name);
    void keyUp(const std::string& name);
    void setAxis(const std::string& name, float value);
    void mouseMove(Vector2 pos);
    void mouseButton(int button, bool down);
    /// Lifts every finger and key (focus lost, pointer left the window).
    void releaseAll();

    /// Applies the queued events; the engine calls it first thing in a frame.
    void beginFrame();
    /// Something in front of the game (a full-screen advertisement) has used this frame's input: from
    /// here to the next beginFrame nobody sees touches, keys, mouse buttons or axes. Fingers and keys
    /// still held show again afterwards, never as a fresh press.
    void takeFrame();
    bool frameTaken() const { return taken_; }

private:
    struct Finger {
        int id;
        Vector2 pos, lastPos;
        bool fresh = true;       // not yet reported
        bool lifted = false;     // went up; report Ended next
        bool cancelled = false;
        bool reportedEnd = false;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::set<std::string> held_, down_, up_, queuedDown_, queuedUp_;
    std::map<std::string, float, std::less<>> axes_;
    Vector2 mousePosition_{0}, mouseDelta_{0}, lastMouse_{0};
    bool mouseHeld_[3] = {}, mouseDown_[3] = {}, mouseUp_[3] = {};
    bool queuedMouseDown_[3] = {}, queuedMouseUp_[3] = {};
    bool taken_ = false;
};

}  // namespace hex
