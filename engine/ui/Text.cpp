/*
 * Draws a string as one textured quad. Each draw compares its inputs with those behind the cached
 * texture, asks the text renderer for a new one only on a difference, then places the quad in the
 * rectangle by its anchor.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace hex {

void Text::draw(UiDrawContext& ctx) {
    TextAnchor anchor = TextAnchor::UpperLeft;
    if (!parseTextAnchor(alignment, anchor) && !warnedAlignment_) {
        warnedAlignment_ = true;
        engine().log().warn("UI: Text on '" + object().path() + "' has unknown alignment '" + alignment +
                            "'; using UpperLeft");
    }
    const int px = std::max(1, static_cast<int>(std::lround(fontSize * ctx.scale)));
    const int wrap = std::max(1, static_cast<int>(std::floor(ctx.rect.width)));
    const int h = horizontalOf(anchor);
    // Horizontal alignment belongs to the key because it shifts lines inside the texture; vertical
    // alignment and colour only affect the quad.
    if (px != cachedPx_ || wrap != cachedWrap_ || h != cachedAlign_ || bold != cachedBold_ || text != cachedText_) {
        cachedText_ = text;
        cachedPx_ = px;
        cachedWrap_ = wrap;
        cachedAlign_ = h;
        cachedBold_ = bold;
        cached_ = ctx.text.render(text, px, bold, wrap, h);
        ++renders_;
    }
    // A null result stays cached as well, so empty text is not rendered again each frame.
    if (!cached_) return;
    const float w = static_cast<float>(cached_->width), th = static_cast<float>(cached_->height);
    const Rect& r = ctx.rect;
    float x = r.x, y = r.y;
    if (h == 1) x = r.x + (r.width - w) * 0.5f;
    else if (h == 2) x = r.x + r.width - w;
    const int v = verticalOf(anchor);
    // y grows upwards, so top alignment subtracts the texture height: 50 pixels of text in a
    // rectangle 20 high start 30 below its bottom edge.
    if (v == 0) y = r.y + r.height - th;
    else if (v == 1) y = r.y + (r.height - th) * 0.5f;
    // Whole pixels keep the glyphs sharp.
    x = std::round(x);
    y = std::round(y);
    OverlayQuad q;
    q.min = {x, y};
    q.max = {x + w, y + th};
    q.color = Color(color.r * ctx.tint.r, color.g * ctx.tint.g, color.b * ctx.tint.b, color.a * ctx.tint.a);
    q.texture = cached_;
    ctx.out.quads.push_back(std::move(q));
}

HEX_REGISTER(Text, Graphic)

}  // namespace hex
