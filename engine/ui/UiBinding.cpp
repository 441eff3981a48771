/*
 * Connects UI events to operations on components by name. Bindings are read from JSON or built
 * with bindingTo, and hold just an object reference and two names. invokeBindings looks the
 * component and operation up at each call, so a missing one is noticed when the event fires, not
 * on loading.
 */
#include "engine/ui/UiBinding.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace hex {

void invokeBindings(const std::vector<UiBinding>& bindings, const Json& arg, Log& log, const std::string& owner) {
    // A call may change the list's owner (deactivate it, load a scene); copy the targets first.
    const std::vector<UiBinding> snapshot = bindings;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        const UiBinding& b = snapshot[i];
        SceneObject* o = b.target.get();
        if (!o) continue;  // empty or destroyed: nothing to call, the rest still run
        Component* c = componentByName(o, b.component);
        const OperationInfo* op = c ? c->type().operation(b.operation) : nullptr;
        if (!op) {
            // The flag is set on the live list because the snapshot is thrown away. An earlier
            // call may have shortened that list, hence the index check.
            if (i < bindings.size() && !bindings[i].warned) {
                bindings[i].warned = true;
                log.warn("UI: " + owner + " calls " + b.component + "." + b.operation + " on '" + o->path() +
                         "', which " + (c ? "has no such operation" : "has no such component") + "; skipped");
            }
            continue;
        }
        try {
            // An operation without an argument gets a null Json, whatever the event passed.
            op->call(*c, op->arg == ArgKind::None ? Json() : arg);
        } catch (const FieldError& e) {
            // Only FieldError is handled here, and the loop goes on with the next binding; other
            // exceptions leave the function and end the loop.
            if (i < bindings.size() && !bindings[i].warned) {
                bindings[i].warned = true;
                log.warn("UI: " + owner + " calls " + b.component + "." + b.operation + ": " + e.what());
            }
        }
    }
}

UiBinding bindingTo(Component& target, std::string operation) {
    UiBinding b;
    // Refers to the object, not the component, so a call reaches whatever component the lookup by
    // class name finds then.
    b.target.reset(&target.object());
    b.component = target.typeName();
    b.operation = std::move(operation);
    return b;
}

Json FieldTraits<UiBinding>::toJson(const UiBinding& b) {
    return Json{{"target", describeReference(b.target.get(), nullptr)},
                {"component", b.component},
                {"operation", b.operation}};
}

void FieldTraits<UiBinding>::fromJson(const Json& j, UiBinding& b, const FieldContext& ctx) {
    if (!j.is_object()) throw FieldError("expected {\"target\", \"component\", \"operation\"}");
    // Unknown keys are errors, so a misspelt "target" is reported instead of leaving the binding
    // silently empty.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "operation")
            throw FieldError("unknown key '" + it.key() + "' in a binding");
    auto text = [&](const char* key) {
        if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
            throw FieldError(std::string("binding needs a \"") + key + "\" name");
        return j[key].get<std::string>();
    };
    // Filled aside and moved in last, so b keeps its old contents if a name or the target fails.
    // The move also resets warned.
    UiBinding out;
    out.component = text("component");
    out.operation = text("operation");
    // A binding without a target is accepted; invokeBindings passes over it without a warning.
    out.target.reset(j.contains("target") ? resolveReference(j["target"], ctx) : nullptr);
    b = std::move(out);
}

}  // namespace hex
