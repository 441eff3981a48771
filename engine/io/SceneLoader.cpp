/*
 * Turns JSON scene and prefab documents into objects and components of a Scene, in two passes. The
 * first walks the document recursively, creates objects, applies their own keys at once and adds
 * components, but only queues the components' field values. The second, finish(), asks for the
 * named assets together and then sets the queued values in order, when a reference can already
 * find objects that stand later in the file. One Context per load carries the queue, the stack of
 * files, the prefab documents and the running totals. A problem goes to the LoadReport and the
 * walk continues, unless a total is exceeded, which stops further building.
 */
#include "engine/io/SceneLoader.h"

#include <map>
#include <memory>

#include "engine/core/AssetLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/JsonFile.h"

namespace hex {

using nlohmann::json;

// One component field waiting for finish(). It holds pointers into the JSON, so the document must
// neither move nor change while the entry is queued.
struct SceneLoader::Pending {
    Component* component;
    const FieldInfo* field;
    const json* value;  // inside a document the context keeps until finish()
    // The object from which "." and "./child" references in the value are resolved.
    SceneObject* prefabRoot;
    // Copied when the value is queued, because by finish() the file stack has been unwound and
    // would name the outermost file.
    std::string file;
};

// State of a single load. The totals run across the scene and the prefabs it pulls in, so many
// small prefabs meet the same bounds as one large file.
struct SceneLoader::Context {
    Scene& scene;
    LoadReport& report;
    std::vector<std::string> files;  // stack: the file being read last
    std::vector<Pending> pending;
    // Documents by path. A std::map keeps its elements in place as others are added, which the
    // value pointers in `pending` depend on; a container that relocates them would leave those
    // pointers dangling.
    std::map<std::string, json> prefabs;
    size_t objects = 0;
    size_t components = 0;
    // Grows once per document read; a prefab taken again from `prefabs` adds nothing.
    size_t prefabBytes = 0;
    bool overBudget = false;  // a count bound was hit: nothing more is built

