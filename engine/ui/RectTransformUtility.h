#pragma once
#include "engine/core/Math.h"

namespace hex {

class RectTransform;
class Camera;

struct RectTransformUtility {
    /// The screen point in `rect`'s own UI units, relative to its pivot. `camera` is the press camera
    /// (null for overlay canvases). False, with `local` untouched, when the element has no Canvas or
    /// a zero scale, so there is no way back from pixels.
    static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& local);
    /// The inverse: a point relative to the pivot, in UI units, to screen pixels.
    static Vector2 localPointToScreenPoint(const RectTransform& rect, Vector2 local);
    static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace hex
