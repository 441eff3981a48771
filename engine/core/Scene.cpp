/*
 * Owns the objects of one scene and creates, finds, copies, activates and hands them over. owned_
 * holds ownership, roots_ lists the parentless objects, and hierarchy walks start from roots_ and
 * follow the transforms' children. While loading_ is set, new objects are linked but not
 * activated; activate(), wake() or the end of instantiate() then refreshes a finished tree from
 * its top. Destruction is passed on to the engine, so an object can still be owned here while its
 * destroy is pending.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace hex {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

// Whoever throws a scene away (a failed load, the scene checker), its behaviours leave the engine's
// lists with it.
Scene::~Scene() { engine_.forgetScene(*this); }

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *obj;
    owned_.push_back(std::move(obj));
    if (parent) {
        o.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o.transform_);
    } else {
        roots_.push_back(&o);
    }
    // A root counts as having an active parent; a child takes its parent's state in the hierarchy,
    // so nothing wakes below an inactive parent.
    if (!loading_) o.refreshActive(parent ? parent->activeInHierarchy() : true);
    return o;
}

std::vector<SceneObject*> Scene::objects() const {
    std::vector<SceneObject*> out;
    out.reserve(owned_.size());
    // Depth first from each root: root A with children B and C, then root D, gives A, B, C, D.
    // owned_ alone would not promise parents before children after a re-parenting.
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        out.push_back(o);
        for (Transform* c : o->transform().children()) walk(&c->object());
    };
    for (SceneObject* r : roots_) walk(r);
    return out;
}

// Scans owned_, so among equal names the earliest one in that list wins, whatever its depth in the
// hierarchy.
SceneObject* Scene::find(std::string_view name, bool includeInactive) const {
    for (auto& o : owned_)
        if (o->name() == name && !o->destroyPending() && (includeInactive || o->activeInHierarchy())) return o.get();
    return nullptr;
}

SceneObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "Root/A/B" the head is "Root" and "A/B" goes to Transform::find; without a slash substr
    // takes the whole path. When a root matches but lacks the rest, the loop goes on to the next
    // root of the same name. Unlike find(), inactive objects are returned too.
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->object();
    }
    return nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : owned_)
        if (o->tag() == tag && o->activeInHierarchy() && !o->destroyPending()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : owned_)
        if (o->tag() == tag && o->activeInHierarchy() && !o->destroyPending()) out.push_back(o.get());
    return out;
}

void Scene::destroy(SceneObject& o) { engine_.requestDestroy(o); }

void Scene::activate() {
    // Cleared before any hook runs, so that objects created by hooks activate themselves in
    // createObject().
    loading_ = false;
    // A copy, because hooks may create or re-parent objects and so change roots_ during the loop.
    const auto roots = roots_;
    for (SceneObject* r : roots) r->refreshActive(true);
}

void Scene::wake(SceneObject& root) {
    // Nothing to do during a load: activate() will reach this tree from its root.
    if (loading_) return;
    const Transform* parent = root.transform().parent();
    root.refreshActive(parent ? parent->object().activeInHierarchy() : true);
}

void Scene::adopt(std::unique_ptr<SceneObject> o) {
    o->scene_ = this;
    // Only a parentless object becomes a root here; this must come before the move below, which
    // leaves o null.
    if (!o->transform().parent()) roots_.push_back(o.get());
    owned_.push_back(std::move(o));
}

// Returns null when the object is not owned here. Parent and child links stay as they are, so
// moving a whole tree means releasing each of its objects.
std::unique_ptr<SceneObject> Scene::release(SceneObject& o) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == &o; });
    if (it == owned_.end()) return nullptr;
    auto out = std::move(*it);
    owned_.erase(it);
    return out;
}

std::vector<std::unique_ptr<SceneObject>> Scene::release(const std::vector<SceneObject*>& objects) {
    std::vector<std::unique_ptr<SceneObject>> out;
    if (objects.empty()) return out;
    const std::unordered_set<const SceneObject*> leaving(objects.begin(), objects.end());
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [&](SceneObject* o) { return leaving.count(o) > 0; }),
                 roots_.end());
    // The ones staying keep their load order.
    size_t kept = 0;
    // Compacts in place: with A, B, C, D and B leaving, C moves to slot 1 and D to slot 2, kept
    // ends at 3 and the resize drops the emptied tail.
    for (auto& p : owned_) {
        if (leaving.count(p.get()))
            out.push_back(std::move(p));
        else
            owned_[kept++] = std::move(p);
    }
    owned_.resize(kept);
    return out;
}

// Safe to repeat: a root is never listed twice, and removing an absent one does nothing. A new
// root goes to the end.
void Scene::rootChanged(SceneObject& o, bool isRoot) {
    auto it = std::find(roots_.begin(), roots_.end(), &o);
    if (isRoot && it == roots_.end()) roots_.push_back(&o);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
}

SceneObject& Scene::instantiate(const SceneObject& source) {
    return instantiate(source, source.transform().position(), source.transform().rotation());
}

SceneObject& Scene::instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                                SceneObject* parent) {
    // Build the copy inactive, copy fields with references remapped, then activate.
    std::map<uint64_t, SceneObject*> copies;
    // Fields are copied in a second pass over these pairs, once every object exists, so a
    // reference to a later object in the tree already finds its copy.
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    const bool wasLoading = loading_;
    // Keeps createObject() from activating half-built copies, whose hooks would run before their
    // fields are filled.
    loading_ = true;
    std::function<SceneObject&(const SceneObject&, SceneObject*)> copyTree = [&](const SceneObject& src,
                                                                                  SceneObject* par) -> SceneObject& {
        SceneObject& dst = createObject(src.name(), par);
        dst.setTag(src.tag());
        dst.setLayer(src.layer());
        dst.activeSelf_ = src.activeSelf();
        dst.transform().setLocalPosition(src.transform().localPosition());
        dst.transform().setLocalRotation(src.transform().localRotation());
        dst.transform().setLocalScale(src.transform().localScale());
        copies[src.id()] = &dst;
        pairs.emplace_back(&src, &dst);
        for (Transform* c : src.transform().children()) copyTree(c->object(), &dst);
        return dst;
    };
    SceneObject& root = copyTree(source, parent);
    // Under a parent the requested pose is in world space and must be converted; without one,
    // local and world are the same.
    if (parent) {
        root.transform().setPosition(position);
        root.transform().setRotation(rotation);
    } else {
        root.transform().setLocalPosition(position);
        root.transform().setLocalRotation(rotation);
    }
    FieldContext ctx;
    ctx.engine = &engine_;
    // References into the copied tree follow the copy; others keep pointing where they pointed.
    ctx.byId = [&](uint64_t id) -> SceneObject* {
        // If the source tree has ids 10 and 11, a field holding 11 gets the new child, while one
        // holding 50 is looked up in the kept and current scenes.
        auto it = copies.find(id);
        return it != copies.end() ? it->second : engine_.scenes().findById(id);
    };
    ctx.resolve = [](const std::string& path, std::string& err) -> SceneObject* {
        err = "object '" + path + "' is gone";
        return nullptr;
    };
    for (auto& [src, dst] : pairs) {
        for (auto& c : src->components()) {
            if (c->destroyed()) continue;
            Component* made = dst->addComponent(c->typeName());
            if (!made) continue;
            // Set directly on the member, which is why the "enabled" field is skipped in the loop
            // below.
            made->enabled_ = c->enabled();
            for (const FieldInfo* f : c->type().allFields()) {
                if (!f->set || !f->stored || f->name == "enabled") continue;
                try {
                    f->set(*made, f->get(*c), ctx);
                } catch (const FieldError& e) {
                    // A field that fails costs only itself: the remaining fields and components
                    // are still copied.
                    engine_.log().warn("copy of " + src->path() + ": " + c->typeName() + "." + f->name + ": " + e.what());
                }
            }
        }
    }
    // Inside a load the flag stays on and the copy waits for activate(); otherwise its hooks run
    // now, before the caller gets it.
    loading_ = wasLoading;
    if (!loading_) root.refreshActive(parent ? parent->activeInHierarchy() : true);
    return root;
}

}  // namespace hex
