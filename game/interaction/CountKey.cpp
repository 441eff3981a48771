#include "game/interaction/CountKey.h"

#include <string>

#include "engine/core/Registration.h"
#include "engine/ui/Text.h"

namespace game {

// The text starts with whatever count the scene gave, not with a number typed into the text.
void CountKey::start() { show(); }

void CountKey::countUpkeys() {
    keys += 1;
    show();
}

void CountKey::countDownkeys() {
    keys -= 1;
    show();
}

void CountKey::show() {
    if (auto* text = keyText.get()) text->text = std::to_string(keys);
}

HEX_REGISTER(CountKey, Behaviour)

}  // namespace game
