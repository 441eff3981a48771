// Plugs the renderer into the program and the script harness: whether a window can open, screenshots,
// on-screen points and the ambient colour.
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/platform/Window.h"
#include "engine/platform/ScriptGlobals.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace hex {
namespace {

const bool installed = [] {
    PlatformHooks& h = platformHooks();
    h.screenshot = [](Engine& engine, const std::string& file, std::string& error) {
        auto* r = engine.system<RenderSystem>();
        if (!r || !r->drawing()) {
            error = r && !r->startError().empty() ? r->startError() : "nothing is drawn in this run (use --screenshot)";
            return false;
        }
        if (!r->saveScreenshot(file)) {
            error = "could not write '" + file + "' (see the log)";
            return false;
        }
        return true;
    };
    h.screenPoint = [](Engine& engine, SceneObject& target) -> std::optional<Vector2> {
        Camera* cam = Camera::main(engine);
        if (!cam) return std::nullopt;
        const Vector3 p = cam->worldToScreenPoint(target.transform().position());
        if (!(p.z > 0) || p.x < 0 || p.y < 0 || p.x > float(cam->pixelWidth()) || p.y > float(cam->pixelHeight()))
            return std::nullopt;
        return Vector2(p.x, p.y);
    };
    h.windowAvailable = [](const EngineConfig&) {
        std::string error;
        if (Window::probeDesktop(error)) return true;
        std::cerr << "hexhouse: " << error << "\n";  // no engine and no log yet
        return false;
    };
    // The scene's ambient colour, as the game's own code reads and writes it.
    ScriptGlobals::add(
        "render.ambient",
        [](Engine& engine) {
            auto* r = engine.system<RenderSystem>();
            if (!r) throw FieldError("no renderer in this run");
            return FieldTraits<Color>::toJson(r->ambient());
        },
        [](Engine& engine, const nlohmann::json& v) {
            auto* r = engine.system<RenderSystem>();
            if (!r) throw FieldError("no renderer in this run");
            r->setAmbient(jsonToColor(v));
        });
    // The player's display brightness.
    ScriptGlobals::add(
        "render.brightness",
        [](Engine& engine) {
            auto* r = engine.system<RenderSystem>();
            if (!r) throw FieldError("no renderer in this run");
            return nlohmann::json(r->brightness());
        },
        nullptr);
    return true;
}();

}  // namespace
}  // namespace hex
