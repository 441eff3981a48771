#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"

namespace hex {

/// Root of a UI tree, drawn over the 3D frame. Scales its children with the screen from a reference
/// resolution, blending between width and height in log space (0 = width, 1 = height), so one layout
/// fits phones and tablets alike. Higher sort orders draw on top and take touches first.
class Canvas : public Component {
public:
    HEX_FIELD(Vector2, referenceResolution){1280, 720};
    HEX_FIELD(float, matchWidthOrHeight) = 0.5f;
    HEX_FIELD(int, sortOrder) = 0;
    /// false: one UI unit is one screen pixel.
    HEX_FIELD(bool, scaleWithScreenSize) = true;

    /// UI units to screen pixels for a screen of that size.
    float scaleFactor(int screenWidth, int screenHeight) const;
    /// The same for the current screen (Application's size).
    float scaleFactor() const;

    void onEnable() override;
};

}  // namespace hex
