/*
 * Runs a one-time blackout as two chained coroutines, set off by the player's entry. The trigger
 * saves the ambient colour and takes away movement, then flickerLight() stutters the ambient down
 * to black and hands over to LightOn(), which restores the light, shows the face and gives control
 * back. The waits add up to 4 s in the first routine and 4.5 s in the second, so the player is
 * held for about 8.5 s.
 */
#include "game/atmosphere/FlashlightOff.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/support/SettingsKeys.h"

namespace game {

namespace {
// The outage's two lit colours are the house's usual ambient ("bright") and a dimmer one. This house
// is dark, so the light comes back to the ambient it had, and "dim" keeps the same ratio to it.
constexpr float kDimOfBright[] = {0.29f / 0.74f, 0.33f / 0.87f, 0.38f / 1.0f};
}  // namespace

void FlashlightOff::onTriggerEnter(hex::Collider& other) {
    if (fired_ || !other.object().compareTag(tags("Player"))) return;
    // Set before anything else, so a second entry during the sequence cannot start it again.
    fired_ = true;
    // Must be read before the first dim(), since dim() and bright() both derive their colours from
    // it. Without a render system the default colour stays.
    if (auto* render = engine().system<hex::RenderSystem>()) normal_ = render->ambient();
    // Read once here, so the whole outage keeps to one setting even if the player changes it
    // meanwhile.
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
    dim();
    co_await wait(0.1f);
    // Reduced flicker drops the two quick flashes; the dark still falls at the same moment.
    if (!reduced_) bright();
    co_await wait(0.1f);
    if (!reduced_) dim();
    co_await wait(0.1f);
    // Falls 0.3 s after the start in either mode, because the waits above run even when the
    // flashes are skipped.
    ambient(0, 0, 0);
    if (auto* light = flashlight.get()) light->setEnabled(false);
    co_await wait(1.0f);
    bank("lightButton");
    co_await wait(2.7f);
    // The second half is a routine of its own, and this one ends here.
    startRoutine(LightOn());
}

hex::Routine FlashlightOff::LightOn() {
    bright();
    if (auto* light = flashlight.get()) light->setEnabled(true);
    co_await wait(1.5f);
    setActive(face, true);
    bank("hexmorraFace");
    log("outage: the face");
    co_await wait(3.0f);
    setActive(face, false);
    // Undoes what the trigger switched off, once the face is hidden again.
    setActive(directionalLight, true);
    setWalking(true);
    setActive(touchArea, true);
    log("outage: control back");
    // Comes last because the steps above still use this component's fields.
    scene().destroy(object());
}

void FlashlightOff::ambient(float red, float green, float blue) {
    auto* render = engine().system<hex::RenderSystem>();
    if (!render) return;
    // Starts from the current ambient so that its alpha survives; only the three colour channels
    // are replaced.
    hex::Color c = render->ambient();
    c.r = red;
    c.g = green;
    c.b = blue;
    render->setAmbient(c);
}

void FlashlightOff::dim() {
    // Scales each channel separately. With the default normal_ red becomes 0.74 * 0.29 / 0.74 =
    // 0.29; a darker house dims in the same proportion.
    ambient(normal_.r * kDimOfBright[0], normal_.g * kDimOfBright[1], normal_.b * kDimOfBright[2]);
}

void FlashlightOff::bright() {
    ambient(normal_.r, normal_.g, normal_.b);
}

void FlashlightOff::bank(const std::string& operation) {
    sounds_.call(soundHolder, operation);
}

void FlashlightOff::setActive(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* target = o.get()) target->setActive(on);
}

void FlashlightOff::setWalking(bool on) {
    // Disables just the controller component, so the body itself stays active. A missing body or
    // controller is skipped.
    if (auto* body = stopMovement.get())
        if (auto* walk = body->getComponent<FPSControllerNEW>()) walk->setEnabled(on);
}

HEX_REGISTER(FlashlightOff, Behaviour)

}  // namespace game
