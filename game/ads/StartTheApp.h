#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Brings the advertising layer up with the game's application key when its scene starts, and tells
/// it when the application is paused and resumed.
class StartTheApp : public hex::Behaviour {
public:
    /// The build's key (HEXHOUSE_ADS_APP_KEY).
    static std::string appKey;
    static constexpr const char* kPauseLogPrefix = "application paused: ";

    void start() override;
    void onApplicationPause(bool paused) override;

private:
    /// The key the layer last refused: it cannot get better during a run, so it is said once.
    static std::optional<std::string> refusedKey_;
};

}  // namespace game
