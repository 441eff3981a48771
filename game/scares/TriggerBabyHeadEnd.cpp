#include "game/scares/TriggerBabyHeadEnd.h"

#include "engine/core/Registration.h"
#include "game/atmosphere/playSoundEffects.h"
#include "game/menus/StartCameraAnimation.h"
#include "game/player/FPSControllerNEW.h"
#include "game/scares/TriggerSteps.h"
#include "game/support/ComponentOn.h"

namespace game {

namespace {

void setForwardSpeed(const hex::Ref<hex::SceneObject>& player, float speed) {
    if (auto* walk = componentOn<FPSControllerNEW>(player)) walk->forwardSpeed = speed;
}

// Runs on the player's walking behaviour, which outlives the trigger that starts it; it keeps only a
// reference to the player, so nothing of the trigger is touched after the wait.
hex::Routine slowPlayer(hex::Ref<hex::SceneObject> player) {
    setForwardSpeed(player, TriggerBabyHeadEnd::kSlowSpeed);
    co_await hex::Behaviour::wait(TriggerBabyHeadEnd::kSlowFor);
    setForwardSpeed(player, TriggerBabyHeadEnd::kNormalSpeed);
}

}  // namespace

void TriggerBabyHeadEnd::onTriggerEnter(hex::Collider& other) {
    if (!steps::enteredBy(other, tags("Player"))) return;
    steps::setActive(babyHead, true);
    if (auto* walk = componentOn<FPSControllerNEW>(Player)) walk->startRoutine(slowPlayer(Player));
    if (auto* bank = componentOn<playSoundEffects>(soundHolder)) bank->babyHeadEnd();
    if (auto* intro = componentOn<StartCameraAnimation>(gameController)) intro->changTheCameraView = true;
    steps::destroySelf(*this);
}

HEX_REGISTER(TriggerBabyHeadEnd, Behaviour)

}  // namespace game
