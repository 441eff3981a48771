/*
 * Prints the type registry as text, one line per type in the order the registry returns them, each
 * followed by indented lines for its fields and operations.
 */
#include "engine/platform/BehaviourList.h"

#include "engine/core/TypeRegistry.h"

namespace hex {

namespace {
const char* argName(ArgKind k) {
    switch (k) {
        case ArgKind::Float: return "float";
        case ArgKind::Int: return "int";
        case ArgKind::Bool: return "bool";
        case ArgKind::String: return "string";
        // Falls out to the empty name, so an operation without an argument prints with empty
        // parentheses.
        case ArgKind::None: break;
    }
    return "";
}
}  // namespace

std::string describeRegisteredTypes() {
    std::string out;
    for (const TypeInfo* t : TypeRegistry::instance().all()) {
        out += t->name;
        if (!t->parentName.empty()) out += " : " + t->parentName;
        if (t->isBehaviour) out += " (behaviour)";
        out += "\n";
        // A field counts as read-only when it has no setter.
        for (const FieldInfo* f : t->allFields())
            out += "  field " + f->name + ": " + f->kind() + (f->set ? "" : " (read-only)") + "\n";
        for (const OperationInfo* o : t->allOperations()) out += "  op " + o->name + "(" + argName(o->arg) + ")\n";
    }
    return out;
}

}  // namespace hex
