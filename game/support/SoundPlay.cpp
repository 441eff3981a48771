/*
 * Gives sound banks their playback helpers and lets other code trigger a bank by operation name. A
 * missing clip, source or holder ends a call quietly, so callers need no checks of their own.
 * Fades advance one frame per call, while BankCall looks the name up afresh each time and
 * remembers just the failures it has logged.
 */
#include "game/support/SoundPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game::sound {

void atPosition(const hex::Component& bank, const hex::Asset<hex::AudioClip>& clip) {
    if (!clip) return;
    hex::AudioSource::playClipAtPoint(bank.engine(), clip, bank.transform().position());
}

void oneShot(const hex::Component& bank, const hex::Asset<hex::AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = bank.getComponent<hex::AudioSource>()) source->playOneShot(clip);
}

void ownSource(const hex::Component& bank) {
    if (auto* source = bank.getComponent<hex::AudioSource>()) source->play();
}

// Down wins when both flags are set and leaves `up` as it was, so an interrupted rise goes on once
// `down` clears. At an upSpeed of 0.5 and a dt of 0.02 a call adds 0.01.
void fadeStep(hex::AudioSource* source, float dt, bool down, float downSpeed, bool& up, float upSpeed, float upTo) {
    if (!source) return;
    if (down) {
        source->setVolume(source->volume() - downSpeed * dt);
    } else if (up) {
        source->setVolume(source->volume() + upSpeed * dt);
        if (source->volume() >= upTo) up = false;
    }
}

bool BankCall::call(const hex::Ref<hex::SceneObject>& holder, std::string_view method) {
    hex::SceneObject* o = holder.get();
    if (!o || o->destroyPending()) return false;
    for (auto* b : o->getComponents<hex::Behaviour>()) {
        const hex::OperationInfo* op = b->type().operation(method);
        // An operation that takes an argument is passed over even if its name matches; the first
        // match is called and ends the search.
        if (op && op->arg == hex::ArgKind::None) {
            op->call(*b, nullptr);
            return true;
        }
    }
    std::string key = o->name() + "." + std::string(method);
    if (reported_.insert(key).second) o->engine().log().warn("no sound bank on " + o->name() + " plays " + std::string(method));
    return false;
}

}  // namespace game::sound
