/*
 * Holds one process-wide table from a name to a getter and an optional setter, which the script
 * harness searches before it looks for objects. Whoever touches the table first builds it with the
 * clock and scene entries, and adding a name again replaces its entry.
 */
#include "engine/platform/ScriptGlobals.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/SceneManager.h"

namespace hex {

namespace {

// Being a function-local static, the table can take entries from static initialisers in other
// sources, whatever order they run in.
std::map<std::string, ScriptGlobals::Entry>& table() {
    static std::map<std::string, ScriptGlobals::Entry> t = [] {
        std::map<std::string, ScriptGlobals::Entry> m;
        auto put = [&](const std::string& n, ScriptGlobals::Getter g, ScriptGlobals::Setter s = nullptr) {
            m[n] = {n, std::move(g), std::move(s)};
        };
        // The engine's own clock and scene; the systems add the rest.
        put("time.time", [](Engine& e) { return Json(e.time().time); });
        put("time.deltaTime", [](Engine& e) { return Json(e.time().deltaTime); });
        put("time.frame", [](Engine& e) { return Json(e.time().frameCount); });
        put("time.unscaledTime", [](Engine& e) { return Json(e.time().unscaledTime); });
        put("time.timeScale", [](Engine& e) { return Json(e.time().timeScale); },
            [](Engine& e, const Json& v) {
                const float s = jsonToFloat(v);
                // Written as a negated range so that NaN, which fails both comparisons, is refused
                // too.
                if (!(s >= 0 && s <= 100)) throw FieldError("time scale must lie in [0, 100]");
                e.time().timeScale = s;
            });
        put("scene.name", [](Engine& e) { return Json(e.scenes().current().name()); });
        return m;
    }();
    return t;
}

}  // namespace

void ScriptGlobals::add(const std::string& name, Getter get, Setter set) {
    table()[name] = {name, std::move(get), std::move(set)};
}

void ScriptGlobals::remove(const std::string& name) { table().erase(name); }

const ScriptGlobals::Entry* ScriptGlobals::find(const std::string& name) {
    auto& t = table();
    auto it = t.find(name);
    // The pointer survives later additions, since map nodes do not move, but not the removal of
    // this name.
    return it == t.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptGlobals::names() {
    std::vector<std::string> out;
    for (auto& [n, e] : table()) out.push_back(n);
    return out;
}

}  // namespace hex
