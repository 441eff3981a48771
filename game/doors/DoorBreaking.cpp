/*
 * Stateless steps for doors under attack; health and the time of the last blow belong to the
 * caller, which passes them in to be changed.
 */
#include "game/doors/DoorBreaking.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/antagonists/AIfollow.h"
#include "game/support/SoundPlay.h"

namespace game::doors {

void setBreakDoor(const hex::Ref<hex::SceneObject>& monster, bool on) {
    if (auto* chaser = hex::componentOf<AIfollow>(monster.get())) chaser->breakDoor = on;
}

void hideWholeDoor(hex::SceneObject* door) {
    if (!door) return;
    for (auto* r : door->getComponents<hex::MeshRenderer>()) r->setEnabled(false);
    for (auto* c : door->getComponents<hex::Collider>()) c->setEnabled(false);
}

void setActive(const hex::Ref<hex::SceneObject>& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}

void landBlow(const hex::Behaviour& volume, const hex::Collider& other, std::string_view hand, int* health,
              int damage, const hex::Asset<hex::AudioClip>& smash, double& lastBlow) {
    if (!other.object().compareTag(hand)) return;
    const double now = volume.time().time;
    // A rejected entry leaves `lastBlow` alone, so the window runs from the last counted blow:
    // after one at 10.0 s, an entry at 10.4 s is dropped and one at 10.7 s counts.
    if (now - lastBlow < kOneSwing) return;
    lastBlow = now;
    if (health) *health -= damage;
    sound::atPosition(volume, smash);
}

}  // namespace game::doors
