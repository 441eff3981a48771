#include "engine/io/SceneValidator.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneLoader.h"

namespace hex {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> jsonStems(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".json" && it->is_regular_file(ec)) out.push_back(p.stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

ValidationReport SceneValidator::run() {
    ValidationReport report;
    std::error_code ec;
    if (!fs::is_directory(dataDir_, ec)) {
        report.problems.push_back(dataDir_ + ": no such folder (set HEXHOUSE_DATA)");
        return report;
    }
    SceneLoader loader(engine_, dataDir_);
    loader.setKnownTags(knownTags_);
    loader.setStrictAssets(true);
    LoadReport loads;
    for (const std::string& name : jsonStems(dataDir_)) {
        // A scene of its own, never activated: no hook of the game runs while checking.
        Scene scene(engine_, name, -1);
        scene.setLoading(true);
        loader.loadScene(scene, loads);
        ++report.scenesChecked;
    }
    for (const std::string& name : jsonStems(fs::path(dataDir_) / "prefabs")) {
        Scene scene(engine_, "prefab " + name, -1);
        scene.setLoading(true);
        loader.loadPrefab(scene, name, loads);
        ++report.prefabsChecked;
    }
    // Paths relative to the data folder read better in a list.
    std::string prefix = dataDir_;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (std::string p : loads.problems) {
        for (size_t at; (at = p.find(prefix)) != std::string::npos;) p.erase(at, prefix.size());
        // A prefab loaded on its own is reported under its file.
        if (p.rfind("(instance): ", 0) == 0) p.erase(0, 12);
        report.problems.push_back(std::move(p));
    }
    return report;
}

}  // namespace hex
