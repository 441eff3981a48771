#pragma once
// Drivers for the script harness and tests: touches on UI elements that go through the real input
// and pointer path (hex::Input -> UiSystem -> the element's behaviours).
#include <string>

#include "engine/core/Math.h"

namespace hex {

class Engine;
class SceneObject;

/// Screen pixel at the centre of a UI element's rectangle.
Vector2 elementCentre(const SceneObject& element);

/// A tap at the element's centre: the touch goes down in the next frame and up in the one after.
/// False, with `error` saying why, when the element cannot be pressed: no RectTransform, inactive,
/// no Canvas, an empty rectangle, or another element on top at that point (it names that one).
bool pressElement(Engine& engine, SceneObject& element, std::string& error);

/// A finger held on an element at a point local to its rectangle (UI units, relative to its pivot),
/// e.g. the movement stick at a given reading. The first hold puts the finger down, later ones move
/// it; release lifts it.
class TouchHold {
public:
    explicit TouchHold(int fingerId) : finger_(fingerId) {}
    bool hold(Engine& engine, SceneObject& element, Vector2 localPoint, std::string& error);
    void release(Engine& engine);
    bool down() const { return down_; }
    int fingerId() const { return finger_; }

private:
    int finger_;
    bool down_ = false;
    Vector2 last_{0};
};

/// Finger ids the drivers use, far from real ones.
constexpr int kPressFingerBase = 9000;
constexpr int kStickFinger = 8000;

}  // namespace hex
