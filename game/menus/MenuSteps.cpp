/*
 * Gives the menu screens their shared steps. show(), click() and pauseSounds() look their target
 * up on every call and do nothing when it is missing, so callers can chain them without checking
 * their fields.
 */
#include "game/menus/MenuSteps.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/atmosphere/StopAllSound.h"
#include "game/atmosphere/soundEffectsMenu.h"
#include "game/support/ComponentOn.h"

namespace game::menus {

void show(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}

void click(const hex::Ref<hex::SceneObject>& ljudHolder) {
    if (auto* sounds = componentOn<soundEffectsMenu>(ljudHolder)) sounds->buttonClick();
}

// There is one scale for the engine and no count of pauses: the last value written wins, so a
// single 1 ends a pause that several screens asked for.
void setTimeScale(hex::Engine& engine, float scale) { engine.time().timeScale = scale; }

void pauseSounds(const hex::Ref<hex::SceneObject>& audioStop, bool paused) {
    if (auto* sounds = componentOn<StopAllSound>(audioStop)) {
        if (paused)
            sounds->stopSounds();
        else
            sounds->startSounds();
    }
}

// Asks about the whole hierarchy, so a hidden parent screen counts as much as a hidden button.
bool onScreen(const hex::Behaviour& self) { return self.object().activeInHierarchy(); }

}  // namespace game::menus
