/*
 * Draws a tinted sprite quad and fades its alpha over time. crossFadeAlpha records the start,
 * target and duration and hands the image to the UI system; each tickFade then writes color.a
 * until it returns false, and setAlpha ends the fade early.
 */
#include "engine/ui/Image.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/UiSystem.h"

namespace hex {

void Image::setAlpha(float a) {
    fading_ = false;
    color.a = a;
}

void Image::crossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
    UiSystem* ui = engine().system<UiSystem>();
    if (duration <= 0 || !ui) {
        setAlpha(target);
        return;
    }
    fading_ = true;
    fadeUnscaled_ = ignoreTimeScale;
    // Starting from the present alpha lets a new fade take over from a running one without a jump.
    fadeFrom_ = color.a;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    ui->fadeStarted(*this);
}

bool Image::tickFade(float scaledDt, float unscaledDt) {
    if (!fading_) return false;
    fadeElapsed_ += fadeUnscaled_ ? unscaledDt : scaledDt;
    // Held at 1 so a long frame cannot overshoot the target. A fade from 1 to 0 over 2 seconds
    // stands at 0.75 after 0.5 seconds.
    const float t = fadeElapsed_ >= fadeDuration_ ? 1.0f : fadeElapsed_ / fadeDuration_;
    color.a = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t >= 1.0f) fading_ = false;
    return fading_;
}

void Image::draw(UiDrawContext& ctx) {
    OverlayQuad q;
    q.min = ctx.rect.min();
    q.max = ctx.rect.max();
    q.color = Color(color.r * ctx.tint.r, color.g * ctx.tint.g, color.b * ctx.tint.b, color.a * ctx.tint.a);
    // An image with no sprite name is a plain rectangle by choice and logs nothing.
    if (!sprite.name.empty() && !sprite.ptr && !warnedSprite_) {
        // Plain white stands in, so the element still shows where it is.
        warnedSprite_ = true;
        engine().log().warn("UI: Image on '" + object().path() + "' has no sprite named '" + sprite.name +
                            "'; drawn plain");
    }
    q.texture = sprite.ptr;
    ctx.out.quads.push_back(std::move(q));
}

void Image::reflect(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite)
        .property<float>("alpha", [](const Image& i) { return i.alpha(); },
                         [](Image& i, const float& a) { i.setAlpha(a); })
        .property<bool>("fading", [](const Image& i) { return i.fading(); }, nullptr);
}

HEX_REGISTER(Image, Graphic)

}  // namespace hex
