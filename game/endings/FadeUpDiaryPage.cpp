#include "game/endings/FadeUpDiaryPage.h"

#include "engine/core/Registration.h"
#include "engine/core/Time.h"

namespace game {

void FadeUpDiaryPage::start() {
    fade = 0;
    graphics_.begin(object());
}

void FadeUpDiaryPage::update() {
    if (fade >= 1) return;
    // A speed left at 0 would leave the page unread: it shows at once instead.
    fade = fadeBlackSpeed > 0 ? fade + fadeBlackSpeed * time().deltaTime : 1;
    graphics_.apply(fade);
}

HEX_REGISTER(FadeUpDiaryPage, Behaviour)

}  // namespace game
