#pragma once
#include "engine/core/EngineSystem.h"

namespace hex {

class Engine;

/// Puts the advertising back-end's own screen over everything else: its afterGUI comes after the
/// interface has filled the renderer's overlay and before the renderer presents the frame.
class AdOverlaySystem : public EngineSystem {
public:
    explicit AdOverlaySystem(Engine& engine) : engine_(engine) {}
    const char* name() const override { return "AdOverlay"; }
    int order() const override { return 990; }
    void afterGUI() override;

private:
    Engine& engine_;
};

}  // namespace hex
