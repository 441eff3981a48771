// libFuzzer target: the scene and prefab loader on any bytes. The input is a scene file, optionally
// followed by prefab files, each after a line "//@ NAME" (a comment to the JSON reader, so a real
// scene is a valid input as it is):
//
//   {"objects": [{"prefab": "Door", "overrides": {...}}]}
//   //@ Door
//   {"name": "Door", "children": [...]}
//
// It loads the scene the way the game does (references, assets, prefab instances and overrides,
// never activated) and each given prefab on its own the way --check-scenes does. The real prefabs
// sit beside them, so the seeds from the real files instance real furniture.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneLoader.h"

namespace fs = std::filesystem;

namespace {

struct Workspace {
    fs::path dir;
    std::map<std::string, std::string> realPrefabs;  // name -> text, to put back after a run
    std::unique_ptr<hex::Engine> engine;
    int runs = 0;
};

Workspace& workspace() {
    static Workspace w;
    return w;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

hex::Engine& freshEngine(Workspace& w) {
    // The asset cache keeps every stand-in a mutated name made; start over now and then.
    if (!w.engine || ++w.runs % 500 == 0) {
        w.engine.reset();
        w.engine = std::make_unique<hex::Engine>();
        w.engine->log().setEcho(false);
    }
    return *w.engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Workspace& w = workspace();
    w.dir = fs::temp_directory_path() / ("hexhouse-fuzz-scenes-" + std::to_string(::getpid()));
    fs::remove_all(w.dir);
    fs::create_directories(w.dir / "prefabs");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(HEXHOUSE_DATA_DIR) / "prefabs", ec)) {
        if (e.path().extension() != ".json") continue;
        const std::string text = readAll(e.path());
        w.realPrefabs[e.path().stem().string()] = text;
        writeAll(w.dir / "prefabs" / e.path().filename(), text);
    }
    std::atexit([] { fs::remove_all(workspace().dir); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Workspace& w = workspace();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Split into the scene and its "//@ NAME" prefabs (at most eight; a bad name drops its part).
    std::string scene;
    std::vector<std::pair<std::string, std::string>> prefabs;
    prefabs.reserve(8);  // `into` points into it
    std::string* into = &scene;
    std::string dropped;
    for (size_t pos = 0; pos < text.size();) {
        const size_t eol = text.find('\n', pos);
        const size_t end = eol == std::string_view::npos ? text.size() : eol + 1;
        const std::string_view line = text.substr(pos, end - pos);
        pos = end;
        if (line.substr(0, 4) != "//@ ") {
            into->append(line);
            continue;
        }
        std::string name(line.substr(4));
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (prefabs.size() < 8 && hex::SceneLoader::isSafeName(name) && name.find('/') == std::string::npos) {
            prefabs.emplace_back(name, "");
            into = &prefabs.back().second;
        } else {
            into = &dropped;
        }
    }

    writeAll(w.dir / "Fuzz.json", scene);
    for (auto& [name, body] : prefabs) writeAll(w.dir / "prefabs" / (name + ".json"), body);

    hex::Engine& engine = freshEngine(w);
    hex::SceneLoader loader(engine, w.dir.string());
    {
        hex::Scene s(engine, "Fuzz", -1);
        s.setLoading(true);
        hex::LoadReport report;
        loader.loadScene(s, report);
    }
    for (auto& [name, body] : prefabs) {
        hex::Scene s(engine, "prefab " + name, -1);
        s.setLoading(true);
        hex::LoadReport report;
        loader.loadPrefab(s, name, report);
    }

    // Put the real prefabs back and drop the made-up ones.
    for (auto& [name, body] : prefabs) {
        auto real = w.realPrefabs.find(name);
        if (real != w.realPrefabs.end())
            writeAll(w.dir / "prefabs" / (name + ".json"), real->second);
        else
            fs::remove(w.dir / "prefabs" / (name + ".json"));
    }
    return 0;
}
