#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace hex {

class Engine;

/// The loaded scene, the objects kept across loads, and loading by name at the end of the frame.
class SceneManager {
public:
    /// Fills an empty scene from its file; false (with the problems logged) when it cannot.
    using Loader = std::function<bool(Scene& scene)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void setLoader(Loader loader) { loader_ = std::move(loader); }
    /// Scene names by build index (the game's list; empty until one is set).
    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int buildIndex(std::string_view name) const;

    Scene& current() { return *current_; }
    const Scene& current() const { return *current_; }
    Scene& keptScene() { return *kept_; }

    /// Asks for a load at the end of this frame; an unknown name is logged and ignored.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    bool loadPending() const { return !pending_.empty(); }
    /// Loads right away (program start, tests). False when the scene could not be loaded.
    bool loadNow(const std::string& name);
    /// The requested load, if any (end of frame).
    void performPendingLoad();

    /// Moves a root object and its children into the kept set.
    void keep(SceneObject& root);

    // Lookups over the kept objects and the current scene, kept first.
    SceneObject* find(std::string_view name, bool includeInactive = false) const;
    SceneObject* findPath(std::string_view path) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    SceneObject* findById(uint64_t id) const;
    /// Objects of both, kept first, parents before children.
    std::vector<SceneObject*> allObjects() const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;

private:
    void unloadCurrent();

    Engine& engine_;
    Loader loader_;
    std::vector<std::string> buildList_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> current_;
    std::string pending_;
};

}  // namespace hex

#include "engine/core/SceneObject.h"

namespace hex {
template <class T>
T* SceneManager::findObjectOfType(bool includeInactive) const {
    for (SceneObject* o : allObjects())
        if (includeInactive || o->activeInHierarchy())
            if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}
}  // namespace hex
