#include "engine/io/SceneLoader.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/AssetLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace hex {

using nlohmann::json;

struct SceneLoader::Pending {
    Component* component;
    const FieldInfo* field;
    json value;
    SceneObject* prefabRoot;
    std::string file;
};

struct SceneLoader::Context {
    Scene& scene;
    LoadReport& report;
    std::vector<std::string> files;  // stack: the file being read last
    std::vector<Pending> pending;
    std::map<std::string, json> prefabs;

    const std::string& file() const { return files.back(); }
    void problem(const std::string& where, const std::string& what) {
        report.problems.push_back(file() + ": " + where + what);
    }
};

namespace {
constexpr int kMaxDepth = 64;

std::string objectWhere(const SceneObject* o) { return o ? "object '" + o->path() + "': " : ""; }

bool isObjectKey(const std::string& k) {
    static const std::set<std::string> keys = {"name", "tag", "layer", "active", "position", "euler", "scale",
                                               "components", "children", "prefab", "overrides"};
    return keys.count(k) > 0;
}
}  // namespace

bool SceneLoader::readJson(const std::string& path, json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        out = json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        // Turn the byte offset into a line and column.
        const std::string s = text.str();
        size_t line = 1, col = 1;
        for (size_t i = 0; i < e.byte && i < s.size(); ++i) {
            if (s[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        std::string msg = e.what();
        if (auto p = msg.find("syntax error"); p != std::string::npos) msg = msg.substr(p);
        error = path + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + msg;
        return false;
    }
    return true;
}

void SceneLoader::applyObjectKeys(const json& j, SceneObject& o, Context& ctx, SceneObject* prefabRoot,
                                  bool allowStructure) {
    for (auto& [key, v] : j.items()) {
        try {
            if (key == "name") {
                if (!v.is_string()) throw FieldError("expected a string");
                o.setName(v.get<std::string>());
            } else if (key == "tag") {
                if (!v.is_string()) throw FieldError("expected a string");
                const std::string tag = v.get<std::string>();
                if (!knownTags_.empty() && !knownTags_.count(tag)) throw FieldError("unknown tag '" + tag + "'");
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
            } else if (key == "components" || key == "children" || key == "prefab" || key == "overrides") {
                if (!allowStructure) throw FieldError("not allowed here");
            } else {
                throw FieldError("unknown key");
            }
        } catch (const FieldError& e) {
            ctx.problem(objectWhere(&o), "'" + key + "': " + e.what());
        }
    }
}

void SceneLoader::addComponents(const json& list, SceneObject& o, Context& ctx, SceneObject* prefabRoot) {
    if (!list.is_array()) {
        ctx.problem(objectWhere(&o), "'components' must be a list");
        return;
    }
    for (auto& cj : list) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            ctx.problem(objectWhere(&o), "a component needs a \"type\"");
            continue;
        }
        const std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::instance().find(type);
        if (!info || !info->create) {
            ctx.problem(objectWhere(&o), "unknown component class '" + type + "'");
            continue;
        }
        Component* c = o.addComponent(type);
        for (auto& [key, v] : cj.items()) {
            if (key == "type") continue;
            const FieldInfo* f = info->field(key);
            if (!f) {
                ctx.problem(objectWhere(&o), "field '" + type + "." + key + "': " + type + " has no such field");
                continue;
            }
            if (!f->set) {
                ctx.problem(objectWhere(&o), "field '" + type + "." + key + "': read-only");
                continue;
            }
            ctx.pending.push_back({c, f, v, prefabRoot, ctx.file()});
        }
    }
}

