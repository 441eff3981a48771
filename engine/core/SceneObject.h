/*
 * Declares the scene node and the typed component lookups on it. An object holds its transform by
 * value and owns its components, while the tree itself is made of links between transforms, so
 * searches up or down go through those and come back with object(). Lookups skip components marked
 * destroyed, which can stay in the list for a while. The raw state is private, and friends such as
 * Scene and SceneManager write it directly while building, copying or moving objects.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace hex {

// Declared only, because the class needs no more than pointers to them. The templates below need
// the full component type, so its header is included after the class.
class Component;
class Scene;
class Engine;

/// A node of the scene: name, tag, layer, active flag, transform and components.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    // Clamps to the range 0 to 31: -1 becomes 0 and 40 becomes 31.
    void setLayer(int l) { layer_ = l < 0 ? 0 : (l > 31 ? 31 : l); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;
    uint64_t id() const { return id_; }
    /// "Root/Child/Leaf".
    std::string path() const;

    // The object's own flag; it can be true while activeInHierarchy() is false because a parent is
    // off.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs enable/disable hooks down the hierarchy right away; deactivation ends routines.
    void setActive(bool active);

    /// Adds a component of a registered type; its hooks start as the object is active.
    template <class T>
    T* addComponent();
    /// Adds a component by its registered type name; nullptr when the name is unknown.
    Component* addComponent(std::string_view typeName);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    /// By registered name, or by the name of a base type (e.g. "Collider").
    Component* getComponent(std::string_view typeName) const;
    // The raw list, which may still hold destroyed components, so callers check destroyed()
    // themselves.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const LifetimeToken& lifetime() const { return life_; }
    bool destroyPending() const { return destroyPending_; }
    bool kept() const { return kept_; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Engine;
    friend class Component;
    Component* attachComponent(std::unique_ptr<Component> c);
    void parentChanged();
    void refreshActive(bool parentActive);
    void kill();

    // A pointer and not a reference, since Scene::adopt() points it at another scene.
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint64_t id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until the scene activates it
    bool destroyPending_ = false;
    bool kept_ = false;
    // Other transforms keep pointers to this member, which is one reason the object must not be
    // copied.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifetimeToken life_;
};

}  // namespace hex

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace hex {

template <class T>
T* SceneObject::addComponent() {
    // The factory found for T must build a T, as the cast at the end is not checked.
    const TypeInfo* info = TypeRegistry::instance().find<T>();
    auto c = info && info->create ? info->create() : nullptr;
    if (!c) return nullptr;
    return static_cast<T*>(attachComponent(std::move(c)));
}

// Accepts a null object and passes the null on, so a lookup result can be used directly.
template <class T>
T* componentOf(SceneObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

// The cast also matches classes derived from T. Of several matches, the one added first is
// returned.
template <class T>
T* SceneObject::getComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
}

// Searches this object first, then each child's subtree in depth before the next child. Without
// includeInactive, an inactive object ends the search for everything below it.
template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* ch : transform_.children())
        if (T* t = ch->object().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Collects in the same order as the single lookup, this object's own components first.
template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* ch : transform_.children())
        for (T* t : ch->object().getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// Starts at this object and climbs to the root, so the nearest match wins. Active state is not
// considered.
template <class T>
T* SceneObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->object().getComponent<T>()) return c;
    return nullptr;
}

}  // namespace hex
