/*
 * Turns input events, which may come at any moment, into a steady picture for one frame. The
 * source calls only mark fingers and fill queues, and beginFrame() then works out presses, holds,
 * releases and touch phases from them. When a press and its release fall between two frames, the
 * release is held back one frame so that both are seen. takeFrame() hides the current picture
 * until the next beginFrame(), so it has to be called after it.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace hex {

const char* toString(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

float Input::getAxis(std::string_view name) const {
    if (taken_) return 0.0f;
    auto it = axes_.find(name);
    const float set = it == axes_.end() ? 0.0f : it->second;
    // A stored 0 counts as not set, so a centred stick still lets the keys steer. Opposite keys
    // cancel: D and A together give 1 - 1 = 0.
    if (set != 0.0f) return set;
    // The keyboard stands in for the two movement axes, as desktop players expect.
    auto key = [&](const char* a, const char* b) { return getKey(a) || getKey(b) ? 1.0f : 0.0f; };
    if (name == "Horizontal") return key("D", "Right") - key("A", "Left");
    if (name == "Vertical") return key("W", "Up") - key("S", "Down");
    return 0.0f;
}

bool Input::getButton(std::string_view name) const {
    if (name == "Jump") return getKey("Space");
    return getKey(name);
}

bool Input::getButtonDown(std::string_view name) const {
    if (name == "Jump") return getKeyDown("Space");
    return getKeyDown(name);
}

void Input::touchDown(int id, Vector2 pos) {
    // A finger id still down (a lost up event) starts over.
    for (auto& f : fingers_)
        if (f.id == id && !f.lifted) {
            // The old entry still reports its end, while the new one starts under the same id.
            // Later moves and ups skip lifted entries, so they reach only the new finger.
            f.lifted = true;
        }
    fingers_.push_back({id, pos, pos});
}

void Input::touchMove(int id, Vector2 pos) {
    for (auto& f : fingers_)
        if (f.id == id && !f.lifted) f.pos = pos;
}

void Input::touchUp(int id, Vector2 pos) {
    for (auto& f : fingers_)
        if (f.id == id && !f.lifted) {
            f.pos = pos;
            f.lifted = true;
        }
}

void Input::touchCancel(int id) {
    for (auto& f : fingers_)
        if (f.id == id && !f.lifted) {
            f.lifted = true;
            f.cancelled = true;
        }
}

// Queued as a set, so repeats of one key between frames count once.
void Input::keyDown(const std::string& name) { queuedDown_.insert(name); }
void Input::keyUp(const std::string& name) { queuedUp_.insert(name); }
void Input::setAxis(const std::string& name, float value) { axes_[name] = std::clamp(value, -1.0f, 1.0f); }
void Input::mouseMove(Vector2 pos) { mousePosition_ = pos; }
void Input::mouseButton(int b, bool down) {
    if (b < 0 || b >= 3) return;
    (down ? queuedMouseDown_ : queuedMouseUp_)[b] = true;
}

// Works through the same marks and queues as real events, so the releases show at the next
// beginFrame(). Axis values are left as they are.
void Input::releaseAll() {
    for (auto& f : fingers_)
        if (!f.lifted) {
            f.lifted = true;
            f.cancelled = true;
        }
    for (auto& k : held_) queuedUp_.insert(k);
    for (int b = 0; b < 3; ++b)
        if (mouseHeld_[b]) queuedMouseUp_[b] = true;
}

// Clears only what was reported. fingers_, held_ and mouseHeld_ stay, so something still held
// comes back later without a second Began or key down.
void Input::takeFrame() {
    taken_ = true;
    touches_.clear();
    down_.clear();
    up_.clear();
    for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = false;
    mouseDelta_ = Vector2(0);
}

void Input::beginFrame() {
    taken_ = false;
    // Fingers whose end was reported last frame are gone now.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.reportedEnd; }),
                   fingers_.end());
    touches_.clear();
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.pos;
        if (f.fresh) {
            // First frame: Began where the finger went down, even if it was already lifted or moved
            // (its end or move shows next frame).
            t.phase = TouchPhase::Began;
            t.position = f.lastPos;
            t.deltaPosition = Vector2(0);
            // lastPos is left at the starting point, so early movement is not lost: down at (10,
            // 10) and moved to (14, 10) before the frame gives Began at (10, 10), then a delta of
            // (4, 0) next frame.
            f.fresh = false;
            touches_.push_back(t);
            continue;
        } else if (f.lifted) {
            t.phase = f.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.deltaPosition = f.pos - f.lastPos;
            // The finger stays in the list for this frame and is erased at the start of the next.
            f.reportedEnd = true;
        } else {
            t.deltaPosition = f.pos - f.lastPos;
            t.phase = (t.deltaPosition == Vector2(0)) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.lastPos = f.pos;
        touches_.push_back(t);
    }

    down_.clear();
    up_.clear();
    // insert() reports true only for a key not yet held, so a repeated down event is no new press.
    for (auto& k : queuedDown_)
        if (held_.insert(k).second) down_.insert(k);
    for (auto& k : queuedUp_) {
        // Down and up between two frames: held for this frame, up the next.
        if (down_.count(k)) continue;
        // An up for a key that is not held reports nothing.
        if (held_.erase(k)) up_.insert(k);
    }
    // Keeps the ups skipped above. Space tapped between frames is down and held in frame 1; its
    // carried up releases it in frame 2.
    std::set<std::string> carried;
    for (auto& k : queuedUp_)
        if (down_.count(k)) carried.insert(k);
    queuedDown_.clear();
    queuedUp_ = std::move(carried);

    for (int b = 0; b < 3; ++b) {
        mouseDown_[b] = mouseUp_[b] = false;
        // Only the down mark is cleared here, so a queued up stays for the next frame. In the same
        // way the release branch keeps a queued down: up and down again in one gap gives a
        // release, then a press a frame later.
        if (queuedMouseDown_[b] && !mouseHeld_[b]) {
            mouseHeld_[b] = mouseDown_[b] = true;
            queuedMouseDown_[b] = false;
            // An up in the same gap waits a frame.
        } else if (queuedMouseUp_[b] && mouseHeld_[b]) {
            mouseHeld_[b] = false;
            mouseUp_[b] = true;
            queuedMouseUp_[b] = false;
        } else {
            // Nothing changes for this button, so marks that repeat its present state are dropped
            // and cannot act later.
            queuedMouseDown_[b] = false;
            if (!mouseHeld_[b]) queuedMouseUp_[b] = false;
        }
    }
    // Covers the whole way since the last beginFrame(), however many moves came between.
    mouseDelta_ = mousePosition_ - lastMouse_;
    lastMouse_ = mousePosition_;
}

}  // namespace hex
