#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace hex {

// The immediate-mode pass in progress (Gui.cpp reads it).
void guiBeginPass(GuiState& s);
void guiEndPass(GuiState& s);
void guiForget(GuiState& s);

UiSystem::UiSystem(Engine& engine) : engine_(engine), text_(engine.log()), gui_(std::make_unique<GuiState>()) {
    gui_->system = this;
    // Canvases that came up before this system (tests, tools) announce nothing; find them.
    for (SceneObject* o : engine.scenes().allObjects())
        if (auto* c = o->getComponent<Canvas>(); c && c->isActiveAndEnabled()) canvasEnabled(*c);
}

UiSystem::~UiSystem() { guiForget(*gui_); }

Log& UiSystem::engineLog() { return engine_.log(); }

void UiSystem::canvasEnabled(Canvas& c) {
    for (auto& r : canvases_)
        if (r.get() == &c) return;
    canvases_.emplace_back(&c);
}

void UiSystem::graphicEnabled(Graphic& g) {
    if (!g.warnedNoCanvas) unchecked_.emplace_back(&g);
}

void UiSystem::fadeStarted(Image& i) {
    for (auto& r : fades_)
        if (r.get() == &i) return;
    fades_.emplace_back(&i);
}

void UiSystem::sceneLoaded(int) {
    // Fingers pressing the old scene's elements lift into nothing.
    presses_.clear();
}

void UiSystem::reportOrphans() {
    // Checked a frame late, so code that builds a tree and then parents it is not blamed.
    auto list = std::move(unchecked_);
    unchecked_.clear();
    for (auto& r : list) {
        Graphic* g = r.get();
        if (!g || g->warnedNoCanvas || !g->isActiveAndEnabled()) continue;
        if (!g->object().getComponentInParent<Canvas>()) {
            g->warnedNoCanvas = true;
            engine_.log().warn("UI: " + g->typeName() + " on '" + g->object().path() +
                               "' has no Canvas above it; not drawn and not pressable");
        }
    }
}

uint8_t UiSystem::kindOf(const Component& c) {
    auto it = kinds_.find(&c.type());
    if (it != kinds_.end()) return it->second;
    // Every component of one registered class has the same answer.
    uint8_t k = 0;
    if (dynamic_cast<const RectTransform*>(&c)) k |= kRect;
    if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
    if (dynamic_cast<const Slider*>(&c)) k |= kSlider;
    if (dynamic_cast<const Graphic*>(&c)) k |= kGraphic;
    if (dynamic_cast<const Button*>(&c)) k |= kButton;
    kinds_.emplace(&c.type(), k);
    return k;
}

void UiSystem::walk(SceneObject& o, const Rect& parent, float scale, std::vector<Element>& out, bool forDrawing) {
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = nullptr;
    bool isCanvas = false, raycast = false, drawn = false;
    Slider* slider = nullptr;
    Button* button = nullptr;
    for (auto& c : o.components()) {
        if (c->destroyed()) continue;
        const uint8_t k = kindOf(*c);
        if (!k) continue;
        if ((k & kRect) && !rt) rt = static_cast<RectTransform*>(c.get());
        if (k & kCanvas) isCanvas = true;
        if ((k & kSlider) && !slider) slider = static_cast<Slider*>(c.get());
        if ((k & kButton) && !button) button = static_cast<Button*>(c.get());
        if ((k & kGraphic) && c->enabled()) {
            drawn = true;
            raycast = raycast || static_cast<Graphic*>(c.get())->raycastTarget;
        }
    }
    Rect r = parent;
    if (rt && !isCanvas) r = rt->layoutIn(parent, scale);
    if (forDrawing && slider && slider->isActiveAndEnabled()) slider->updateVisuals();
    if (drawn) out.push_back({&o, r, scale, raycast, button && button->isActiveAndEnabled() ? button : nullptr});
    // Indexed, so a list that changes under us (it should not while walking) cannot be overrun.
    const auto& kids = o.transform().children();
    for (size_t i = 0; i < kids.size(); ++i) {
        SceneObject& child = kids[i]->object();
        bool nested = false;
        for (auto& c : child.components())
            if (!c->destroyed() && (kindOf(*c) & kCanvas)) nested = true;
        if (nested) continue;  // nested canvases are sorted on their own
        walk(child, r, scale, out, forDrawing);
    }
}

void UiSystem::collect(std::vector<Element>& out, bool forDrawing) {
    out.clear();
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& r) { return !r.get(); }),
                    canvases_.end());
    std::vector<Canvas*> live;
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) live.push_back(c);
    // A canvas inside another sorts with the top one, after it (it registered later).
    auto sortKey = [](Canvas* c) {
        int key = c->sortOrder;
        for (const Transform* t = c->transform().parent(); t; t = t->parent())
            if (auto* up = t->object().getComponent<Canvas>()) key = up->sortOrder;
        return key;
    };
    std::stable_sort(live.begin(), live.end(), [&](Canvas* a, Canvas* b) { return sortKey(a) < sortKey(b); });
    const Application& app = engine_.app();
    const Rect screen(0, 0, static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight));
    for (Canvas* c : live) {
        auto* rt = c->getComponent<RectTransform>();
        const Rect area = rt && c->object().transform().parent() &&
                                  c->object().transform().parent()->object().getComponentInParent<Canvas>()
                              ? rt->screenRect()
                              : screen;
        const float scale = rt ? rt->scaleFactor() : c->scaleFactor();
        walk(c->object(), area, scale, out, forDrawing);
    }
}

