#pragma once
// Named values the script harness can read and write besides objects: "time.timeScale",
// "audio.paused", "render.ambient"... Systems add theirs (usually from a static initialiser):
//
//   ScriptGlobals::add("audio.paused",
//       [](Engine& e) { return Json(e.system<AudioSystem>()->paused()); },
//       [](Engine& e, const Json& v) { e.system<AudioSystem>()->setPaused(jsonToBool(v)); });
//
// A getter or setter may throw FieldError for a value it cannot take.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hex {

class Engine;

class ScriptGlobals {
public:
    using Json = nlohmann::json;
    using Getter = std::function<Json(Engine&)>;
    using Setter = std::function<void(Engine&, const Json&)>;  // empty: read-only

    struct Entry {
        std::string name;
        Getter get;
        Setter set;
    };

    /// Adds or replaces a global.
    static void add(const std::string& name, Getter get, Setter set = nullptr);
    static void remove(const std::string& name);
    /// nullptr when nobody added it.
    static const Entry* find(const std::string& name);
    static std::vector<std::string> names();
};

}  // namespace hex
