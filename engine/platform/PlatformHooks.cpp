#include "engine/platform/PlatformHooks.h"

namespace hex {

PlatformHooks& platformHooks() {
    static PlatformHooks hooks;
    return hooks;
}

}  // namespace hex
