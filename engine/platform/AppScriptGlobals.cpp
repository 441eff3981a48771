// The application's values for scripted runs: "app.links" (every outward address asked for so far,
// logged rather than opened in such runs) and "app.quit" (whether the game asked to end).
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/ScriptGlobals.h"

namespace hex {

namespace {

const bool registered = [] {
    using Json = ScriptGlobals::Json;
    ScriptGlobals::add("app.links", [](Engine& e) {
        Json list = Json::array();
        for (const std::string& url : e.app().openedUrls()) list.push_back(url);
        return list;
    });
    ScriptGlobals::add("app.quit", [](Engine& e) { return Json(e.app().quitRequested()); });
    return true;
}();

}  // namespace

}  // namespace hex
