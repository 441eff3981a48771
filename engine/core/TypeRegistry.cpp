/*
 * Keeps the table of component classes, through which fields and operations are reached by name.
 * Registrations arrive as TypeInfo objects through insert(), which files each one by name and by
 * C++ type; byName_ owns them and byType_ only points at them. A TypeInfo knows its parent by name
 * alone, so isA(), field() and the other walks up the chain go back to the registry at each step.
 * Pointers handed out stay good because entries are neither removed nor replaced.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"

namespace hex {

// These two go straight into byName_, not through insert(), so a lookup by C++ type does not find
// them. Their cppName stays empty, which makes insert() say "the engine" in a name clash.
TypeRegistry::TypeRegistry() {
    auto component = std::make_unique<TypeInfo>();
    component->name = "Component";
    FieldInfo enabled;
    enabled.name = "enabled";
    enabled.kindOf = [] { return std::string("bool"); };
    enabled.get = [](const Component& c) { return Json(c.enabled()); };
    enabled.set = [](Component& c, const Json& v, const FieldContext&) { c.setEnabled(jsonToBool(v)); };
    component->fields.push_back(std::move(enabled));
    auto behaviour = std::make_unique<TypeInfo>();
    behaviour->name = "Behaviour";
    behaviour->parentName = "Component";
    behaviour->isBehaviour = true;
    byName_["Component"] = std::move(component);
    byName_["Behaviour"] = std::move(behaviour);
}

// Built on the first call, so code running during static initialisation already gets a finished
// registry.
TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

std::string cppTypeName(const std::type_info& t) {
    int status = 0;
    // The result is allocated with malloc, so it is copied into a string and then freed; on
    // failure the raw name is used.
    char* readable = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : t.name();
    std::free(readable);
    return out;
}

std::string sourcePath(const char* file) {
    // Said from the top of the tree, as this file knows its own place there.
    const std::string self = __FILE__;
    const std::string tail = "engine/core/TypeRegistry.cpp";
    // If this file was compiled as "/src/engine/core/TypeRegistry.cpp", root is "/src/" and
    // "/src/game/A.cpp" becomes "game/A.cpp". With no such prefix the path is returned unchanged.
    const std::string root = self.size() >= tail.size() && self.compare(self.size() - tail.size(), tail.size(), tail) == 0
                                 ? self.substr(0, self.size() - tail.size())
                                 : std::string();
    const std::string path = file;
    return !root.empty() && path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

void TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
    if (const TypeInfo* first = find(info->name)) {
        const std::string firstBy = first->cppName.empty() ? "the engine" : first->cppName + " (" + first->registeredAt + ")";
        std::fprintf(stderr, "hexhouse: two classes registered as \"%s\": %s and %s (%s)\n", info->name.c_str(),
                     firstBy.c_str(), info->cppName.c_str(), info->registeredAt.c_str());
        std::exit(1);
    }
    // Must come before the next line, which empties info. The TypeInfo itself does not move, so
    // the raw pointer stays right.
    byType_[info->cppType] = info.get();
    byName_[info->name] = std::move(info);
}

std::vector<std::string> TypeRegistry::tagVocabulary() const {
    std::set<std::string> tags = {"Untagged"};
    for (auto& [n, t] : byName_) tags.insert(t->tags.begin(), t->tags.end());
    return {tags.begin(), tags.end()};
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : byName_) out.push_back(t.get());
    return out;
}

void TypeRegistry::copyFields(const Component& from, Component& to, const FieldContext& ctx) {
    // Values pass through JSON, base fields first, so "enabled" is copied before the class's own
    // fields.
    for (const FieldInfo* f : from.type().allFields())
        if (f->set && f->stored) f->set(to, f->get(from), ctx);
}

// Looked up on each call, so a parent may register after its child; until it does, the chain ends
// here.
const TypeInfo* TypeInfo::parent() const {
    return parentName.empty() ? nullptr : TypeRegistry::instance().find(parentName);
}

bool TypeInfo::isA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->parent())
        if (t->name == typeName) return true;
    return false;
}

// The nearest class wins: a field redeclared in a derived class hides the base's field of that
// name.
const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->parent())
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->parent())
        for (auto& o : t->operations)
            if (o.name == n) return &o;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->parent()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // Base fields first, as they are declared.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

std::vector<const OperationInfo*> TypeInfo::allOperations() const {
    std::vector<const OperationInfo*> out;
    // Own operations come first here, the reverse of allFields().
    for (const TypeInfo* t = this; t; t = t->parent())
        for (auto& o : t->operations) out.push_back(&o);
    return out;
}

}  // namespace hex
