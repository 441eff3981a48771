#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Rect.h"

namespace hex {

class Canvas;

/// Placement of a UI element inside its parent's rectangle. Anchors are fractions of the parent
/// (equal anchors pin a point, different ones stretch); sizeDelta and anchoredPosition are in UI units
/// (reference pixels of the canvas); the pivot is the element's own origin as a fraction of its size.
/// Layout is computed on demand through the parent chain, so it always follows the current screen.
class RectTransform : public Component {
public:
    HEX_FIELD(Vector2, anchorMin){0.5f, 0.5f};
    HEX_FIELD(Vector2, anchorMax){0.5f, 0.5f};
    HEX_FIELD(Vector2, pivot){0.5f, 0.5f};
    HEX_FIELD(Vector2, sizeDelta){100, 100};
    HEX_FIELD(Vector2, anchoredPosition){0, 0};

    /// Where the element lies on the screen: pixels, origin bottom-left, y up. The Canvas's own
    /// rectangle is the whole screen. Without a Canvas above, the screen stands in (logged once).
    Rect screenRect() const;
    /// The element's rectangle in its own UI units, relative to the pivot (x = -pivot.x * width...).
    Rect rect() const;
    /// Screen pixel of the pivot.
    Vector2 pivotScreenPosition() const;

    /// The nearest Canvas at or above this object (nullptr when none).
    Canvas* canvas() const;
    /// The top Canvas of this tree, whose scale applies (nullptr when none).
    Canvas* rootCanvas() const;
    /// UI units to pixels for this element (1 without a Canvas).
    float scaleFactor() const;

    /// This element's screen rectangle inside a parent's, for a given scale (the UI system lays
    /// whole trees out top-down with it).
    Rect layoutIn(const Rect& parentScreen, float scale) const;

private:
    struct Layout {
        Rect screen;
        float scale = 1;
        bool hasCanvas = false;
    };
    Layout layout() const;
    mutable bool warnedNoCanvas_ = false;
};

}  // namespace hex