SceneObject* UiSystem::raycast(Vector2 p) {
    collect(scratch_, false);
    for (size_t i = scratch_.size(); i-- > 0;)
        if (scratch_[i].raycastTarget && scratch_[i].rect.contains(p)) return scratch_[i].object;
    return nullptr;
}

SceneObject* UiSystem::pressTargetAt(Vector2 p) {
    SceneObject* hit = raycast(p);
    for (SceneObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr) {
        for (auto& c : o->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) return o;
        if (o->getComponent<Canvas>()) break;  // events do not leave the canvas
    }
    return hit;
}

namespace {

void deliver(SceneObject* o, void (Behaviour::*hook)(const PointerEvent&), const PointerEvent& e) {
    if (!o) return;
    // A handler may add or remove components; go over a snapshot and re-check each one.
    std::vector<Ref<Behaviour>> list;
    for (auto& c : o->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (auto& r : list)
        if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) (b->*hook)(e);
}

}  // namespace

void UiSystem::beginFrame() {
    if (!targetChosen_) {
        // Systems all exist by the first frame; the renderer, when there is one, draws our quads.
        targetChosen_ = true;
        if (auto* r = engine_.system<RenderSystem>()) target_ = &r->overlay();
    }
    reportOrphans();
    const Input& in = engine_.input();
    std::vector<int> seen;
    for (const Touch& t : in.touches()) {
        seen.push_back(t.fingerId);
        PointerEvent e;
        e.position = t.position;
        e.delta = t.deltaPosition;
        e.pointerId = t.fingerId;
        if (t.phase == TouchPhase::Began) {
            SceneObject* target = pressTargetAt(t.position);
            if (!target) continue;  // the 3D world's touch: the game casts its own rays
            if (auto old = presses_.find(t.fingerId); old != presses_.end()) {
                // The same finger id again without an end in between: let the old press go first.
                const Ref<SceneObject> was = old->second.target;
                presses_.erase(old);
                deliver(was.get(), &Behaviour::onPointerUp, e);
            }
            presses_[t.fingerId] = Press{Ref<SceneObject>(target), t.position};
            e.pressPosition = t.position;
            deliver(target, &Behaviour::onPointerDown, e);
            continue;
        }
        auto it = presses_.find(t.fingerId);
        if (it == presses_.end()) continue;
        e.pressPosition = it->second.pressPosition;
        SceneObject* target = it->second.target.get();
        if (t.phase == TouchPhase::Moved && t.deltaPosition != Vector2(0)) {
            deliver(target, &Behaviour::onDrag, e);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            const Ref<SceneObject> pressed = it->second.target;
            presses_.erase(it);
            deliver(pressed.get(), &Behaviour::onPointerUp, e);
            // A click needs the finger to come up on what it pressed.
            if (t.phase == TouchPhase::Ended && pressed.get() && pressTargetAt(t.position) == pressed.get())
                deliver(pressed.get(), &Behaviour::onPointerClick, e);
        }
    }
    // Fingers that vanished without an end (input reset) lift too.
    for (auto it = presses_.begin(); it != presses_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        PointerEvent e;
        e.pointerId = it->first;
        e.pressPosition = e.position = it->second.pressPosition;
        const Ref<SceneObject> pressed = it->second.target;
        it = presses_.erase(it);
        deliver(pressed.get(), &Behaviour::onPointerUp, e);
    }
}

void UiSystem::afterUpdate(float dt) {
    const float unscaled = engine_.time().unscaledDeltaTime;
    auto list = fades_;
    fades_.clear();
    for (auto& r : list)
        if (Image* i = r.get(); i && i->tickFade(dt, unscaled)) fades_.push_back(r);
    // A fade started by a callback during the ticks is already in fades_ through fadeStarted.
}

void UiSystem::render() {
    GuiState& g = *gui_;
    g.quads.clear();
    g.nextId = 0;
    g.hotSeen = false;
    g.screenHeight = static_cast<float>(engine_.app().screenHeight);
    g.pointers.clear();
    const Input& in = engine_.input();
    for (const Touch& t : in.touches())
        g.pointers.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began,
                              t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled});
    if (g.pointers.empty() && (in.getMouseButton(0) || in.getMouseButtonDown(0) || in.getMouseButtonUp(0)))
        g.pointers.push_back({-1, in.mousePosition(), in.getMouseButtonDown(0), in.getMouseButtonUp(0)});
    guiBeginPass(g);
}

void UiSystem::afterGUI() {
    GuiState& g = *gui_;
    guiEndPass(g);
    if (g.hotId >= 0 && !g.hotSeen) g.hotId = -1;  // its control was not drawn this frame

    drawList_.clear();
    collect(scratch_, true);
    for (const Element& el : scratch_) {
        UiDrawContext ctx{drawList_, text_, el.rect, el.scale, el.button ? el.button->tint() : Color(1, 1, 1, 1)};
        for (auto& c : el.object->components())
            if (!c->destroyed() && c->enabled() && (kindOf(*c) & kGraphic)) static_cast<Graphic*>(c.get())->draw(ctx);
    }
    // Immediate-mode controls go over every canvas.
    drawList_.quads.insert(drawList_.quads.end(), std::make_move_iterator(g.quads.quads.begin()),
                           std::make_move_iterator(g.quads.quads.end()));
    g.quads.clear();
    if (target_) target_->quads.insert(target_->quads.end(), drawList_.quads.begin(), drawList_.quads.end());
}

HEX_REGISTER_SYSTEM(UiSystem)

}  // namespace hex
