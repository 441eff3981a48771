/*
 * Checks tuning rows against the type registry and describes the first problem found, with an
 * empty string meaning none.
 */
#include "game/support/TuningRow.h"

#include "engine/core/TypeRegistry.h"

namespace game {

// The checks run from class to field to type because each needs the result of the one before; a
// null setFloat marks a field that cannot take a float.
std::string tuningProblem(const std::type_info& behaviour, const char* field) {
    const hex::TypeInfo* t = hex::TypeRegistry::instance().find(std::type_index(behaviour));
    const std::string row = std::string("tuning row ") + hex::cppTypeName(behaviour) + "." + field + ": ";
    if (!t) return row + "the class is not registered";
    const hex::FieldInfo* f = t->field(field);
    if (!f) return row + t->name + " lists no field '" + field + "'";
    if (!f->setFloat) return row + t->name + "." + field + " is a " + f->kind() + ", not a float";
    return {};
}

// The test is the reverse of tuningProblem's: an unregistered class is the expected state here,
// and a registered one is the problem.
std::string awaitedTuningProblem(const char* behaviour, const char* field) {
    if (!hex::TypeRegistry::instance().find(behaviour)) return {};
    return std::string("tuning row ") + behaviour + "." + field + ": " + behaviour +
           " is registered now; write the row typed (HEX_TUNING)";
}

}  // namespace game