SceneObject* SceneLoader::build(const json& j, SceneObject* parent, Context& ctx, SceneObject* prefabRoot, int depth) {
    if (depth > kMaxDepth) {
        ctx.problem(objectWhere(parent), "objects nested too deeply");
        return nullptr;
    }
    if (!j.is_object()) {
        ctx.problem(objectWhere(parent), "an object must be a JSON object, got " + j.dump().substr(0, 40));
        return nullptr;
    }
    for (auto& [key, v] : j.items())
        if (!isObjectKey(key)) ctx.problem(objectWhere(parent), "unknown key '" + key + "' in an object");

    SceneObject* o = nullptr;
    if (j.contains("prefab")) {
        if (!j["prefab"].is_string()) {
            ctx.problem(objectWhere(parent), "'prefab' must be a name");
            return nullptr;
        }
        const std::string name = j["prefab"].get<std::string>();
        const std::string path = prefabPath(name);
        for (auto& f : ctx.files)
            if (f == path) {
                ctx.problem(objectWhere(parent), "prefab '" + name + "' contains itself");
                return nullptr;
            }
        auto it = ctx.prefabs.find(path);
        if (it == ctx.prefabs.end()) {
            json pj;
            std::string err;
            if (!readJson(path, pj, err)) {
                ctx.problem(objectWhere(parent), "prefab '" + name + "': " + err);
                return nullptr;
            }
            it = ctx.prefabs.emplace(path, std::move(pj)).first;
        }
        ctx.files.push_back(path);
        o = build(it->second, parent, ctx, nullptr, depth + 1);
        ctx.files.pop_back();
        if (!o) return nullptr;
        // The instance's own keys, written in the outer file.
        json own = json::object();
        for (auto& [key, v] : j.items())
            if (key != "prefab" && key != "overrides" && key != "components" && key != "children") own[key] = v;
        applyObjectKeys(own, *o, ctx, prefabRoot, false);
        if (j.contains("overrides")) {
            const json& ov = j["overrides"];
            if (!ov.is_object()) {
                ctx.problem(objectWhere(o), "'overrides' must map child paths to values");
            } else {
                for (auto& [childPath, values] : ov.items()) {
                    SceneObject* target = o;
                    if (!childPath.empty() && childPath != ".") {
                        Transform* t = o->transform().find(childPath);
                        if (!t) {
                            ctx.problem(objectWhere(o), "override of '" + childPath + "': no such child");
                            continue;
                        }
                        target = &t->object();
                    }
                    if (!values.is_object()) {
                        ctx.problem(objectWhere(target), "an override must be an object");
                        continue;
                    }
                    json keys = json::object();
                    for (auto& [k, v] : values.items()) {
                        if (isObjectKey(k)) {
                            keys[k] = v;
                            continue;
                        }
                        // A component type: its fields.
                        Component* c = target->getComponent(k);
                        if (!c) {
                            ctx.problem(objectWhere(target), "override of '" + k + "': no such component");
                            continue;
                        }
                        if (!v.is_object()) {
                            ctx.problem(objectWhere(target), "override of '" + k + "': expected field values");
                            continue;
                        }
                        for (auto& [fname, fv] : v.items()) {
                            const FieldInfo* f = c->type().field(fname);
                            if (!f || !f->set) {
                                ctx.problem(objectWhere(target), "field '" + k + "." + fname + "': " +
                                                                     (f ? "read-only" : k + " has no such field"));
                                continue;
                            }
                            ctx.pending.push_back({c, f, fv, o, ctx.file()});
                        }
                    }
                    applyObjectKeys(keys, *target, ctx, o, false);
                }
            }
        }
    } else {
        std::string name = "Object";
        if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        o = &ctx.scene.createObject(name, parent);
        if (!prefabRoot) prefabRoot = o;  // the root of a prefab file
        applyObjectKeys(j, *o, ctx, prefabRoot, true);
    }
    if (j.contains("components")) addComponents(j["components"], *o, ctx, prefabRoot ? prefabRoot : o);
    if (j.contains("children")) {
        if (!j["children"].is_array())
            ctx.problem(objectWhere(o), "'children' must be a list");
        else
            for (auto& cj : j["children"]) build(cj, o, ctx, prefabRoot ? prefabRoot : o, depth + 1);
    }
    return o;
}

void SceneLoader::finish(Context& ctx) {
    SceneManager& sm = engine_.scenes();
    // The named assets of the whole file are made together first, on several threads.
    std::map<std::string, std::vector<std::string>> assetNames;
    for (auto& p : ctx.pending) {
        const std::string& k = p.field->kind;
        if (k.rfind("Asset<", 0) == 0 && k.back() == '>' && p.value.is_string())
            assetNames[k.substr(6, k.size() - 7)].push_back(p.value.get<std::string>());
    }
    for (auto& [kind, names] : assetNames) engine_.assets().prefetch(kind, names);
    for (auto& p : ctx.pending) {
        FieldContext fc;
        fc.engine = &engine_;
        fc.resolve = [&](const std::string& path, std::string& err) -> SceneObject* {
            SceneObject* found = nullptr;
            if (path == "." || path.rfind("./", 0) == 0) {
                if (!p.prefabRoot) {
                    err = "'" + path + "' is relative, but there is no enclosing object";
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
            if (!found) err = "reference to a missing object '" + path + "'";
            return found;
        };
        try {
            p.field->set(*p.component, p.value, fc);
        } catch (const FieldError& e) {
            ctx.report.problems.push_back(p.file + ": " + objectWhere(&p.component->object()) + "field '" +
                                          p.component->typeName() + "." + p.field->name + "': " + e.what());
        } catch (const std::exception& e) {
            ctx.report.problems.push_back(p.file + ": " + objectWhere(&p.component->object()) + "field '" +
                                          p.component->typeName() + "." + p.field->name + "': " + e.what());
        }
    }
    ctx.pending.clear();
}

void SceneLoader::install(Engine& engine, const std::string& dataDir,
                          std::function<void(const std::string&)> problem) {
    if (!problem) problem = [&engine](const std::string& p) { engine.log().error(p); };
    auto loader = std::make_shared<SceneLoader>(engine, dataDir);
    engine.scenes().setLoader([loader, problem = std::move(problem)](Scene& scene) {
        LoadReport report;
        const bool ok = loader->loadScene(scene, report);
        for (const std::string& p : report.problems) problem(p);
        return ok;
    });
}

bool SceneLoader::loadScene(Scene& scene, LoadReport& report) {
    const std::string path = scenePath(scene.name());
    json j;
    std::string err;
    const size_t before = report.problems.size();
    if (!readJson(path, j, err)) {
        report.problems.push_back(err);
        return false;
    }
    Context ctx{scene, report, {path}, {}, {}};
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        report.problems.push_back(path + ": a scene file is {\"objects\": [...]}");
        return false;
    }
    for (auto& [key, v] : j.items())
        if (key != "objects") ctx.problem("", "unknown key '" + key + "'");
    for (auto& oj : j["objects"]) build(oj, nullptr, ctx, nullptr, 0);
    finish(ctx);
    return report.problems.size() == before;
}

SceneObject* SceneLoader::loadPrefab(Scene& scene, const std::string& prefab, LoadReport& report) {
    const size_t before = report.problems.size();
    Context ctx{scene, report, {"(instance)"}, {}, {}};
    json j = {{"prefab", prefab}};
    SceneObject* o = build(j, nullptr, ctx, nullptr, 0);
    finish(ctx);
    return report.problems.size() == before ? o : nullptr;
}

}  // namespace hex
