#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hex {

class Engine;
class SceneObject;

/// The objects of one loaded scene, in load order. Objects made while the scene is loading stay
/// inactive until activate() runs their hooks in order.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    /// A new object, child of `parent` when given; active right away unless the scene is loading.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// A copy of `source` and everything below it, with its components and their fields; references
    /// inside the copied tree point into the copy.
    SceneObject& instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr);
    SceneObject& instantiate(const SceneObject& source);

    /// Destroyed at the end of the frame.
    void destroy(SceneObject& o);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    /// Every object, parents before children, in load order.
    std::vector<SceneObject*> objects() const;
    size_t objectCount() const { return owned_.size(); }

    SceneObject* find(std::string_view name, bool includeInactive = false) const;
    /// "Root/Child" from a root object.
    SceneObject* findPath(std::string_view path) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;

    bool loading() const { return loading_; }
    void setLoading(bool on) { loading_ = on; }
    /// Runs awake/onEnable for every object that should be active (end of a load).
    void activate();
    /// Runs the hooks of `root` and below, built while a running scene was held in loading mode.
    void wake(SceneObject& root);

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Engine;
    void adopt(std::unique_ptr<SceneObject> o);
    std::unique_ptr<SceneObject> release(SceneObject& o);
    /// Takes many objects out at once, in one pass over the scene's lists (an unload of a big scene
    /// would be quadratic one by one). Objects not in this scene are skipped.
    std::vector<std::unique_ptr<SceneObject>> release(const std::vector<SceneObject*>& objects);
    void rootChanged(SceneObject& o, bool isRoot);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool loading_ = false;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> roots_;
};

}  // namespace hex
