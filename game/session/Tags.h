#pragma once
#include <string>

namespace game {

/// The tag names the sample behaviours read; the game's own behaviours spell their tags out.
struct Tags {
    static inline const std::string player = "Player";
    static inline const std::string alarm = "AlarmLight";
    static inline const std::string siren = "Siren";
    static inline const std::string gameController = "GameController";
    static inline const std::string mainLight = "MainLight";
    static inline const std::string fader = "Fader";
    static inline const std::string enemy = "Enemy";
};

}  // namespace game
