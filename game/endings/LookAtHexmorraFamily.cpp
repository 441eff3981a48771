/*
 * Two flags, set from outside, are read every frame. While `ifEnd` is set, this object's own
 * `health` runs down, its loss becomes the alpha of both overlays and the sound is faded up.
 * `ifEndfadeDown` only fades the sound down and leaves the overlays as they are.
 */
#include "game/endings/LookAtHexmorraFamily.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/atmosphere/PlayMusic.h"
#include "game/support/ComponentOn.h"

namespace game {

namespace {
// A reference set in the scene is replaced only when the named object exists and has an image;
// otherwise it stays.
void takeOverlay(hex::Engine& engine, const char* name, hex::Ref<hex::Image>& into) {
    if (hex::SceneObject* o = engine.scenes().find(name))
        if (auto* image = o->getComponent<hex::Image>()) into.reset(image);
}
void setAlpha(const hex::Ref<hex::Image>& overlay, float a) {
    if (auto* image = overlay.get()) image->setAlpha(a);
}
}  // namespace

void LookAtHexmorraFamily::start() {
    // Kept as the full measure for the overlays' alpha, since `health` itself is run down.
    startingHealth_ = health;
    decayModifier_ = healthDecayRate != 0 ? health / healthDecayRate : 0;
    (void)healthDecayRateModifier_;
    takeOverlay(engine(), "EndScreenEffectBlood", staticRenderer);
    takeOverlay(engine(), "EndScreenEffectBrus", staticRenderer2);
    setAlpha(staticRenderer, 0);
}

void LookAtHexmorraFamily::update() {
    if (ifEnd) DecreaseHealth();
    if (ifEndfadeDown) IncreaseHealth();
}

void LookAtHexmorraFamily::DecreaseHealth() {
    // From 100 at 20 a second, two seconds leave 60, an alpha of 0.4; after five the overlays are
    // opaque.
    health -= healthDecayRate * time().deltaTime;
    if (auto* sound = componentOn<PlayMusic>(screenSoundHolder)) sound->fadeUp();
    // Past 1 once health is below 0: the overlay is simply opaque.
    const float a = startingHealth_ != 0 ? 1 - health / startingHealth_ : 1;
    setAlpha(staticRenderer, a);
    setAlpha(staticRenderer2, a);
}

void LookAtHexmorraFamily::IncreaseHealth() {
    if (auto* sound = componentOn<PlayMusic>(screenSoundHolder)) sound->fadeDown();
}

HEX_REGISTER(LookAtHexmorraFamily, Behaviour)

}  // namespace game
