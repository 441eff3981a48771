#pragma once
// A difficulty tuning row: one float field of a behaviour on a holder object, with its value for each
// difficulty. A row is typed (the class and its field checked by the compiler); rows for classes not
// yet in the game wait by name, and the scene check fails them the moment their class registers, so
// none is left behind to skip silently.
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace game {

template <class Holder>
struct TuningRow {
    hex::Ref<hex::SceneObject> Holder::*holder;
    const std::type_info* behaviour;
    const char* field;
    void (*write)(hex::SceneObject& holder, float value);
    float easy, medium, hard;

    float value(int column) const { return column == 0 ? easy : column == 1 ? medium : hard; }
};

template <class Holder>
struct AwaitedTuningRow {
    hex::Ref<hex::SceneObject> Holder::*holder;
    const char* behaviour;
    const char* field;
    float easy, medium, hard;
};

// The field may be inherited (NPCMovement2's are NPCMovement's), so its member pointer is taken as is.
template <class C, auto Field>
void writeTuning(hex::SceneObject& holder, float value) {
    static_assert(std::is_same_v<decltype(std::declval<C&>().*Field), float&>, "tuned fields are floats");
    if (C* c = holder.getComponent<C>()) c->*Field = value;
}

/// What is wrong with a row: its class or field is not registered, so a scene could never set it.
/// Empty when fine.
std::string tuningProblem(const std::type_info& behaviour, const char* field);
/// An awaited row whose class has registered: it must now be written as a typed row.
std::string awaitedTuningProblem(const char* behaviour, const char* field);

template <class Holder>
std::vector<std::string> tuningProblems(const std::vector<TuningRow<Holder>>& rows,
                                        const std::vector<AwaitedTuningRow<Holder>>& awaited) {
    std::vector<std::string> out;
    for (const auto& r : rows)
        if (std::string p = tuningProblem(*r.behaviour, r.field); !p.empty()) out.push_back(p);
    for (const auto& r : awaited)
        if (std::string p = awaitedTuningProblem(r.behaviour, r.field); !p.empty()) out.push_back(p);
    return out;
}

}  // namespace game

/// A typed row: HEX_TUNING(WhenScenStarts::playerHealth, PlayerHealth, BabyDamage, 10, 25, 45).
#define HEX_TUNING(holderField, Class, field, easy, medium, hard) \
    {&holderField, &typeid(Class), #field, &::game::writeTuning<Class, &Class::field>, easy, medium, hard}
