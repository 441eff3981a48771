// The audio system's values for scripted runs: "audio.listenerVolume", "audio.paused", and
// "audio.pointSounds": the clips played at a point still sounding, as [clip, x, y, z].
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptGlobals.h"

namespace hex {

namespace {

AudioSystem& audioOf(Engine& e) {
    auto* a = e.system<AudioSystem>();
    if (!a) throw FieldError("this run has no audio system");
    return *a;
}

const bool registered = [] {
    ScriptGlobals::add(
        "audio.listenerVolume", [](Engine& e) { return ScriptGlobals::Json(audioOf(e).listenerVolume()); },
        [](Engine& e, const ScriptGlobals::Json& v) { audioOf(e).setListenerVolume(jsonToFloat(v)); });
    ScriptGlobals::add(
        "audio.paused", [](Engine& e) { return ScriptGlobals::Json(audioOf(e).paused()); },
        [](Engine& e, const ScriptGlobals::Json& v) { audioOf(e).setPaused(jsonToBool(v)); });
    ScriptGlobals::add("audio.pointSounds", [](Engine& e) {
        ScriptGlobals::Json list = ScriptGlobals::Json::array();
        for (const auto& p : audioOf(e).pointSounds())
            list.push_back({p.clip, p.position.x, p.position.y, p.position.z});
        return list;
    });
    return true;
}();

}  // namespace

}  // namespace hex
