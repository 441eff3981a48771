/*
 * Keeps one process-wide set of hooks and gives each harness a copy with the game's own added.
 */
#include "engine/platform/PlatformHooks.h"

#include "engine/core/Engine.h"
#include "engine/core/GameDescription.h"

namespace hex {

PlatformHooks& platformHooks() {
    static PlatformHooks hooks;
    return hooks;
}

PlatformHooks harnessHooks(Engine& engine) {
    // Copied by value, so what the game fills in stays out of the shared set.
    PlatformHooks hooks = platformHooks();
    if (const GameDescription* game = engine.game(); game && game->addHarnessHooks) game->addHarnessHooks(engine, hooks);
    return hooks;
}

}  // namespace hex
