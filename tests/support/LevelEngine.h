#pragma once
// The real level for tests that look at it whole: "Scen" loaded headless from the data folder, with
// its log kept quiet.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace hex::test {

/// An engine with `scene` loaded (nullptr when it did not load); with `systems`, every registered
/// engine system (physics, navigation, animation, ...) is made first, so the scene's bake and its
/// first frame run as in the game.
std::unique_ptr<Engine> levelEngine(bool systems, const std::string& scene = "Scen");

}  // namespace hex::test
