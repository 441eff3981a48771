#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace hex {

class Input;
class TextRenderer;
struct OverlayDrawList;

/// The local interstitial on screen: a full-screen advertisement with an "Ad" mark in the top left
/// corner and a close button in the top right that turns up after kCloseDelay seconds (a countdown
/// stands there until then). While it is open it takes every touch and key of the frame; the close
/// button and the back key (Escape) close it once the button is up, a tap on the picture is a click.
class InterstitialOverlay {
public:
    static constexpr float kCloseDelay = 3.0f;

    enum class Outcome { None, Clicked, Closed };

    void open();
    void close() { open_ = false; }
    bool isOpen() const { return open_; }
    /// Unscaled seconds since it opened.
    float age() const { return age_; }
    bool closeButtonShown() const { return open_ && age_ >= kCloseDelay; }

    /// Where things are on a screen of that size (pixels, origin bottom-left).
    struct Layout {
        Rect picture;      // the advertisement, as large as fits with its own proportions
        Rect mark;         // "Ad"
        Rect closeButton;  // drawn
        Rect closeTarget;  // taken as a tap on it: larger than drawn, for fingers
    };
    static Layout layout(int screenWidth, int screenHeight);

    /// Reads the frame's touches and back key, then takes the input from the game.
    Outcome frame(Input& input, float unscaledSeconds, int screenWidth, int screenHeight);
    /// Adds its quads, bottom first; text needs a renderer (without one the words are left out).
    void draw(OverlayDrawList& out, TextRenderer* text, int screenWidth, int screenHeight);

private:
    std::shared_ptr<Texture> word(TextRenderer& text, const std::string& s, int px, bool bold);

    bool open_ = false;
    float age_ = 0;
    std::shared_ptr<Texture> picture_, closeIcon_, countdownIcon_;
    std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> words_;
};

}  // namespace hex
