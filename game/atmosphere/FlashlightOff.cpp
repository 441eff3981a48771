#include "game/atmosphere/FlashlightOff.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/support/SettingsKeys.h"

namespace game {

namespace {
constexpr float kDim[] = {0.29f, 0.33f, 0.38f};
constexpr float kBright[] = {0.74f, 0.87f, 1.0f};
}  // namespace

void FlashlightOff::onTriggerEnter(hex::Collider& other) {
    if (fired_ || !other.object().compareTag(tags("Player"))) return;
    fired_ = true;
    reduced_ = engine().prefs().getInt(settings::kReducedFlicker, 0) == 1;
    if (auto* holder = animationHolder.get())
        if (auto* anim = holder->getComponent<hex::Animation>()) anim->stop(kHeadBobClip);
    if (auto* holder = soundHolder.get())
        if (auto* steps = holder->getComponent<hex::AudioSource>()) steps->stop();
    setWalking(false);
    setActive(touchArea, false);
    setActive(directionalLight, false);
    log("outage: the light fails");
    startRoutine(flickerLight());
}

hex::Routine FlashlightOff::flickerLight() {
    bank("flickerLight");
    ambient(kDim[0], kDim[1], kDim[2]);
    co_await wait(0.1f);
    // Reduced flicker drops the two quick flashes; the dark still falls at the same moment.
    if (!reduced_) ambient(kBright[0], kBright[1], kBright[2]);
    co_await wait(0.1f);
    if (!reduced_) ambient(kDim[0], kDim[1], kDim[2]);
    co_await wait(0.1f);
    ambient(0, 0, 0);
    if (auto* light = flashlight.get()) light->setEnabled(false);
    co_await wait(1.0f);
    bank("lightButton");
    co_await wait(2.7f);
    startRoutine(LightOn());
}

hex::Routine FlashlightOff::LightOn() {
    ambient(kBright[0], kBright[1], kBright[2]);
    if (auto* light = flashlight.get()) light->setEnabled(true);
    co_await wait(1.5f);
    setActive(face, true);
    bank("hexmorraFace");
    log("outage: the face");
    co_await wait(3.0f);
    setActive(face, false);
    setActive(directionalLight, true);
    setWalking(true);
    setActive(touchArea, true);
    log("outage: control back");
    scene().destroy(object());
}

void FlashlightOff::ambient(float red, float green, float blue) {
    auto* render = engine().system<hex::RenderSystem>();
    if (!render) return;
    hex::Color c = render->ambient();
    c.r = red;
    c.g = green;
    c.b = blue;
    render->setAmbient(c);
}

void FlashlightOff::bank(const std::string& operation) {
    auto* holder = soundHolder.get();
    hex::Component* sounds = holder ? holder->getComponent("PlaySounds") : nullptr;
    const hex::OperationInfo* op = sounds ? sounds->type().operation(operation) : nullptr;
    if (!op) return;
    op->call(*sounds, nlohmann::json());
}

void FlashlightOff::setActive(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* target = o.get()) target->setActive(on);
}

void FlashlightOff::setWalking(bool on) {
    if (auto* body = stopMovement.get())
        if (auto* walk = body->getComponent<FPSControllerNEW>()) walk->setEnabled(on);
}

HEX_REGISTER(FlashlightOff, Behaviour)

}  // namespace game
