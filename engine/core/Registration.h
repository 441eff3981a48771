#pragma once
// Registering a component class, in its .cpp:
//
//   void PlayerHealth::reflect(TypeBuilder<PlayerHealth>& t) {
//       t.field("health", &PlayerHealth::health)
//        .op("HealthDecreaseBlood", &PlayerHealth::HealthDecreaseBlood);
//   }
//   HEX_REGISTER(PlayerHealth, Behaviour)
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace hex {

template <class T>
void TypeRegistry::add(const char* name, const char* parentName) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->parentName = parentName;
    info->cppType = std::type_index(typeid(T));
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        info->isBehaviour = true;
        info->hookMask = hookMaskOf<T>();
    }
    TypeBuilder<T> builder(*info);
    T::reflect(builder);
    byType_[info->cppType] = info.get();
    byName_[info->name] = std::move(info);
}

}  // namespace hex

#define HEX_REGISTER_CAT2(a, b) a##b
#define HEX_REGISTER_CAT(a, b) HEX_REGISTER_CAT2(a, b)
/// Registers a component class under its own name, below `Parent` ("Component" or "Behaviour" at the
/// top, or any registered base such as "Collider").
#define HEX_REGISTER(Type, Parent)                                                                    \
    namespace {                                                                                       \
    [[maybe_unused]] const bool HEX_REGISTER_CAT(hexRegistered_, __LINE__) =                         \
        (::hex::TypeRegistry::instance().add<Type>(#Type, #Parent), true);                            \
    }
