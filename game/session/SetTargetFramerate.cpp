/*
 * Copies the refresh rate the application reports into the frame cap once, at start, so this
 * behaviour does not follow a later change of rate.
 */
#include "game/session/SetTargetFramerate.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace game {

void SetTargetFramerate::start() {
    hex::Application& app = engine().app();
    app.targetFrameRate = app.refreshRate;
    app.vSyncCount = 0;
}

HEX_REGISTER(SetTargetFramerate, Behaviour)

}  // namespace game
