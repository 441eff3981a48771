/*
 * Draws immediate-mode controls by appending quads to the GuiState of the pass in progress, and
 * answers each call from that state's pointers. guiBeginPass and guiEndPass bracket a pass, and
 * controls reach its state through pass(). Sliders and buttons take a number from nextId in call
 * order, and track() compares it with hotId to tell which one holds a finger, so a held control
 * must get the same number in each frame.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace hex {

namespace {
GuiState* current = nullptr;  // the pass in progress
GuiState* last = nullptr;     // for the warning about calls outside a pass
}  // namespace

void guiBeginPass(GuiState& s) {
    current = &s;
    last = &s;
    s.open = true;
}
void guiEndPass(GuiState& s) {
    s.open = false;
    if (current == &s) current = nullptr;
}
// Both pointers are raw, so a state must be forgotten before it is destroyed, or pass() could read
// freed memory.
void guiForget(GuiState& s) {
    if (current == &s) current = nullptr;
    if (last == &s) last = nullptr;
}

namespace {

GuiState* pass() {
    if (current) return current;
    // The last state outlives its pass here, which gives a stray call a log to warn in.
    if (last && !last->warnedOutside) {
        last->warnedOutside = true;
        if (last->system) last->system->engineLog().warn("UI: a Gui control was called outside onGUI; ignored");
    }
    return nullptr;
}

void drawStyled(GuiState& s, const Rect& screen, const GuiStyle& style) {
    OverlayQuad q;
    q.min = screen.min();
    q.max = screen.max();
    q.color = style.color;
    q.texture = style.background.ptr;  // a style without a texture is a plain colour
    s.quads.quads.push_back(std::move(q));
}

void drawText(GuiState& s, const Rect& screen, const std::string& text, const GuiStyle& style) {
    if (text.empty() || !s.system) return;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    parseTextAnchor(style.alignment, anchor);
    const int h = horizontalOf(anchor);
    auto tex = s.system->text().render(text, std::max(1, style.fontSize), style.bold,
                                       std::max(1, static_cast<int>(screen.width)), h);
    if (!tex) return;
    const float w = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
    float x = screen.x, y = screen.y;
    if (h == 1) x += (screen.width - w) * 0.5f;
    else if (h == 2) x += screen.width - w;
    const int v = verticalOf(anchor);
    // Screen y runs up, so row 0 is the top. For 20 pixel text in a 40 pixel high rectangle at y
    // 100, rows 0, 1 and 2 give y 120, 110 and 100.
    if (v == 0) y += screen.height - th;
    else if (v == 1) y += (screen.height - th) * 0.5f;
    x = std::round(x);
    y = std::round(y);
    OverlayQuad q;
    q.min = {x, y};
    q.max = {x + w, y + th};
    q.color = style.textColor;
    q.texture = std::move(tex);
    s.quads.quads.push_back(std::move(q));
}

const GuiState::Pointer* pointerById(const GuiState& s, int id) {
    for (const auto& p : s.pointers)
        if (p.id == id) return &p;
    return nullptr;
}

/// Takes the control hot when a finger goes down on it this frame; the held finger, or null.
const GuiState::Pointer* track(GuiState& s, int id, const Rect& screen) {
    // While one control is hot no other can take a press; among overlapping controls the first one
    // called wins.
    if (s.hotId < 0)
        for (const auto& p : s.pointers)
            if (p.began && !p.ended && screen.contains(p.position)) {
                s.hotId = id;
                s.hotPointer = p.id;
                break;
            }
    if (s.hotId != id) return nullptr;
    s.hotSeen = true;
    const GuiState::Pointer* p = pointerById(s, s.hotPointer);
    // The held finger is gone from the list; letting go here keeps the other controls from being
    // locked out.
    if (!p) s.hotId = -1;
    return p;
}

}  // namespace

// The flip turns the top edge into the bottom one: on a 720 pixel high screen, a rectangle 30 high
// at GUI y 10 starts at 720 - 10 - 30 = 680.
Rect Gui::toScreen(const Rect& r, float screenHeight) { return Rect(r.x, screenHeight - r.y - r.height, r.width, r.height); }

float Gui::horizontalSlider(Rect r, float value, float min, float max, const GuiStyle& track_, const GuiStyle& thumb) {
    GuiState* s = pass();
    const float lo = std::min(min, max), hi = std::max(min, max);
    // Clamping would let NaN through, so a value that is not finite becomes the low end.
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (!s) return value;
    const int id = s->nextId++;
    const Rect screen = toScreen(r, s->screenHeight);
    const float thumbW = std::min(thumb.fixedWidth > 0 ? thumb.fixedWidth : screen.height, screen.width);
    const float thumbH = thumb.fixedHeight > 0 ? thumb.fixedHeight : screen.height;
    const float travel = screen.width - thumbW;
    if (const GuiState::Pointer* p = track(*s, id, screen)) {
        if (travel > 0 && max != min) {
            // Taking off half the thumb centres it under the finger. On a bar 200 wide with a
            // thumb of 20, travel is 180, and a finger 100 from the left gives (100 - 10) / 180 =
            // 0.5. With min above max the value falls from left to right.
            const float t = std::clamp((p->position.x - screen.x - thumbW * 0.5f) / travel, 0.0f, 1.0f);
            value = std::clamp(min + (max - min) * t, lo, hi);
        }
        // Let go after the value is read, so the finger's last position still counts.
        if (p->ended) s->hotId = -1;
    }
    drawStyled(*s, screen, track_);
    const float t = max != min ? (value - min) / (max - min) : 0.0f;
    const float tx = screen.x + travel * std::clamp(t, 0.0f, 1.0f);
    const float ty = screen.y + (screen.height - thumbH) * 0.5f;
    drawStyled(*s, Rect(tx, ty, thumbW, thumbH), thumb);
    return value;
}

void Gui::label(Rect r, const std::string& text, const GuiStyle& style) {
    if (GuiState* s = pass()) drawText(*s, toScreen(r, s->screenHeight), text, style);
}

void Gui::box(Rect r, const GuiStyle& style, const std::string& text) {
    GuiState* s = pass();
    if (!s) return;
    const Rect screen = toScreen(r, s->screenHeight);
    drawStyled(*s, screen, style);
    drawText(*s, screen, text, style);
}

bool Gui::button(Rect r, const std::string& text, const GuiStyle& style) {
    GuiState* s = pass();
    if (!s) return false;
    const int id = s->nextId++;
    const Rect screen = toScreen(r, s->screenHeight);
    bool clicked = false;
    GuiStyle look = style;
    if (const GuiState::Pointer* p = track(*s, id, screen)) {
        look.color = Color(style.color.r * 0.78f, style.color.g * 0.78f, style.color.b * 0.78f, style.color.a);
        if (p->ended) {
            // Sliding off before release cancels the click.
            clicked = screen.contains(p->position);
            s->hotId = -1;
        }
    }
    drawStyled(*s, screen, look);
    drawText(*s, screen, text, look);
    return clicked;
}

}  // namespace hex
