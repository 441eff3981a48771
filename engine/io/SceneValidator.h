#pragma once
// --check-scenes: loads every scene file and every prefab under the data folder without running any
// hook, resolves every reference and checks tags, and lists the problems as
//   "file: object 'path': field 'X.y': problem"
// with file names relative to the data folder.
#include <set>
#include <string>
#include <vector>

namespace hex {

class Engine;

struct ValidationReport {
    std::vector<std::string> problems;
    int scenesChecked = 0;
    int prefabsChecked = 0;
    bool ok() const { return problems.empty(); }
};

class SceneValidator {
public:
    SceneValidator(Engine& engine, std::string dataDir) : engine_(engine), dataDir_(std::move(dataDir)) {}

    /// Tags the game knows; empty (the default) leaves tags unchecked.
    void setKnownTags(std::set<std::string> tags) { knownTags_ = std::move(tags); }

    ValidationReport run();

private:
    Engine& engine_;
    std::string dataDir_;
    std::set<std::string> knownTags_;
};

}  // namespace hex
