#pragma once
// The component of type T on the object a reference field names: nullptr when the field is empty, the
// object is gone, or it carries no T, so the step that needs it does nothing.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

template <class T>
T* componentOn(const hex::Ref<hex::SceneObject>& holder) {
    hex::SceneObject* o = holder.get();
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace game
