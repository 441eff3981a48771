/*
 * Compares the entering object's tag with two known ones; a match plays that tag's clip and
 * destroys the object held in the matching field. Other tags do nothing.
 */
#include "game/atmosphere/ScreamSound.h"

#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/support/SoundPlay.h"

namespace game {

void ScreamSound::onTriggerEnter(hex::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == tags("femaletrigger")) {
        sound::atPosition(*this, femaleLjud);
        // The object to remove comes from the field, not from `other`.
        if (auto* f = female.get()) scene().destroy(*f);
    }
    if (tag == tags("cattrigger")) {
        sound::atPosition(*this, catLjud);
        if (auto* c = cat.get()) scene().destroy(*c);
    }
}

HEX_REGISTER(ScreamSound, Behaviour)

}  // namespace game
