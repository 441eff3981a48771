#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

/// The difficulty chosen in the menu, carried into the level for the life of the process. The
/// behaviour only keeps its holder object alive across scene loads; the flags are static.
class BetweenScenesValues : public hex::Behaviour {
public:
    static inline bool difficultyEasy = false;
    static inline bool difficultyMedium = false;
    static inline bool difficultyHard = false;
    static constexpr const char* kDifficulties[] = {"easy", "medium", "hard"};

    /// As the menu's buttons do: the named difficulty's flag true, the others false. False, changing
    /// nothing, for a name not in kDifficulties.
    static bool chooseDifficulty(std::string_view name);

    void awake() override;
};

}  // namespace game
