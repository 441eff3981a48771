#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextRenderer.h"

namespace hex {

class Engine;
class Log;
class Canvas;
class Graphic;
class Image;
class Button;
class Component;
struct TypeInfo;
class SceneObject;
struct GuiState;

/// The interface: turns touches into pointer events on canvas elements (beginFrame), runs image
/// cross-fades (afterUpdate), hosts the immediate-mode pass of onGUI hooks (render .. afterGUI) and
/// fills the overlay the renderer draws (afterGUI, before the renderer presents).
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    const char* name() const override { return "UiSystem"; }
    int order() const override { return -10; }
    void beginFrame() override;
    void afterUpdate(float dt) override;
    void render() override;
    void afterGUI() override;
    void sceneLoaded(int buildIndex) override;

    /// This frame's interface quads, bottom first.
    const OverlayDrawList& drawList() const { return drawList_; }
    /// Also append every frame's quads to this list; null to stop. Without a call, the renderer's
    /// overlay is used when the renderer is in this engine.
    void setOverlayTarget(OverlayDrawList* target) {
        target_ = target;
        targetChosen_ = true;
    }

    /// The topmost raycast-target element under a screen point (later siblings and higher canvas
    /// sort orders are on top), or null.
    SceneObject* raycast(Vector2 screenPoint);
    /// The object that gets the pointer events of a press at that point: the hit element, or the
    /// nearest parent carrying a behaviour (a button's label hands its press to the button).
    SceneObject* pressTargetAt(Vector2 screenPoint);
    /// Fingers currently pressing an element.
    int activePresses() const { return static_cast<int>(presses_.size()); }

    TextRenderer& text() { return text_; }
    Log& engineLog();
    GuiState& gui() { return *gui_; }

    // Called by components.
    void canvasEnabled(Canvas& c);
    void graphicEnabled(Graphic& g);
    void fadeStarted(Image& i);

private:
    struct Element {
        SceneObject* object;
        Rect rect;
        float scale;
        bool raycastTarget;
        Button* button;
    };
    // What a component class is to the UI, worked out once per class rather than cast per frame.
    enum KindBits : uint8_t { kRect = 1, kCanvas = 2, kSlider = 4, kGraphic = 8, kButton = 16 };
    uint8_t kindOf(const Component& c);
    /// Every drawable element of every active canvas, in drawing order.
    void collect(std::vector<Element>& out, bool forDrawing);
    void walk(SceneObject& o, const Rect& parent, float scale, std::vector<Element>& out, bool forDrawing);
    void reportOrphans();

    struct Press {
        Ref<SceneObject> target;
        Vector2 pressPosition{0};
    };

    Engine& engine_;
    TextRenderer text_;
    std::unique_ptr<GuiState> gui_;
    OverlayDrawList drawList_;
    OverlayDrawList* target_ = nullptr;
    bool targetChosen_ = false;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Graphic>> unchecked_;
    std::vector<Ref<Image>> fades_;
    std::map<int, Press> presses_;
    std::vector<Element> scratch_;
    std::map<const TypeInfo*, uint8_t> kinds_;
};

}  // namespace hex
