/*
 * Converts between the stored percent and the renderer's factor, where 100 percent becomes 1.0.
 * Reading and writing treat out-of-range values differently: a stored 200 reads back as 100, while
 * store() given 200 saves and shows 180.
 */
#include "game/support/DisplayBrightness.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Brightness.h"
#include "engine/render/RenderSystem.h"
#include "game/support/SettingsKeys.h"

namespace game::brightness {

int storedPercent(hex::Engine& engine) {
    const int p = engine.prefs().getInt(settings::kBrightness, kDefaultPercent);
    return p >= kMinPercent && p <= kMaxPercent ? p : kDefaultPercent;
}

void store(hex::Engine& engine, int percent) {
    percent = std::clamp(percent, kMinPercent, kMaxPercent);
    engine.prefs().setInt(settings::kBrightness, percent);
    apply(engine, percent);
}

void apply(hex::Engine& engine, int percent) {
    // There is no range check here; storedPercent() and store() bound the values they supply.
    if (auto* render = engine.system<hex::RenderSystem>()) render->setBrightness(float(percent) / 100.0f);
}

float referenceTone(int percent) { return hex::brightened(kReferenceTone, float(percent) / 100.0f); }

}  // namespace game::brightness
