#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiBinding.h"

namespace hex {

/// A pressable element: a touch that goes down and comes up on it calls its onClick bindings. Its
/// Graphics are tinted while pressed or not interactable, so the player sees the press land.
class Button : public Behaviour {
public:
    bool interactable = true;
    std::vector<UiBinding> onClick;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Runs the bindings as a click would (when interactable).
    void click();
    bool pressed() const { return pressCount_ > 0; }
    /// The tint for the Graphics on this object right now.
    Color tint() const;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void onDisable() override;

    static void reflect(TypeBuilder<Button>& t);

private:
    int pressCount_ = 0;  // fingers down on it
};

}  // namespace hex
