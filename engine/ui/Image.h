#pragma once
#include "engine/core/FieldTraits.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace hex {

/// A rectangle filled with its sprite (or plain colour), tinted by `color`. Its alpha is the colour's
/// alpha; crossFadeAlpha moves that alpha over time.
class Image : public Graphic {
public:
    Asset<Texture> sprite;

    float alpha() const { return color.a; }
    /// Sets the alpha at once, ending a cross-fade in progress (the last write wins).
    void setAlpha(float a);

    /// Moves the alpha to `target` over `duration` seconds of game time (real time with
    /// ignoreTimeScale), so it stands still while the game is paused. Needs the UI system to tick;
    /// without one, or with a duration of 0 or less, the alpha is set at once.
    void crossFadeAlpha(float target, float duration, bool ignoreTimeScale);
    bool fading() const { return fading_; }
    /// Advances a cross-fade; false once it is over.
    bool tickFade(float scaledDt, float unscaledDt);

    void draw(UiDrawContext& ctx) override;

    static void reflect(TypeBuilder<Image>& t);

private:
    bool fading_ = false;
    bool fadeUnscaled_ = false;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeDuration_ = 0, fadeElapsed_ = 0;
    bool warnedSprite_ = false;
};

}  // namespace hex
