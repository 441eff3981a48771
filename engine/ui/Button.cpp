/*
 * Counts the fingers down on an element, derives its tint from that count, and runs the onClick
 * bindings when a click arrives.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/PointerEvent.h"

namespace hex {

void Button::click() {
    if (!interactable) return;
    invokeBindings(onClick, Json(), engine().log(), "Button on '" + object().path() + "'");
}

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return pressed() ? pressedColor : normalColor;
}

void Button::onPointerDown(const PointerEvent&) { ++pressCount_; }
void Button::onPointerUp(const PointerEvent&) {
    // onDisable clears the count while a finger may still be down; without this floor its later
    // release would leave -1, and the next press would not read as pressed.
    if (pressCount_ > 0) --pressCount_;
}
void Button::onPointerClick(const PointerEvent&) { click(); }
void Button::onDisable() { pressCount_ = 0; }

void Button::reflect(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .property<bool>("pressed", [](const Button& b) { return b.pressed(); }, nullptr)
        .op("click", &Button::click);
}

HEX_REGISTER(Button, Behaviour)

}  // namespace hex