    // Needs a non-empty stack; loadScene() and loadPrefab() each start it with one entry.
    const std::string& file() const { return files.back(); }
    void problem(const std::string& where, const std::string& what) { report.add(file() + ": " + where + what); }
};

namespace {

// A path as deep or long as a file makes it is cut in the middle, so that the problem itself shows.
std::string objectWhere(const SceneObject* o) {
    // Top-level entries have no parent, so their problems carry only the file name.
    if (!o) return "";
    std::string path = o->path();
    // 40 characters, three dots and the last 77 make exactly 120; the tail is kept longer because
    // it names the object itself.
    if (path.size() > 120) path = path.substr(0, 40) + "..." + path.substr(path.size() - 77);
    return "object '" + path + "': ";
}

// In an override, a key outside this set is taken as a component class name. A new object key must
// therefore be added here as well as in applyObjectKey().
bool isObjectKey(const std::string& k) {
    static const std::set<std::string> keys = {"name", "tag", "layer", "active", "position", "euler", "scale",
                                               "components", "children", "prefab", "overrides"};
    return keys.count(k) > 0;
}

bool isStructureKey(const std::string& k) {
    return k == "components" || k == "children" || k == "prefab" || k == "overrides";
}

// Keys and names quoted in messages may be anything a file holds.
std::string quoted(const std::string& s) { return "'" + boundedText(s, 60) + "'"; }

}  // namespace

// Keeps the first kMaxProblems lines and then a single summary line that is rewritten in place.
// The first line past the limit appends "... and 1 more problem"; the next one turns it into "...
// and 2 more problems".
void LoadReport::add(std::string line) {
    ++count_;
    if (problems.size() < kMaxProblems) {
        problems.push_back(boundedText(std::move(line), kMaxProblemChars));
        return;
    }
    const size_t more = count_ - kMaxProblems;
    const std::string summary = "... and " + std::to_string(more) + " more problem" + (more == 1 ? "" : "s");
    if (problems.size() == kMaxProblems)
        problems.push_back(summary);
    else
        problems.back() = summary;
}

// Accepts a relative name made of plain parts, so that the path built from it stays below its
// folder. "ui/menu" is checked as "ui" and then "menu" and passes; "a//b" and "a/" fail on an
// empty part, "../a" on its first.
bool SceneLoader::isSafeName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

bool SceneLoader::readJson(const std::string& path, json& out, std::string& error) {
    return readJsonFile(path, out, error);
}

// Applies one key of an object at once, unlike component fields, which wait for finish(). A
// FieldError from a check or a conversion becomes one reported problem, and the caller goes on to
// the next key.
void SceneLoader::applyObjectKey(const std::string& key, const json& v, SceneObject& o, Context& ctx, Keys keys) {
    try {
        if (key == "name") {
            if (!v.is_string()) throw FieldError("expected a string");
            o.setName(v.get<std::string>());
        } else if (key == "tag") {
            if (!v.is_string()) throw FieldError("expected a string");
            const std::string tag = v.get<std::string>();
            // An empty knownTags_ turns the check off, and any string is accepted as a tag.
            if (!knownTags_.empty() && !knownTags_.count(tag)) throw FieldError("unknown tag " + quoted(tag));
            o.setTag(tag);
        } else if (key == "layer") {
            const int l = jsonToInt(v);
            if (l < 0 || l > 31) throw FieldError("layers are 0..31");
            o.setLayer(l);
        } else if (key == "active") {
            o.setActive(jsonToBool(v));
        } else if (key == "position") {
            o.transform().setLocalPosition(jsonToVector3(v));
        } else if (key == "euler") {
            o.transform().setLocalEulerAngles(jsonToVector3(v));
        } else if (key == "scale") {
            o.transform().setLocalScale(jsonToVector3(v));
        } else if (isStructureKey(key)) {
            // Elsewhere these keys are passed over without a message, since build() and
            // instantiatePrefab() act on them themselves.
            if (keys == Keys::Override) throw FieldError("not allowed here");
        } else {
            throw FieldError("unknown key");
        }
    } catch (const FieldError& e) {
        ctx.problem(objectWhere(&o), quoted(key) + ": " + e.what());
    }
}

void SceneLoader::applyObjectKeys(const json& j, SceneObject& o, Context& ctx, Keys keys) {
    for (auto& [key, v] : j.items()) applyObjectKey(key, v, o, ctx, keys);
}

// Adds each listed component and queues its fields. An entry with a bad type is skipped whole; an
// unknown or read-only field is skipped alone, and the component stays.
void SceneLoader::addComponents(const json& list, SceneObject& o, Context& ctx, SceneObject* prefabRoot) {
    if (!list.is_array()) {
        ctx.problem(objectWhere(&o), "'components' must be a list");
        return;
    }
    for (auto& cj : list) {
        // Counted before the entry is checked, so malformed entries use up the bound too.
        // overBudget also keeps the message from being repeated.
        if (++ctx.components > kMaxComponents) {
            if (!ctx.overBudget) ctx.problem("", "more than " + std::to_string(kMaxComponents) + " components");
            ctx.overBudget = true;
            return;
        }
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            ctx.problem(objectWhere(&o), "a component needs a \"type\"");
            continue;
        }
        const std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::instance().find(type);
        if (!info || !info->create) {
            ctx.problem(objectWhere(&o), "unknown component class " + quoted(type));
            continue;
        }
        Component* c = o.addComponent(type);
        for (auto& [key, v] : cj.items()) {
            if (key == "type") continue;
            const FieldInfo* f = info->field(key);
            if (!f) {
                ctx.problem(objectWhere(&o), "field " + quoted(type + "." + key) + ": " + type + " has no such field");
                continue;
            }
            if (!f->set) {
                ctx.problem(objectWhere(&o), "field " + quoted(type + "." + key) + ": read-only");
                continue;
            }
            // `v` refers to the element inside the document, so its address stays good after this
            // loop. Setting it here instead would fail for a reference to an object not built yet.
            ctx.pending.push_back({c, f, &v, prefabRoot, ctx.file()});
        }
    }
}

// Returns the parsed prefab, read at most once per load when it succeeds, and sets `path` for the
// caller to push on the file stack. Null means the problem has been reported.
const json* SceneLoader::prefabDocument(const json& nameValue, SceneObject* parent, Context& ctx, std::string& path) {
    if (!nameValue.is_string()) {
        ctx.problem(objectWhere(parent), "'prefab' must be a name");
        return nullptr;
    }
    const std::string name = nameValue.get<std::string>();
    if (!isSafeName(name)) {
        ctx.problem(objectWhere(parent), "prefab " + quoted(name) + ": a name inside the prefabs folder");
        return nullptr;
    }
    path = prefabPath(name);
    // The stack holds the files now being expanded. If A includes B and B includes A, the stack is
    // scene, A, B when A comes up again, and the recursion ends here. Two instances side by side
    // are fine, as the first has been popped by then.
    for (auto& f : ctx.files)
        if (f == path) {
            ctx.problem(objectWhere(parent), "prefab " + quoted(name) + " contains itself");
            return nullptr;
        }
    auto it = ctx.prefabs.find(path);
    if (it == ctx.prefabs.end()) {
        json pj;
        std::string err;
        size_t bytes = 0;
        if (!readJsonFile(path, pj, err, &bytes)) {
            ctx.problem(objectWhere(parent), "prefab " + quoted(name) + ": " + err);
            return nullptr;
        }
        ctx.prefabBytes += bytes;
        if (ctx.prefabBytes > kMaxPrefabBytes) {
            ctx.problem(objectWhere(parent), "prefab " + quoted(name) + ": the prefabs of this load are over " +
                                                 std::to_string(kMaxPrefabBytes >> 20) + " MiB");
            ctx.overBudget = true;
            return nullptr;
        }
        it = ctx.prefabs.emplace(path, std::move(pj)).first;
    }
    return &it->second;
}

