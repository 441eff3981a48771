/*
 * Plays a clip at this object's position when something tagged Player enters, then destroys the
 * object, so it cannot sound twice.
 */
#include "game/atmosphere/KnarrIHus.h"

#include "engine/core/Registration.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/support/SoundPlay.h"

namespace game {

void KnarrIHus::onTriggerEnter(hex::Collider& other) {
    if (other.object().tag() != tags("Player")) return;
    sound::atPosition(*this, knarrLjud);
    scene().destroy(object());
}

HEX_REGISTER(KnarrIHus, Behaviour)

}  // namespace game
