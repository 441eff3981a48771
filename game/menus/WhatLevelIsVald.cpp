#include "game/menus/WhatLevelIsVald.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"

namespace game {

const char* WhatLevelIsVald::chosenScene() const {
    if (warehouse) return "Warehouse";
    if (hotel) return "Hotel";
    if (yard) return "Farm";
    if (swamp) return "Forest";
    return nullptr;
}

void WhatLevelIsVald::play() {
    // Chosen now: a flag changed during the wait does not change the level.
    if (const char* scene = chosenScene()) startRoutine(startLevel(scene));
}

hex::Routine WhatLevelIsVald::startLevel(const char* scene) {
    co_await wait(kStartAfter);
    engine().scenes().loadScene(scene);
}

HEX_REGISTER(WhatLevelIsVald, Behaviour)

}  // namespace game