// Builds the prefab's root under `parent` and then lays the instance's keys and overrides over it.
// The path is on the file stack only while the prefab itself is built, so problems in the
// instance's keys name the outer file.
SceneObject* SceneLoader::instantiatePrefab(const json& j, SceneObject* parent, Context& ctx, int depth) {
    std::string path;
    const json* doc = prefabDocument(j["prefab"], parent, ctx, path);
    if (!doc) return nullptr;
    ctx.files.push_back(path);
    // A null prefabRoot makes the prefab's own root the base for its "./" references, wherever the
    // instance is placed.
    SceneObject* o = build(*doc, parent, ctx, nullptr, depth + 1);
    ctx.files.pop_back();
    if (!o) return nullptr;
    // The instance's own keys, written in the outer file, win over the prefab's.
    applyObjectKeys(j, *o, ctx, Keys::Instance);
    // Field values from overrides are queued behind the prefab's own values for the same fields,
    // so finish() sets them later and they win.
    if (j.contains("overrides")) applyOverrides(j["overrides"], *o, ctx);
    return o;
}

void SceneLoader::applyOverrides(const json& overrides, SceneObject& instance, Context& ctx) {
    if (!overrides.is_object()) {
        ctx.problem(objectWhere(&instance), "'overrides' must map child paths to values");
        return;
    }
    for (auto& [childPath, values] : overrides.items()) applyOverride(childPath, values, instance, ctx);
}

// Applies one overrides entry. An empty path or "." means the instance's root; any other path is
// looked up below it, so the prefab must be fully built by now.
void SceneLoader::applyOverride(const std::string& childPath, const json& values, SceneObject& instance,
                                Context& ctx) {
    SceneObject* target = &instance;
    if (!childPath.empty() && childPath != ".") {
        Transform* t = instance.transform().find(childPath);
        if (!t) {
            ctx.problem(objectWhere(&instance), "override of " + quoted(childPath) + ": no such child");
            return;
        }
        target = &t->object();
    }
    if (!values.is_object()) {
        ctx.problem(objectWhere(target), "an override must be an object");
        return;
    }
    // Component fields first, then the object's own keys.
    for (auto& [k, v] : values.items())
        if (!isObjectKey(k)) overrideFields(k, v, *target, instance, ctx);
    // "components" is left out because applyObjectKey() refuses structure keys in an override; the
    // list is added below instead.
    for (auto& [k, v] : values.items())
        if (isObjectKey(k) && k != "components") applyObjectKey(k, v, *target, ctx, Keys::Override);
    // Components added to a child of the prefab (a light on a figure's eye); their references resolve
    // from the instance like the override's fields.
    if (values.contains("components")) addComponents(values["components"], *target, ctx, &instance);
}

// Queues new values for a component the target already has. References in them resolve from the
// instance's root, not from the target child.
void SceneLoader::overrideFields(const std::string& type, const json& fields, SceneObject& target,
                                 SceneObject& instance, Context& ctx) {
    Component* c = target.getComponent(type);
    if (!c) {
        ctx.problem(objectWhere(&target), "override of " + quoted(type) + ": no such component");
        return;
    }
    if (!fields.is_object()) {
        ctx.problem(objectWhere(&target), "override of " + quoted(type) + ": expected field values");
        return;
    }
    for (auto& [fname, fv] : fields.items()) {
        // Looked up through the component's own type, not through the class name written in the
        // file.
        const FieldInfo* f = c->type().field(fname);
        if (!f || !f->set) {
            ctx.problem(objectWhere(&target),
                        "field " + quoted(type + "." + fname) + ": " + (f ? "read-only" : type + " has no such field"));
            continue;
        }
        ctx.pending.push_back({c, f, &fv, &instance, ctx.file()});
    }
}

