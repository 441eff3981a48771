/*
 * Finds the sign under a new touch and carries out the shared effects of a press: the sound, the
 * camera clip and the switching of button behaviours. Where the needed component is not found on a
 * rig or button, that effect is skipped and the others still happen.
 */
#include "game/menus/StageSteps.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/atmosphere/SoundHolder.h"
#include "game/menus/PressHelp.h"
#include "game/menus/PressHighscore.h"
#include "game/menus/PressPlay.h"
#include "game/menus/PressQuit.h"

namespace game::stage {

hex::SceneObject* tappedSign(hex::Engine& engine, std::string_view tag) {
    hex::Camera* camera = nullptr;
    auto* ui = engine.system<hex::UiSystem>();
    for (const hex::Touch& touch : engine.input().touches()) {
        if (touch.phase != hex::TouchPhase::Began) continue;
        // A press on a panel or button over the stage is the panel's, not the sign's behind it.
        if (ui && ui->raycast(touch.position)) continue;
        // The main camera is looked up at the first touch that needs it and reused for the rest;
        // without one no ray can be cast, so the search ends.
        if (!camera && !(camera = hex::Camera::main(engine))) return nullptr;
        const hex::Ray ray = camera->screenPointToRay(touch.position);
        hex::RaycastHit hit;
        if (!hex::Physics::raycast(engine, ray.origin, ray.direction, kTapLength, hex::kDefaultRaycastLayers, hit))
            continue;
        // A hit on an object with another tag moves on to the next touch, so something standing in
        // front hides the sign.
        if (hit.object && hit.object->tag() == tag) return hit.object;
    }
    return nullptr;
}

void roomLive(const hex::Ref<hex::SceneObject>& quitButton, const hex::Ref<hex::SceneObject>& helpButton,
              const hex::Ref<hex::SceneObject>& playButton, const hex::Ref<hex::SceneObject>& highscoreKnapp) {
    setLive<PressQuit>(quitButton, true);
    setLive<PressHelp>(helpButton, true);
    setLive<PressPlay>(playButton, true);
    setLive<PressHighscore>(highscoreKnapp, true);
}

void pressSound(const hex::Ref<hex::SceneObject>& rig) {
    if (auto* sound = componentOn<SoundHolder>(rig)) sound->knappTryckning();
}

void moveCamera(const hex::Ref<hex::SceneObject>& rig, const char* clip) {
    if (auto* anim = componentOn<hex::Animation>(rig)) anim->play(clip);
}

}  // namespace game::stage
