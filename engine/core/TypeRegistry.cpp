#include "engine/core/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"

namespace hex {

TypeRegistry::TypeRegistry() {
    auto component = std::make_unique<TypeInfo>();
    component->name = "Component";
    FieldInfo enabled;
    enabled.name = "enabled";
    enabled.kind = "bool";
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

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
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
    for (const FieldInfo* f : from.type().allFields())
        if (f->set && f->stored) f->set(to, f->get(from), ctx);
}

const TypeInfo* TypeInfo::parent() const {
    return parentName.empty() ? nullptr : TypeRegistry::instance().find(parentName);
}

bool TypeInfo::isA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->parent())
        if (t->name == typeName) return true;
    return false;
}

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
    for (const TypeInfo* t = this; t; t = t->parent())
        for (auto& o : t->operations) out.push_back(&o);
    return out;
}

}  // namespace hex
