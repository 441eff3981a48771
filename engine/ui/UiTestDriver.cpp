/*
 * Drives UI elements with synthetic touches queued on the engine's input, so a test takes the same
 * route as a finger. Both ways of pressing first check that the element is usable, and report a
 * refusal through the error string with nothing queued. A tap also asks the UI system who would
 * receive the press, while a hold keeps its finger's state between calls until release.
 */
#include "engine/ui/UiTestDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace hex {

namespace {

bool checkElement(const SceneObject& element, std::string& error) {
    const auto* rt = element.getComponent<RectTransform>();
    if (!rt) {
        error = "'" + element.path() + "' is not a UI element (no RectTransform)";
        return false;
    }
    if (!element.activeInHierarchy()) {
        error = "'" + element.path() + "' is not active";
        return false;
    }
    if (!rt->rootCanvas()) {
        error = "'" + element.path() + "' has no Canvas above it";
        return false;
    }
    // Written as a negated test so that a NaN width or height is refused too.
    const Rect r = rt->screenRect();
    if (!(r.width > 0 && r.height > 0)) {
        error = "'" + element.path() + "' has an empty rectangle";
        return false;
    }
    return true;
}

}  // namespace

Vector2 elementCentre(const SceneObject& element) {
    const auto* rt = element.getComponent<RectTransform>();
    return rt ? rt->screenRect().center() : Vector2(0);
}

bool pressElement(Engine& engine, SceneObject& element, std::string& error) {
    if (!checkElement(element, error)) return false;
    const Vector2 p = elementCentre(element);
    // Without a UiSystem the cover check is skipped and the touch is still queued.
    if (auto* ui = engine.system<UiSystem>()) {
        SceneObject* target = ui->pressTargetAt(p);
        // The press lands on this element or on something inside it (its label, its knob).
        bool ours = false;
        for (const Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
            if (&t->object() == &element) ours = true;
        // The receiver may also be a parent: pressing a label inside a button yields the button,
        // found here by climbing from the label.
        for (const Transform* t = &element.transform(); t && !ours; t = t->parent())
            if (target && &t->object() == target) ours = true;
        if (!ours) {
            error = "'" + element.path() + "' is covered at (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                    ") by " + (target ? "'" + target->path() + "'" : std::string("nothing that takes touches"));
            return false;
        }
    }
    // Down and up queued together: the input reports Began in one frame and Ended in the next.
    static int next = 0;
    // Ids run from 9000 to 9999 and then repeat, so neighbouring taps never share a finger or
    // collide with the stick's 8000.
    const int id = kPressFingerBase + (next++ % 1000);
    engine.input().touchDown(id, p);
    engine.input().touchUp(id, p);
    return true;
}

bool TouchHold::hold(Engine& engine, SceneObject& element, Vector2 localPoint, std::string& error) {
    // Only the first hold runs the full check; later ones need just the RectTransform, so a drag
    // continues if the element turns inactive.
    if (!down_ && !checkElement(element, error)) return false;
    const auto* rt = element.getComponent<RectTransform>();
    if (!rt) {
        error = "'" + element.path() + "' is not a UI element (no RectTransform)";
        return false;
    }
    const Vector2 p = RectTransformUtility::localPointToScreenPoint(*rt, localPoint);
    if (!down_) {
        engine.input().touchDown(finger_, p);
        down_ = true;
    } else if (p != last_) {
        engine.input().touchMove(finger_, p);
    }
    // Kept so that an unchanged point queues no move and release lifts the finger where it last
    // was.
    last_ = p;
    return true;
}

void TouchHold::release(Engine& engine) {
    if (!down_) return;
    engine.input().touchUp(finger_, last_);
    down_ = false;
}

}  // namespace hex
