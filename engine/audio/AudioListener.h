#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace hex {

class AudioSystem;

/// The ears of the scene (on the main camera). The first active one is used; with none, sounds are
/// heard from the world origin looking down +z.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    /// A scene torn down whole frees its listeners without disabling them first.
    void onDestroy() override;

private:
    AudioSystem* system_ = nullptr;
};

}  // namespace hex
