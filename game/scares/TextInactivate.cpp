#include "game/scares/TextInactivate.h"

#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TextInactivate::onEnable() {
    placeAt(kStartHeight);
    travelDown = true;
}

void TextInactivate::update() {
    const float dt = time().deltaTime;
    if (travelDown) {
        timer -= dt;
        if (auto* rt = getComponent<hex::RectTransform>()) rt->anchoredPosition.y -= kSinkSpeed * dt;
    }
    if (timer < 0) {
        travelDown = false;
        timer = kShowFor;
        object().setActive(false);
        placeAt(kStartHeight);
    }
}

// A notice's place is its rectangle's; without one it has no place on the screen to move.
void TextInactivate::placeAt(float height) {
    if (auto* rt = getComponent<hex::RectTransform>()) rt->anchoredPosition = {0, height};
}

HEX_REGISTER(TextInactivate, Behaviour)

}  // namespace game
