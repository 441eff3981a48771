/*
 * Switches between scenes while a second, permanent scene holds the objects that survive loads.
 * loadScene() only records a name in pending_; performPendingLoad() later hands it to loadNow(),
 * which fills the new scene completely before the old one is unloaded. Lookups ask the kept scene
 * first and then the current one.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hex {

// Both scenes exist from the start, so current() and keptScene() can dereference before anything
// is loaded.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      kept_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)),
      current_(std::make_unique<Scene>(engine, "", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::buildIndex(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

void SceneManager::loadScene(const std::string& name) {
    if (buildIndex(name) < 0) {
        // Nothing is unloaded: the scene that asked stays, and the player with it.
        engine_.log().error("scene '" + name + "' is not in this build; staying in '" + current_->name() + "'");
        return;
    }
    // A later request before the load is performed replaces this one.
    pending_ = name;
}

void SceneManager::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) {
        engine_.log().error("no scene at build index " + std::to_string(index));
        return;
    }
    pending_ = buildList_[static_cast<size_t>(index)];
}

void SceneManager::performPendingLoad() {
    if (pending_.empty()) return;
    // Emptied before loading, so a loadScene() call made by a hook during the load stays queued
    // instead of being wiped.
    const std::string name = std::exchange(pending_, {});
    loadNow(name);
}

void SceneManager::unloadCurrent() {
    for (SceneObject* r : current_->roots()) engine_.requestDestroy(*r);
    // Carries out the destroys now instead of at the end of the frame, while current_ still refers
    // to the old scene.
    engine_.flushDestroys();
}

bool SceneManager::loadNow(const std::string& name) {
    const int index = buildIndex(name);
    auto fresh = std::make_unique<Scene>(engine_, name, index);
    fresh->setLoading(true);
    // A failure returns before anything is unloaded: the old scene stays current and the partly
    // filled one is discarded.
    if (!loader_ || !loader_(*fresh)) {
        engine_.log().error("scene '" + name + "' could not be loaded");
        return false;
    }
    unloadCurrent();
    // Swapped in before activate(), so that lookups made by the new objects' hooks search the new
    // scene.
    current_ = std::move(fresh);
    current_->activate();
    engine_.sceneLoadedHooks(index);
    return true;
}

void SceneManager::keep(SceneObject& root) {
    if (root.transform().parent()) {
        engine_.log().warn("only root objects can be kept across loads: " + root.path());
        return;
    }
    // Already kept, so a repeated call changes nothing.
    if (&root.scene() == kept_.get()) return;
    Scene& from = root.scene();
    std::vector<SceneObject*> tree;
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        tree.push_back(o);
        for (Transform* c : o->transform().children()) walk(&c->object());
    };
    walk(&root);
    for (SceneObject* o : tree) {
        // The tree was listed parent first and is moved in that order. Its transform links are
        // untouched, so adopt() adds just the top object to the kept roots.
        auto owned = from.release(*o);
        if (!owned) continue;
        owned->kept_ = true;
        kept_->adopt(std::move(owned));
    }
}

SceneObject* SceneManager::find(std::string_view name, bool includeInactive) const {
    if (SceneObject* o = kept_->find(name, includeInactive)) return o;
    return current_->find(name, includeInactive);
}

SceneObject* SceneManager::findPath(std::string_view path) const {
    if (SceneObject* o = kept_->findPath(path)) return o;
    return current_->findPath(path);
}

SceneObject* SceneManager::findWithTag(std::string_view tag) const {
    if (SceneObject* o = kept_->findWithTag(tag)) return o;
    return current_->findWithTag(tag);
}

std::vector<SceneObject*> SceneManager::findAllWithTag(std::string_view tag) const {
    auto out = kept_->findAllWithTag(tag);
    for (SceneObject* o : current_->findAllWithTag(tag)) out.push_back(o);
    return out;
}

// A linear search through both scenes that includes inactive objects; one waiting to be destroyed
// counts as gone.
SceneObject* SceneManager::findById(uint64_t id) const {
    for (const Scene* s : {kept_.get(), current_.get()})
        for (auto& o : s->owned_)
            if (o->id() == id && !o->destroyPending()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> SceneManager::allObjects() const {
    auto out = kept_->objects();
    for (SceneObject* o : current_->objects()) out.push_back(o);
    return out;
}

}  // namespace hex
