#pragma once
// Immediate-mode controls for onGUI hooks: each call draws its control this frame and answers for the
// touches (or mouse) of this frame. Rectangles are in GUI coordinates: pixels from the top-left corner
// of the screen, y down. Called outside an onGUI pass, a control draws nothing and logs once.
#include <string>

#include "engine/render/OverlayDrawList.h"
#include "engine/ui/GuiStyle.h"
#include "engine/ui/Rect.h"

namespace hex {

class UiSystem;

struct Gui {
    /// A bar with a thumb; pressing anywhere on the bar and dragging moves the value to the finger.
    /// Returns the new value, within [min, max].
    static float horizontalSlider(Rect r, float value, float min, float max, const GuiStyle& track,
                                  const GuiStyle& thumb);
    static void label(Rect r, const std::string& text, const GuiStyle& style);
    static void box(Rect r, const GuiStyle& style, const std::string& text = "");
    /// True in the frame a touch that went down on it comes up on it.
    static bool button(Rect r, const std::string& text, const GuiStyle& style);

    /// GUI rectangle to screen pixels (origin bottom-left) for a screen of that height.
    static Rect toScreen(const Rect& guiRect, float screenHeight);
};

/// Per-system state of the immediate-mode pass (owned by UiSystem).
struct GuiState {
    struct Pointer {
        int id;
        Vector2 position;  // screen pixels, origin bottom-left
        bool began, ended;
    };
    bool open = false;
    float screenHeight = 0;
    std::vector<Pointer> pointers;  // this frame's touches, or the mouse when no finger is down
    OverlayDrawList quads;
    int nextId = 0;
    int hotId = -1;       // control holding a finger
    int hotPointer = 0;
    bool hotSeen = false;
    bool warnedOutside = false;
    UiSystem* system = nullptr;
};

}  // namespace hex
