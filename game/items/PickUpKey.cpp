#include "game/items/PickUpKey.h"

#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/interaction/CountKey.h"
#include "game/support/ComponentOn.h"
#include "game/support/SoundPlay.h"

namespace game {

void PickUpKey::onTriggerEnter(hex::Collider& other) {
    hex::SceneObject& key = other.object();
    // A key already taken this frame (two of its colliders reported) is not counted again.
    if (!key.compareTag(tags("key")) || key.destroyPending()) return;
    if (auto* counter = componentOn<CountKey>(scriptHolder)) counter->countUpkeys();
    sound::atPosition(*this, pickup);
    key.scene().destroy(key);
}

HEX_REGISTER(PickUpKey, Behaviour)

}  // namespace game
