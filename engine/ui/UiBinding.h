#pragma once
// A UI event's call into game code: an object, a component type on it and an operation of that type,
// found by name through the type registry when the event fires (so a binding may name a component
// that is added later). Written in scene files as
//   {"target": "Canvas/Panel", "component": "ClickPlayButton", "operation": "clickPlay"}
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace hex {

class SceneObject;
class Log;
class Component;

struct UiBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string operation;
    mutable bool warned = false;  // a broken binding is reported once, not on every press
};

/// A binding to `operation` of `target`'s own class (what a behaviour adds for itself on start).
UiBinding bindingTo(Component& target, std::string operation);

/// Calls every binding in order; `arg` goes to operations that take an argument (null for none).
/// A binding whose component or operation is missing logs one line naming `owner` and is skipped.
void invokeBindings(const std::vector<UiBinding>& bindings, const Json& arg, Log& log, const std::string& owner);

template <>
struct FieldTraits<UiBinding> {
    static const char* kind() { return "UiBinding"; }
    static Json toJson(const UiBinding& b);
    static void fromJson(const Json& j, UiBinding& b, const FieldContext& ctx);
};

}  // namespace hex
