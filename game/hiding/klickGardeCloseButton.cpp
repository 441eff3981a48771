#include "game/hiding/klickGardeCloseButton.h"

#include "engine/anim/Animation.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/hiding/gardeOpenClosed.h"

namespace game {

namespace {
// The words dim while the doors swing, so a press that cannot land does not look as if it should.
constexpr float kReadyAlpha = 0.92f;
constexpr float kSwingingAlpha = 0.35f;
}  // namespace

gardeOpenClosed* klickGardeCloseButton::wardrobe() const { return hex::componentOf<gardeOpenClosed>(gardeDoors.get()); }

void klickGardeCloseButton::update() { showLabel(); }

void klickGardeCloseButton::toggleDoors() {
    hex::SceneObject* body = gardeDoors.get();
    if (!body) return;
    gardeOpenClosed* doors = wardrobe();
    // Playing the other clip mid-swing would throw the doors back to its first pose.
    if (doors && doors->swinging()) return;
    auto* anim = body->getComponent<hex::Animation>();
    if (gardeOpen) {
        if (anim) anim->play(gardeOpenClosed::kOpenClip);
        if (doors) doors->openDoor();
        gardeOpen = false;
    } else {
        if (anim) anim->play(gardeOpenClosed::kCloseClip);
        if (doors) doors->closeDoor();
        gardeOpen = true;
    }
    showLabel();
}

void klickGardeCloseButton::showLabel() {
    hex::Text* text = label.get();
    if (!text) return;
    const std::string& words = gardeOpen ? openText : closeText;
    if (text->text != words) text->text = words;
    const gardeOpenClosed* doors = wardrobe();
    text->color.a = doors && doors->swinging() ? kSwingingAlpha : kReadyAlpha;
}

HEX_REGISTER(klickGardeCloseButton, Behaviour)

}  // namespace game
