/*
 * Flips a stored preference between 1 and 0 and rewrites its label on enabling and after each
 * accepted toggle.
 */
#include "game/menus/SettingSwitch.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuSteps.h"

namespace game {

bool SettingSwitch::set() const { return !key.empty() && engine().prefs().getInt(key, 0) == 1; }

void SettingSwitch::onEnable() { show(); }

void SettingSwitch::toggle() {
    if (key.empty() || !menus::onScreen(*this)) return;
    engine().prefs().setInt(key, set() ? 0 : 1);
    show();
}

void SettingSwitch::show() {
    // With shownOnWhenSet false and a stored 1, true == false fails and the label reads "Off".
    if (auto* text = valueText.get()) text->text = set() == shownOnWhenSet ? "On" : "Off";
}

HEX_REGISTER(SettingSwitch, Behaviour)

}  // namespace game
