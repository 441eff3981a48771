/*
 * Converts between screen pixels and an element's UI units, shifting by the pivot's screen
 * position and scaling by the element's scale factor; only the way back from pixels can fail.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hex {

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& local) {
    // Overlay canvases lie flat on the screen, so the camera plays no part.
    (void)camera;
    if (!rect.rootCanvas()) return false;
    const float s = rect.scaleFactor();
    // Phrased as a negation so a NaN scale is refused as well as zero and negative ones.
    if (!(s > 0)) return false;
    local = (screenPoint - rect.pivotScreenPosition()) / s;
    return true;
}

Vector2 RectTransformUtility::localPointToScreenPoint(const RectTransform& rect, Vector2 local) {
    return rect.pivotScreenPosition() + local * rect.scaleFactor();
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    return rect.screenRect().contains(screenPoint);
}

}  // namespace hex
