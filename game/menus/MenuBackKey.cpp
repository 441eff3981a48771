/*
 * Turns one Escape press into one step back in the menu. update() calls back(), which tries the
 * quit screen, the card, the score board, the two back signs and last the room, and stops at the
 * first that applies. The board and the back signs are left through their own press(). When none
 * applies, the key does nothing.
 */
#include "game/menus/MenuBackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/input/Input.h"
#include "game/menus/CheckingGDPR.h"
#include "game/menus/ClickBackButton2.h"
#include "game/menus/MenuSteps.h"
#include "game/menus/PressBack1.h"
#include "game/menus/PressBack2.h"
#include "game/menus/PressHighscoreOk.h"
#include "game/menus/PressPlay.h"
#include "game/support/ComponentOn.h"

namespace game {

namespace {

// An empty reference counts as not shown.
bool shown(const hex::Ref<hex::SceneObject>& o) { return o.get() && o.get()->activeInHierarchy(); }

/// The behaviour T on the object, when it is there and answering.
template <class T>
T* live(const hex::Ref<hex::SceneObject>& o) {
    T* b = componentOn<T>(o);
    return b && b->isActiveAndEnabled() ? b : nullptr;
}

}  // namespace

void MenuBackKey::update() {
    if (engine().input().getKeyDown("Escape")) back();
}

void MenuBackKey::back() {
    // Tested first because the room's PressPlay can still be live behind the quit screen: the last
    // branch would then activate the screen again instead of closing it.
    if (shown(quitScreen)) return quitScreen.get()->setActive(false);
    if (auto* c = componentOn<ClickBackButton2>(card); c && shown(card)) {
        menus::click(c->ljudHolder);
        menus::show(c->helpMenu, false);
        return menus::show(c->menuButtons, true);
    }
    if (auto* ok = live<PressHighscoreOk>(highscoreOk)) return ok->press();
    // A non-null result from live() means the reference holds an object, so it can be dereferenced
    // for press().
    if (auto* b = live<PressBack1>(backButton1)) return b->press(*backButton1.get());
    if (auto* b = live<PressBack2>(backButton2)) return b->press(*backButton2.get());
    auto* consent = componentOn<CheckingGDPR>(privacy);
    // PressHelp and PressHighscore switch PressPlay off when pressed, so a live one stands for
    // being in the room. The privacy question is told by asking() instead.
    if (live<PressPlay>(playButton) || (consent && consent->asking()))
        if (auto* q = quitScreen.get()) q->setActive(true);
}

HEX_REGISTER(MenuBackKey, Behaviour)

}  // namespace game
