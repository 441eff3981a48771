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
//             "overrides": {"Child/Path": {"tag": "x", "active": false, "OpenDoor": {"field": 1}}}}
//
// A reference field names an object by path from a root ("Player/Main Camera"), by a plain name
// (first object of that name), relative to the enclosing prefab's root ("./Hinge/Leaf", "."), and
// optionally a component type: {"object": "Player", "component": "CharacterMover"}.
// References are resolved once every object of the file exists. Every problem names the file, the
// object and the field.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hex {

class Engine;
class Scene;
class SceneObject;

struct LoadReport {
    std::vector<std::string> problems;
    bool ok() const { return problems.empty(); }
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

    /// Parses a file with comments; the error is set (with line and column) when it fails.
    static bool readJson(const std::string& path, nlohmann::json& out, std::string& error);

private:
    struct Pending;
    struct Context;
    SceneObject* build(const nlohmann::json& j, SceneObject* parent, Context& ctx, SceneObject* prefabRoot,
                       int depth);
    void applyObjectKeys(const nlohmann::json& j, SceneObject& o, Context& ctx, SceneObject* prefabRoot,
                         bool allowStructure);
    void addComponents(const nlohmann::json& list, SceneObject& o, Context& ctx, SceneObject* prefabRoot);
    void finish(Context& ctx);

    Engine& engine_;
    std::string dataDir_;
    std::set<std::string> knownTags_;
};

}  // namespace hex
