/*
 * Turns changes of the active flag, the parent or the component list into hook calls. An object is
 * active in the hierarchy when its own flag is set, its parent is active and it is not about to be
 * destroyed; refreshActive() works this out and passes it down the tree. While the scene is
 * loading, changes are stored without hooks, and Scene::activate() applies them later.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace hex {

namespace {
// Shared by all scenes, so an id stays unique when an object moves between them. Counting starts
// at 1.
std::atomic<uint64_t> nextObjectId{1};
}

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), id_(nextObjectId++), transform_(*this),
      life_(std::make_shared<Lifetime>()) {}

// The token is shared, so holders that outlive the object can still read that it is gone.
SceneObject::~SceneObject() { life_->alive = false; }

Engine& SceneObject::engine() const { return scene_->engine(); }

std::string SceneObject::path() const {
    std::string p = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->object().name() + "/" + p;
    return p;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (scene_->loading() || destroyPending_) return;
    const Transform* parent = transform_.parent();
    refreshActive(parent ? parent->object().activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyPending_;
    if (now != activeInHierarchy_) {
        // Stored before the hooks run, so they read the new state. A component added by a hook is
        // then switched on by attachComponent() and must not be reached by this loop again.
        activeInHierarchy_ = now;
        // Snapshot: a hook may add components.
        const size_t n = components_.size();
        for (size_t i = 0; i < n && i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->destroyed()) c->activeChanged(now);
        }
    }
    // Children see our new state (a child's hooks may reparent, so copy the list).
    const auto kids = transform_.children();
    for (Transform* t : kids) t->object().refreshActive(activeInHierarchy_);
}

void SceneObject::parentChanged() {
    if (scene_->loading()) return;
    const Transform* parent = transform_.parent();
    // The root list is corrected first, then the active state, since the new parent may be
    // inactive where the old one was active.
    scene_->rootChanged(*this, parent == nullptr);
    refreshActive(parent ? parent->object().activeInHierarchy_ : true);
}

Component* SceneObject::addComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::instance().find(typeName);
    if (!info || !info->create) return nullptr;
    return attachComponent(info->create());
}

Component* SceneObject::attachComponent(std::unique_ptr<Component> c) {
    // Looks up the concrete type, which must be registered because the result is dereferenced.
    const TypeInfo* info = TypeRegistry::instance().find(std::type_index(typeid(*c)));
    Component* raw = c.get();
    raw->attach(*this, *info);
    components_.push_back(std::move(c));
    // The engine learns of a behaviour before its activation hooks run.
    if (auto* b = dynamic_cast<Behaviour*>(raw)) engine().behaviourCreated(*b);
    if (activeInHierarchy_ && !scene_->loading()) raw->activeChanged(true);
    return raw;
}

Component* SceneObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed() && c->type().isA(typeName)) return c.get();
    return nullptr;
}

// Marks the object dead for token holders while it still exists in memory.
void SceneObject::kill() { life_->alive = false; }

}  // namespace hex
