/*
 * Shows a full-screen advertisement over the game: it ages with unscaled time, turns touches and
 * the back key into an outcome, and appends quads for the picture, its words, the mark and the
 * corner button. Input handling and drawing take their rectangles from the same static layout, so
 * what is tapped matches what is seen as long as both get the same screen size. Opening has to
 * come first, since it makes the textures and restarts the age; while closed, frame and draw
 * return at once. Textures and rendered words stay cached between showings.
 */
#include "engine/ads/InterstitialOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/InterstitialPicture.h"
#include "engine/input/Input.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/ui/TextRenderer.h"

namespace hex {

namespace {

void quad(OverlayDrawList& out, const Rect& r, Color color, std::shared_ptr<Texture> texture = nullptr) {
    OverlayQuad q;
    q.min = r.min();
    q.max = r.max();
    q.color = color;
    q.texture = std::move(texture);
    out.quads.push_back(std::move(q));
}

// A word's texture at pixel size, placed with its left (align 0) or centre (align 1) at x and its
// middle at y, on whole pixels so it stays sharp.
void placeWord(OverlayDrawList& out, const std::shared_ptr<Texture>& t, float x, float y, int align, Color color) {
    if (!t) return;
    const float w = float(t->width), h = float(t->height);
    const float left = std::round(align == 1 ? x - w * 0.5f : x), bottom = std::round(y - h * 0.5f);
    quad(out, Rect(left, bottom, w, h), color, t);
}

}  // namespace

// The three textures are painted on the first call and reused by later ones. Calling this while
// already open restarts the countdown.
void InterstitialOverlay::open() {
    if (!picture_) {
        picture_ = makeInterstitialPicture(960, 540);
        closeIcon_ = makeInterstitialCloseIcon(96, true);
        countdownIcon_ = makeInterstitialCloseIcon(96, false);
    }
    open_ = true;
    age_ = 0;
}

InterstitialOverlay::Layout InterstitialOverlay::layout(int screenWidth, int screenHeight) {
    // Sizes below 1 are raised to 1, so an empty window cannot give a zero or negative scale.
    const float w = float(std::max(screenWidth, 1)), h = float(std::max(screenHeight, 1));
    Layout l;
    // The smaller ratio wins, so the whole picture fits and the rest stays as bars. On 1920 x 1200
    // the scale is min(120, 133.3) = 120, which gives 1920 x 1080 with a bar of 60 pixels above
    // and below.
    const float scale = std::min(w / 16.0f, h / 9.0f);
    const float pw = 16.0f * scale, ph = 9.0f * scale;
    l.picture = Rect(std::round((w - pw) * 0.5f), std::round((h - ph) * 0.5f), std::round(pw), std::round(ph));
    const float unit = std::min(w, h);
    const float margin = std::round(0.03f * unit);
    // The lower bounds keep the mark and the button usable on small screens, where the fractions
    // alone would shrink them too far.
    const float markH = std::max(18.0f, std::round(0.055f * unit));
    l.mark = Rect(margin, h - margin - markH, std::round(markH * 1.5f), markH);
    const float size = std::max(32.0f, std::round(0.085f * unit));
    l.closeButton = Rect(w - margin - size, h - margin - size, size, size);
    // The tap area reaches 35% of the button past each side, cut off at the screen's edge. At 1920
    // x 1080 the button is 92 and grow is 32, the same as the margin, so the area runs right into
    // the corner.
    const float grow = std::round(size * 0.35f);
    const float x0 = std::max(0.0f, l.closeButton.x - grow), y0 = std::max(0.0f, l.closeButton.y - grow);
    const float x1 = std::min(w, l.closeButton.x + size + grow), y1 = std::min(h, l.closeButton.y + size + grow);
    l.closeTarget = Rect(x0, y0, x1 - x0, y1 - y0);
    return l;
}

InterstitialOverlay::Outcome InterstitialOverlay::frame(Input& input, float unscaledSeconds, int screenWidth,
                                                        int screenHeight) {
    if (!open_) return Outcome::None;
    // Negative steps count as zero, so the age cannot run backwards and hide a button that is
    // already up.
    age_ += std::max(unscaledSeconds, 0.0f);
    const Layout l = layout(screenWidth, screenHeight);
    Outcome outcome = Outcome::None;
    if (closeButtonShown() && input.getKeyDown("Escape")) outcome = Outcome::Closed;
    for (const Touch& t : input.touches()) {
        // Only touches that begin this frame count. Once the outcome is Closed later touches are
        // skipped, while a close that follows a click in the same frame still replaces it.
        if (t.phase != TouchPhase::Began || outcome == Outcome::Closed) continue;
        // A finger going for the X before it is up is not a click on the advertisement.
        if (l.closeTarget.contains(t.position)) {
            if (closeButtonShown()) outcome = Outcome::Closed;
        } else if (l.picture.contains(t.position)) {
            outcome = Outcome::Clicked;
        }
    }
    // Nothing underneath hears this frame: not the interface, not the game's own touch reading.
    input.takeFrame();
    if (outcome == Outcome::Closed) close();
    return outcome;
}

std::shared_ptr<Texture> InterstitialOverlay::word(TextRenderer& text, const std::string& s, int px, bool bold) {
    // The suffix keeps the bold and the regular rendering of one string apart in the map. A null
    // result leaves the slot empty, so the next call tries to render again.
    auto& slot = words_[{s + (bold ? "\x01" : ""), px}];
    if (!slot) slot = text.render(s, px, bold, 0, 0);
    return slot;
}

void InterstitialOverlay::draw(OverlayDrawList& out, TextRenderer* text, int screenWidth, int screenHeight) {
    if (!open_) return;
    const Layout l = layout(screenWidth, screenHeight);
    quad(out, Rect(0, 0, float(screenWidth), float(screenHeight)), Color(0.02f, 0.02f, 0.04f, 1));
    quad(out, l.picture, Color(1, 1, 1, 1), picture_);

    const Rect& p = l.picture;
    auto at = [&](float u, float v) { return Vector2(p.x + u * p.width, p.y + v * p.height); };
    // Text follows the picture's height but stays at 8 pixels or more: 0.11 of a 1080 pixel
    // picture gives 119.
    auto px = [&](float fraction) { return std::max(8, int(std::lround(fraction * p.height))); };
    if (text) {
        using Art = InterstitialArt;
        const Color cream(1.0f, 0.95f, 0.85f, 1), soft(0.92f, 0.86f, 0.95f, 1), ink(0.18f, 0.10f, 0.04f, 1);
        const Vector2 title = at(Art::kTitleX, Art::kTitleY);
        placeWord(out, word(*text, "LANTERN LAKE", px(Art::kTitleSize), true), title.x, title.y, 0, cream);
        const Vector2 tag = at(Art::kTitleX, Art::kTaglineY);
        placeWord(out, word(*text, "A cosy puzzle voyage by lamplight", px(Art::kTaglineSize), false), tag.x, tag.y, 0, soft);
        const Vector2 button = at((Art::kButtonX0 + Art::kButtonX1) * 0.5f, (Art::kButtonY0 + Art::kButtonY1) * 0.5f);
        placeWord(out, word(*text, "PLAY FREE", px(Art::kButtonTextSize), true), button.x, button.y, 1, ink);
    }

    // The "Ad" mark, a small amber box in the corner.
    quad(out, l.mark, Color(1.0f, 0.80f, 0.22f, 0.95f));
    if (text) {
        const Vector2 c = l.mark.center();
        placeWord(out, word(*text, "Ad", std::max(8, int(l.mark.height * 0.62f)), true), c.x, c.y, 1, Color(0.1f, 0.08f, 0.05f, 1));
    }

    if (closeButtonShown()) {
        quad(out, l.closeButton, Color(1, 1, 1, 1), closeIcon_);
    } else {
        quad(out, l.closeButton, Color(1, 1, 1, 0.7f), countdownIcon_);
        if (text) {
            // Rounded up so that it counts 3, 2, 1: an age of 0.4 gives ceil(2.6) = 3, an age of
            // 2.5 gives ceil(0.5) = 1.
            const int left = std::max(1, int(std::ceil(kCloseDelay - age_)));
            const Vector2 c = l.closeButton.center();
            placeWord(out, word(*text, std::to_string(left), std::max(8, int(l.closeButton.height * 0.45f)), true), c.x, c.y, 1,
                      Color(1, 1, 1, 0.85f));
        }
    }
}

}  // namespace hex