void SceneLoader::buildChildren(const json& list, SceneObject& o, Context& ctx, SceneObject* prefabRoot, int depth) {
    if (!list.is_array()) {
        ctx.problem(objectWhere(&o), "'children' must be a list");
        return;
    }
    for (auto& cj : list) {
        if (ctx.overBudget) return;
        build(cj, &o, ctx, prefabRoot, depth + 1);
    }
}

// Builds one entry and everything below it, and returns null when no object came of it. Children
// come after the object's own keys and components. Objects made before a bound was hit stay in the
// scene.
SceneObject* SceneLoader::build(const json& j, SceneObject* parent, Context& ctx, SceneObject* prefabRoot, int depth) {
    if (ctx.overBudget) return nullptr;
    if (depth > kMaxDepth) {
        ctx.problem(objectWhere(parent), "objects nested more than " + std::to_string(kMaxDepth) + " deep");
        return nullptr;
    }
    if (!j.is_object()) {
        ctx.problem(objectWhere(parent), "an object must be a JSON object, got " + jsonExcerpt(j, 40));
        return nullptr;
    }
    // An entry that names a prefab counts here, and the prefab's root counts again when its own
    // document is built.
    if (++ctx.objects > kMaxObjects) {
        ctx.problem(objectWhere(parent), "more than " + std::to_string(kMaxObjects) + " objects");
        ctx.overBudget = true;
        return nullptr;
    }
    // Reported against the parent, as the object does not exist yet; an unknown key does not stop
    // the build.
    for (auto& [key, v] : j.items())
        if (!isObjectKey(key)) ctx.problem(objectWhere(parent), "unknown key " + quoted(key) + " in an object");

    SceneObject* o = nullptr;
    if (j.contains("prefab")) {
        o = instantiatePrefab(j, parent, ctx, depth);
        if (!o) return nullptr;
    } else {
        // A "name" that is missing or not a string leaves "Object"; applyObjectKeys() below
        // reports the wrong type.
        std::string name = "Object";
        if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        o = &ctx.scene.createObject(name, parent);
        if (!prefabRoot) prefabRoot = o;  // the root of a prefab file
        applyObjectKeys(j, *o, ctx, Keys::Plain);
    }
    // Components written beside "prefab" come on top of the prefab's own. At the top level their
    // "." is the new instance; deeper down it is the root of the enclosing tree.
    if (j.contains("components")) addComponents(j["components"], *o, ctx, prefabRoot ? prefabRoot : o);
    if (j.contains("children")) buildChildren(j["children"], *o, ctx, prefabRoot ? prefabRoot : o, depth);
    return o;
}

// Sets one queued field. Whatever standard exception the setter throws becomes a report line, so
// one bad value does not keep the rest from being set.
void SceneLoader::setPending(Pending& p, Context& ctx) {
    SceneManager& sm = engine_.scenes();
    FieldContext fc;
    fc.engine = &engine_;
    // Captures by reference, so a setter may call it only while it runs and must not keep it.
    // "./Arm/Hand" is looked up as "Arm/Hand" below prefabRoot, a text with a slash as a path in
    // the scene, and anything else as a bare name. The last two fall back to the kept scene, so an
    // object in the loaded scene comes first.
    fc.resolve = [&](const std::string& path, std::string& err) -> SceneObject* {
        SceneObject* found = nullptr;
        if (path == "." || path.rfind("./", 0) == 0) {
            if (!p.prefabRoot) {
                err = quoted(path) + " is relative, but there is no enclosing object";
                return nullptr;
            }
            if (path == ".") return p.prefabRoot;
            Transform* t = p.prefabRoot->transform().find(path.substr(2));
            found = t ? &t->object() : nullptr;
        } else if (path.find('/') != std::string::npos) {
            found = ctx.scene.findPath(path);
            if (!found) found = sm.keptScene().findPath(path);
        } else {
            found = ctx.scene.find(path, true);
            if (!found) found = sm.keptScene().find(path, true);
        }
        if (!found) err = "reference to a missing object " + quoted(path);
        return found;
    };
    const std::string where = p.file + ": " + objectWhere(&p.component->object()) + "field '" +
                              p.component->typeName() + "." + p.field->name + "': ";
    try {
        p.field->set(*p.component, *p.value, fc);
    } catch (const std::exception& e) {
        ctx.report.add(where + e.what());
        return;
    }
    // The library answers a name it does not know with a stand-in; the scene check wants to hear of it.
    const std::string k = p.field->kind();
    // rfind(..., 0) == 0 tests for a prefix. From "Asset<Clip>", 11 characters long, substr(6, 4)
    // takes "Clip". A list of assets does not start with "Asset<" and is not checked.
    if (strictAssets_ && k.rfind("Asset<", 0) == 0 && k.back() == '>' && p.value->is_string()) {
        const std::string kind = k.substr(6, k.size() - 7);
        const std::string& name = p.value->get_ref<const std::string&>();
        if (!name.empty() && engine_.assets().isStandIn(kind, name))
            ctx.report.add(where + "no " + kind + " named " + quoted(name));
    }
}

