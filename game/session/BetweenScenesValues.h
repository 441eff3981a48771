#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The difficulty chosen in the menu, carried into the level for the life of the process. The
/// behaviour only keeps its holder object alive across scene loads; the flags are static.
class BetweenScenesValues : public hex::Behaviour {
public:
    static inline bool difficultyEasy = false;
    static inline bool difficultyMedium = false;
    static inline bool difficultyHard = false;

    void awake() override;
    static void reflect(hex::TypeBuilder<BetweenScenesValues>& t);
};

}  // namespace game
