/*
 * Turns two conditions, the component's own enabled flag and its object's active state, into one
 * live state. setEnabled and activeChanged both go through setLive, which runs onEnable and
 * onDisable only on a real change.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace hex {

Component::Component() : life_(std::make_shared<Lifetime>()) {}
Component::~Component() { life_->alive = false; }

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::typeName() const { return type_->name; }

void Component::attach(SceneObject& owner, const TypeInfo& type) {
    object_ = &owner;
    type_ = &type;
}

bool Component::isActiveAndEnabled() const { return live_; }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored even while the object is inactive; activeChanged reads it when the object becomes
    // active.
    enabled_ = on;
    if (destroyed() || !object_->activeInHierarchy()) return;
    setLive(on);
}

void Component::activeChanged(bool active) {
    if (active) {
        if (!awoken_) {
            // Set before the call, so that awake cannot run twice if it switches the object off
            // and on.
            awoken_ = true;
            awake();
            // awake may have deactivated the object or disabled us.
            if (!object_->activeInHierarchy() || destroyed()) return;
        }
        if (enabled_) setLive(true);
    } else {
        setLive(false);
    }
}

void Component::setLive(bool live) {
    if (live_ == live) return;
    // Changed before the hooks run, so that onEnable may call setEnabled(false) and have it take
    // effect.
    live_ = live;
    if (auto* b = dynamic_cast<Behaviour*>(this)) engine().behaviourLive(*b, live);
    if (live)
        onEnable();
    else
        onDisable();
}

void Component::kill() {
    // onDisable comes before onDestroy, and destroyed() is still false in both unless the lifetime
    // had already ended.
    setLive(false);
    onDestroy();
    life_->alive = false;
}

}  // namespace hex
