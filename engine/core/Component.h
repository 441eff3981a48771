#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace hex {

class SceneObject;
class Transform;
class Scene;
class Engine;
struct TypeInfo;

/// Something attached to a SceneObject. Engine parts (colliders, lights, sources) derive from this
/// directly; game code derives from Behaviour.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    const TypeInfo& type() const { return *type_; }
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    const LifetimeToken& lifetime() const { return life_; }
    bool destroyed() const { return !life_->alive; }

    template <class T>
    T* getComponent() const;

    // Hooks every component may use. Each runs at most once per change of state.
    virtual void awake() {}      // first time its object is active in the hierarchy
    virtual void onEnable() {}   // became active and enabled
    virtual void onDisable() {}  // stopped being active and enabled
    virtual void onDestroy() {}  // about to be removed (end of frame)

protected:
    /// The object stopped (false) or started (true) being active in the hierarchy; the default runs the
    /// enable/disable hooks. Behaviour adds routine handling.
    virtual void activeChanged(bool active);

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    friend class TypeRegistry;
    void attach(SceneObject& owner, const TypeInfo& type);
    void kill();
    void setLive(bool live);

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    LifetimeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable ran without a matching onDisable
};

}  // namespace hex

#include "engine/core/SceneObject.h"

namespace hex {
template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}
}  // namespace hex
