/*
 * Computes an element's screen rectangle afresh on each call, from its chain of parents. layout()
 * climbs to the topmost canvas, then applies layoutIn() downward, each result being the parent
 * rectangle for the next; screenRect(), rect() and pivotScreenPosition() all build on it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/Canvas.h"

namespace hex {

Canvas* RectTransform::canvas() const { return object().getComponentInParent<Canvas>(); }

Canvas* RectTransform::rootCanvas() const {
    Canvas* top = nullptr;
    // The climb goes on past the first canvas found, so the outermost of nested canvases wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->object().getComponent<Canvas>()) top = c;
    return top;
}

float RectTransform::scaleFactor() const {
    Canvas* c = rootCanvas();
    return c ? c->scaleFactor() : 1.0f;
}

RectTransform::Layout RectTransform::layout() const {
    const Application& app = engine().app();
    const Rect screen(0, 0, static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight));
    // Objects from this one up to the top canvas (or the root); the top canvas itself is the screen.
    std::vector<const Transform*> chain;
    size_t topIndex = 0;
    Canvas* top = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        chain.push_back(t);
        if (auto* c = t->object().getComponent<Canvas>()) {
            top = c;
            topIndex = chain.size() - 1;
        }
    }
    Layout out;
    out.hasCanvas = top != nullptr;
    out.scale = top ? top->scaleFactor() : 1.0f;
    if (!top && !warnedNoCanvas_) {
        warnedNoCanvas_ = true;
        engine().log().warn("UI: '" + object().path() + "' has no Canvas above it; laid out over the whole screen");
    }
    Rect r = screen;
    // Without a canvas every RectTransform up to the root takes part.
    const size_t first = top ? topIndex : chain.size();
    // The decrement in the condition makes the first index one below the top canvas, whose own
    // rectangle thus stays the whole screen. An object without a RectTransform passes its parent's
    // rectangle on unchanged.
    for (size_t i = first; i-- > 0;)
        if (auto* rt = chain[i]->object().getComponent<RectTransform>()) r = rt->layoutIn(r, out.scale);
    out.screen = r;
    return out;
}

Rect RectTransform::layoutIn(const Rect& parent, float scale) const {
    const Vector2 pmin = parent.min(), psize = parent.size();
    const Vector2 aMin = pmin + psize * anchorMin;
    const Vector2 aMax = pmin + psize * anchorMax;
    // Equal anchors span nothing, so sizeDelta alone is the size; otherwise it adds to the span.
    // Anchors 0 and 1 in a parent 800 wide, with sizeDelta -40 at scale 2, give 800 - 80 = 720.
    const Vector2 size = (aMax - aMin) + sizeDelta * scale;
    const Vector2 anchorRef = aMin + (aMax - aMin) * pivot;
    const Vector2 pivotPos = anchorRef + anchoredPosition * scale;
    const Vector2 mn = pivotPos - size * pivot;
    return Rect(mn.x, mn.y, size.x, size.y);
}

Rect RectTransform::screenRect() const { return layout().screen; }

Rect RectTransform::rect() const {
    const Layout l = layout();
    // Guards the divisions below against a scale of zero.
    const float s = l.scale > 0 ? l.scale : 1.0f;
    const float w = l.screen.width / s, h = l.screen.height / s;
    return Rect(-pivot.x * w, -pivot.y * h, w, h);
}

Vector2 RectTransform::pivotScreenPosition() const {
    const Rect r = screenRect();
    return r.min() + r.size() * pivot;
}

HEX_REGISTER(RectTransform, Component)

}  // namespace hex
