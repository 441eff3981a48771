/*
 * Converts stalker states to and from JSON for two enum types through one shared template. The two
 * trait specialisations at the end only forward to it, so both types accept the same names and
 * numbers.
 */
#pragma once
// The stalkers' state fields read and write as their names ("Idle", "Chasing", ...) in scene files and
// scripts; a number 0 to 3 is taken too. Included by the .cpp files that register a stalker.
#include <array>
#include <string>

#include "engine/core/FieldTraits.h"
#include "game/antagonists/NPC.h"
#include "game/antagonists/NPCS.h"

namespace game {

// A name's index is the state's numeric value: "Chasing" sits at index 2 and is read as state 2.
// The order must therefore match the enumerators of both enums.
inline constexpr std::array<const char*, 4> kStalkerStateNames{"Idle", "FreeRoam", "Chasing", "RunningAway"};

template <class State>
struct StalkerStateField {
    static hex::Json toJson(State s) {
        const auto i = static_cast<size_t>(s);
        // The bound check keeps a value outside the table from indexing past it; such a value is
        // written as a plain number.
        return i < kStalkerStateNames.size() ? hex::Json(kStalkerStateNames[i]) : hex::Json(static_cast<int>(s));
    }
    static void fromJson(const hex::Json& j, State& s) {
        if (j.is_string()) {
            for (size_t i = 0; i < kStalkerStateNames.size(); ++i)
                if (j.get<std::string>() == kStalkerStateNames[i]) {
                    s = static_cast<State>(i);
                    return;
                }
            hex::checkChoice(j, {kStalkerStateNames.begin(), kStalkerStateNames.end()});
        }
        const int i = hex::jsonToInt(j);
        // Checked before the cast, so a refused number leaves the field's old value in place.
        if (i < 0 || i >= static_cast<int>(kStalkerStateNames.size())) throw hex::FieldError("states are 0..3");
        s = static_cast<State>(i);
    }
};

}  // namespace game

// Must be visible before any use that would instantiate the trait for this type.
template <>
struct hex::FieldTraits<game::NPC> {
    static const char* kind() { return "NPC"; }
    static hex::Json toJson(game::NPC s) { return game::StalkerStateField<game::NPC>::toJson(s); }
    static void fromJson(const hex::Json& j, game::NPC& s, const hex::FieldContext&) {
        game::StalkerStateField<game::NPC>::fromJson(j, s);
    }
};

template <>
struct hex::FieldTraits<game::NPCS> {
    static const char* kind() { return "NPCS"; }
    static hex::Json toJson(game::NPCS s) { return game::StalkerStateField<game::NPCS>::toJson(s); }
    static void fromJson(const hex::Json& j, game::NPCS& s, const hex::FieldContext&) {
        game::StalkerStateField<game::NPCS>::fromJson(j, s);
    }
};