// Runs once after the whole tree is built, while the documents behind the queued values still
// exist.
void SceneLoader::finish(Context& ctx) {
    // The named assets of the whole file are made together first, on several threads.
    std::map<std::string, std::vector<std::string>> assetNames;
    for (auto& p : ctx.pending) {
        const std::string k = p.field->kind();
        if (k.rfind("Asset<", 0) == 0 && k.back() == '>' && p.value->is_string())
            assetNames[k.substr(6, k.size() - 7)].push_back(p.value->get<std::string>());
    }
    for (auto& [kind, names] : assetNames) engine_.assets().prefetch(kind, names);
    // The order of the queue matters: when a field was queued twice, the later value stands.
    for (auto& p : ctx.pending) setPending(p, ctx);
    ctx.pending.clear();
}

// Makes this loader the one the scene manager calls. Without a `problem` callback, problems go to
// the engine's log; that default holds a reference to the engine, which must outlive it.
void SceneLoader::install(Engine& engine, const std::string& dataDir,
                          std::function<void(const std::string&)> problem) {
    if (!problem) problem = [&engine](const std::string& p) { engine.log().error(p); };
    // Shared, because std::function needs a callable that can be copied, and a lambda holding a
    // unique_ptr cannot be.
    auto loader = std::make_shared<SceneLoader>(engine, dataDir);
    engine.scenes().setLoader([loader, problem = std::move(problem)](Scene& scene) {
        LoadReport report;
        const bool ok = loader->loadScene(scene, report);
        for (const std::string& p : report.problems) problem(p);
        return ok;
    });
}

// True only when this load added no problem. False does not mean an empty scene: after a fault in
// a single entry, the others have still been built.
bool SceneLoader::loadScene(Scene& scene, LoadReport& report) {
    // The report may arrive with lines from earlier loads, so success is judged by the difference.
    const size_t before = report.count();
    if (!isSafeName(scene.name())) {
        report.add("scene " + boundedText("'" + scene.name() + "'", 80) + ": a name inside the scenes folder");
        return false;
    }
    const std::string path = scenePath(scene.name());
    json j;
    std::string err;
    if (!readJson(path, j, err)) {
        report.add(err);
        return false;
    }
    // Filled by position, so the order of Context's members matters; the totals keep their
    // defaults. `j` must live until finish() returns, as queued values point into it.
    Context ctx{scene, report, {path}, {}, {}};
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        report.add(path + ": a scene file is {\"objects\": [...]}");
        return false;
    }
    for (auto& [key, v] : j.items())
        if (key != "objects") ctx.problem("", "unknown key " + quoted(key));
    for (auto& oj : j["objects"]) {
        if (ctx.overBudget) break;
        build(oj, nullptr, ctx, nullptr, 0);
    }
    finish(ctx);
    return report.count() == before;
}

// Builds one prefab at the top level of a scene by the same route as an instance inside a file.
// Any problem makes the result null, even when an object was built.
SceneObject* SceneLoader::loadPrefab(Scene& scene, const std::string& prefab, LoadReport& report) {
    const size_t before = report.count();
    Context ctx{scene, report, {"(instance)"}, {}, {}};
    // The JSON library reads a list of name and value pairs as an object, so this is {"prefab":
    // name}. Problems with the name itself appear under "(instance)".
    const json j = {{"prefab", prefab}};
    // Into a running scene the new objects wake only once built: a component woken as it is added
    // would see none of its fields (an Animation with no clips yet plays nothing on enable).
    const bool wasLoading = scene.loading();
    scene.setLoading(true);
    SceneObject* o = build(j, nullptr, ctx, nullptr, 0);
    finish(ctx);
    // Puts back the earlier state instead of false, so a call made during another load does not
    // end that load's loading state.
    scene.setLoading(wasLoading);
    if (o) scene.wake(*o);
    return report.count() == before ? o : nullptr;
}

}  // namespace hex
