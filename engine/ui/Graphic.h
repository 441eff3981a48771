#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/ui/Rect.h"

namespace hex {

class TextRenderer;
class RectTransform;

/// What a Graphic needs to draw itself this frame.
struct UiDrawContext {
    OverlayDrawList& out;
    TextRenderer& text;
    Rect rect;          // the element's screen rectangle
    float scale = 1;    // UI units to pixels
    Color tint{1, 1, 1, 1};  // from a Button on the same object
};

/// Something drawn on a canvas that can take touches. Draws in hierarchy order: parents first, later
/// siblings on top.
class Graphic : public Component {
public:
    HEX_FIELD(Color, color){1, 1, 1, 1};
    /// Takes touches (and hides what lies below from them).
    HEX_FIELD(bool, raycastTarget) = true;

    virtual void draw(UiDrawContext& ctx) {}
    /// The placement of this element (null on an object that has none).
    RectTransform* rectTransform() const;

    void onEnable() override;

    bool warnedNoCanvas = false;  // the UI system reports an orphan once
};

}  // namespace hex
