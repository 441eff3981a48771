// Plugs the interface into the script harness: `press` taps an element through the real pointer path.
#include "engine/platform/PlatformHooks.h"
#include "engine/ui/UiTestDriver.h"

namespace hex {
namespace {

const bool installed = [] {
    platformHooks().press = [](Engine& engine, SceneObject& target, std::string& error) {
        return pressElement(engine, target, error);
    };
    return true;
}();

}  // namespace
}  // namespace hex
