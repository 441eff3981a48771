// The advertising layer's values for scripted runs: "ads.initialised", "ads.ready", "ads.showing",
// "ads.closeButton", "ads.consent", "ads.events".
#include "engine/ads/AdsSystem.h"
#include "engine/ads/LocalAdBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScriptGlobals.h"

namespace hex {

namespace {

AdsSystem& adsOf(Engine& e) {
    auto* a = e.system<AdsSystem>();
    // Throwing here lets the getters below use the reference without a null check of their own.
    if (!a) throw FieldError("this run has no advertising layer");
    return *a;
}

// The lambda runs while this variable is initialised, which registers the getters without any
// explicit call.
const bool registered = [] {
    using Json = ScriptGlobals::Json;
    ScriptGlobals::add("ads.initialised", [](Engine& e) { return Json(adsOf(e).initialised()); });
    ScriptGlobals::add("ads.ready", [](Engine& e) { return Json(adsOf(e).interstitialReady()); });
    ScriptGlobals::add("ads.showing", [](Engine& e) { return Json(adsOf(e).showing()); });
    ScriptGlobals::add("ads.closeButton", [](Engine& e) {
        // With a back-end of another type the cast gives null and the value is false.
        auto* local = dynamic_cast<LocalAdBackend*>(&adsOf(e).backend());
        return Json(local && local->overlay().closeButtonShown());
    });
    ScriptGlobals::add("ads.consent", [](Engine& e) {
        const auto c = adsOf(e).consent();
        // Null means the game has not set consent yet, which a script can tell apart from false.
        return c ? Json(*c) : Json(nullptr);
    });
    ScriptGlobals::add("ads.events", [](Engine& e) {
        Json list = Json::array();
        // The names come oldest first and may repeat, one for each delivered report.
        for (const std::string& name : adsOf(e).delivered()) list.push_back(name);
        return list;
    });
    return true;
}();

}  // namespace

}  // namespace hex
