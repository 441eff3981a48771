#pragma once
// Scene and prefab files: JSON with comments, under the data folder.
//
//   scenes/NAME.json      {"objects": [OBJECT, ...]}
//   scenes/prefabs/P.json OBJECT
//
//   OBJECT = {"name": "Door", "tag": "dooropenL", "layer": 0, "active": true,
//             "position": [x, y, z], "euler": [x, y, z], "scale": [x, y, z],     (all local)
//             "components": [{"type": "BoxCollider", "size": [1, 2, 0.1], "enabled": true}, ...],
//             "children": [OBJECT, ...]}
//          | {"prefab": "P", ...the same keys for the instance's root...,
//             "overrides": {"Child/Path": {"tag": "x", "active": false, "OpenDoor": {"field": 1},
//                                          "components": [...added to that child...]}}}
//
// A reference field names an object by path from a root ("Player/Main Camera"), by a plain name
// (first object of that name), relative to the enclosing prefab's root ("./Hinge/Leaf", "."), and
// optionally a component type: {"object": "Player", "component": "CharacterMover"}.
// References are resolved once every object of the file exists. Every problem names the file, the
// object and the field. Prefab names stay inside the prefabs folder; the bounds on files, depth and
// counts are in JsonFile.h and below.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hex {

class Engine;
class Scene;
class SceneObject;

/// The problems of one or more loads, each one line. A broken file cannot flood it: lines are cut at
/// kMaxProblemChars and after kMaxProblems the rest are only counted, in a last "... and N more" line.
struct LoadReport {
    static constexpr size_t kMaxProblems = 100;
    static constexpr size_t kMaxProblemChars = 300;

    std::vector<std::string> problems;
    bool ok() const { return problems.empty(); }
    void add(std::string line);
    /// Every problem added so far, listed or only counted.
    size_t count() const { return count_; }

private:
    size_t count_ = 0;
};

class SceneLoader {
public:
    SceneLoader(Engine& engine, std::string dataDir) : engine_(engine), dataDir_(std::move(dataDir)) {}

    /// Makes the engine's scene loads read the files under `dataDir`; each problem of a load goes to
    /// `problem` (by default the engine's log, as errors). The loader lives as long as the engine's
    /// loader callback.
    static void install(Engine& engine, const std::string& dataDir,
                        std::function<void(const std::string&)> problem = nullptr);

    /// Loads scenes/NAME.json into `scene` (which is in loading mode). Problems are added to the report;
    /// false when there were any.
    bool loadScene(Scene& scene, LoadReport& report);
    /// Loads a prefab as a new root object of `scene`; nullptr on problems.
    SceneObject* loadPrefab(Scene& scene, const std::string& prefab, LoadReport& report);

    /// Tags that the game knows; when not empty, any other tag in a file is a problem.
    void setKnownTags(std::set<std::string> tags) { knownTags_ = std::move(tags); }

    std::string scenePath(const std::string& name) const { return dataDir_ + "/" + name + ".json"; }
    std::string prefabPath(const std::string& name) const { return dataDir_ + "/prefabs/" + name + ".json"; }
    const std::string& dataDir() const { return dataDir_; }

    /// A scene or prefab name that stays inside its folder: "Sofa" or "kitchen/Sink", never empty,
    /// absolute, with "." or ".." parts, empty parts or backslashes.
    static bool isSafeName(const std::string& name);

    /// With strict assets (the scene check), a named asset that only exists as the library's stand-in
    /// (the magenta checker, the beep) is a problem; otherwise it is logged and the load goes on.
    void setStrictAssets(bool on) { strictAssets_ = on; }

    /// Parses a file with comments, within the limits of readJsonFile (JsonFile.h); the error is set
    /// (with line and column) when it fails.
    static bool readJson(const std::string& path, nlohmann::json& out, std::string& error);

    /// Most objects and components one load builds (prefab instances included); a house has about a
    /// thousand of each.
    static constexpr size_t kMaxObjects = 100000;
    static constexpr size_t kMaxComponents = 200000;
    /// Most bytes of prefab files one load reads (each file is also held to kMaxJsonFileBytes).
    static constexpr size_t kMaxPrefabBytes = 64u << 20;
    /// Deepest nesting of objects (children and prefab instances).
    static constexpr int kMaxDepth = 64;

private:
    struct Pending;
    struct Context;
    enum class Keys { Plain, Instance, Override };
    SceneObject* build(const nlohmann::json& j, SceneObject* parent, Context& ctx, SceneObject* prefabRoot,
                       int depth);
    SceneObject* instantiatePrefab(const nlohmann::json& j, SceneObject* parent, Context& ctx, int depth);
    const nlohmann::json* prefabDocument(const nlohmann::json& nameValue, SceneObject* parent, Context& ctx,
                                         std::string& path);
    void applyObjectKeys(const nlohmann::json& j, SceneObject& o, Context& ctx, Keys keys);
    void applyObjectKey(const std::string& key, const nlohmann::json& v, SceneObject& o, Context& ctx, Keys keys);
    void applyOverrides(const nlohmann::json& overrides, SceneObject& instance, Context& ctx);
    void applyOverride(const std::string& childPath, const nlohmann::json& values, SceneObject& instance,
                       Context& ctx);
    void overrideFields(const std::string& type, const nlohmann::json& fields, SceneObject& target,
                        SceneObject& instance, Context& ctx);
    void addComponents(const nlohmann::json& list, SceneObject& o, Context& ctx, SceneObject* prefabRoot);
    void buildChildren(const nlohmann::json& list, SceneObject& o, Context& ctx, SceneObject* prefabRoot,
                       int depth);
    void finish(Context& ctx);
    void setPending(Pending& p, Context& ctx);

    Engine& engine_;
    std::string dataDir_;
    std::set<std::string> knownTags_;
    bool strictAssets_ = false;
};

}  // namespace hex
