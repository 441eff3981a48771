// The listener's global volume and pause, readable and settable from scripts.
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/FieldTraits.h"
#include "engine/platform/ScriptGlobals.h"

namespace hex {
namespace {

AudioSystem& audioOf(Engine& e) {
    auto* a = e.system<AudioSystem>();
    if (!a) throw FieldError("there is no sound system in this run");
    return *a;
}

const bool installed = [] {
    ScriptGlobals::add(
        "audio.listenerVolume", [](Engine& e) { return ScriptGlobals::Json(audioOf(e).listenerVolume()); },
        [](Engine& e, const ScriptGlobals::Json& v) { audioOf(e).setListenerVolume(jsonToFloat(v)); });
    ScriptGlobals::add(
        "audio.paused", [](Engine& e) { return ScriptGlobals::Json(audioOf(e).paused()); },
        [](Engine& e, const ScriptGlobals::Json& v) { audioOf(e).setPaused(jsonToBool(v)); });
    return true;
}();

}  // namespace
}  // namespace hex
