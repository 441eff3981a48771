/*
 * Decides on each update whether a ray through the screen's centre meets something a tap would act
 * on, and switches the dot to match. update() asks lookingAtTappable(), which casts up to three
 * rays, for doors, pickups and cabinets in turn, and stops at the first that finds a matching tag.
 */
#include "game/interaction/TapHint.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "game/interaction/OpenDoor.h"
#include "game/support/SettingsKeys.h"
#include "game/support/TapHits.h"

namespace game {

namespace {
// What the pickup handler takes or opens with a tap.
constexpr std::string_view kPickups[] = {
    TapHint::tags("spruta"),   TapHint::tags("doorkey"),    TapHint::tags("keyPiece"),   TapHint::tags("diary"),
    TapHint::tags("MetalCan"), TapHint::tags("boxOverKey"), TapHint::tags("hyllaRasar"), TapHint::tags("babyWatch"),
    TapHint::tags("bookPage")};

bool pickedUpByTap(std::string_view tag) { return std::find(std::begin(kPickups), std::end(kPickups), tag) != std::end(kPickups); }
}  // namespace

bool TapHint::lookingAtTappable() {
    hex::Camera* camera = tapCamera(engine());
    if (!camera) return false;
    // Half the pixel size is the centre: 1920 by 1080 gives the point (960, 540).
    const hex::Ray ray = camera->screenPointToRay({camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f});
    const hex::Engine& e = engine();
    hex::RaycastHit hit;
    // Each tap handler casts its own ray, with its own reach and layers; ask each the same way.
    uint32_t doorLayers = hex::kAllLayers;
    if (auto* holder = dispatcher.get())
        if (auto* d = holder->getComponent<OpenDoor>()) doorLayers = d->tapLayers();
    if (hex::Physics::raycast(e, ray.origin, ray.direction, OpenDoor::kTapRange, doorLayers, hit) && hit.object &&
        OpenDoor::dispatches(hit.object->tag()))
        return true;
    if (hex::Physics::raycast(e, ray.origin, ray.direction, kPickupRange, hex::kDefaultRaycastLayers, hit) && hit.object &&
        pickedUpByTap(hit.object->tag()))
        return true;
    // A cabinet 3.5 units away gives no dot, while a pickup at that distance is within the 4 units
    // tested above.
    return hex::Physics::raycast(e, ray.origin, ray.direction, kCabinetRange, hex::kAllLayers, hit) && hit.object &&
           hit.object->compareTag(tags("cabinet"));
}

void TapHint::update() {
    auto* dot = hint.get();
    if (!dot) return;
    // An unset preference reads as 1, so the hint starts on; at 0 the && skips the raycasts.
    const bool on = engine().prefs().getInt(settings::kTapHint, 1) != 0 && lookingAtTappable();
    if (dot->activeSelf() != on) dot->setActive(on);
}

HEX_REGISTER(TapHint, Behaviour)

}  // namespace game
