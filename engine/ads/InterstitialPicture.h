#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace hex {

/// The local interstitial's artwork: an advertisement for a made-up puzzle game, "Lantern Lake" (a boat
/// with a lantern on a moonlit lake at dusk), 16:9, with a blank gold button for the overlay to label.
/// The words are drawn over it by the overlay, at the screen's own resolution.
std::shared_ptr<Texture> makeInterstitialPicture(int width, int height);
/// A round close button: a white X on a dark disc; with `cross` false only the ring (the countdown).
std::shared_ptr<Texture> makeInterstitialCloseIcon(int size, bool cross);

/// Where the words and the button sit on the picture, as fractions of its width and height.
struct InterstitialArt {
    static constexpr float kTitleX = 0.06f, kTitleY = 0.60f, kTitleSize = 0.11f;
    static constexpr float kTaglineY = 0.50f, kTaglineSize = 0.045f;
    static constexpr float kButtonX0 = 0.06f, kButtonX1 = 0.31f, kButtonY0 = 0.16f, kButtonY1 = 0.27f;
    static constexpr float kButtonTextSize = 0.05f;
};

}  // namespace hex
