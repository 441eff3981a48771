#pragma once
// Registering a component class, in its .cpp (its fields, operations and tags are listed in its
// header, see Reflect.h):
//
//   HEX_REGISTER(PlayerHealth, Behaviour)
//
// A class may also have `static void reflect(TypeBuilder<Self>&)` for entries the header form does not
// cover (the engine's checking properties); it runs after the header's entries.
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace hex {

template <class T>
void TypeRegistry::add(const char* name, const char* parentName, const char* file, int line) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->parentName = parentName;
    info->cppType = std::type_index(typeid(T));
    info->cppName = cppTypeName(typeid(T));
    info->registeredAt = sourcePath(file) + ":" + std::to_string(line);
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        info->isBehaviour = true;
        info->hookMask = hookMaskOf<T>();
    }
    TypeBuilder<T> builder(*info);
    ReflectAccess::visit<T>(builder);
    if constexpr (requires { T::reflect(builder); }) T::reflect(builder);
    if constexpr (requires { T::tags.names; })
        for (std::string_view tag : T::tags.names) info->tags.emplace_back(tag);
    insert(std::move(info));
}

}  // namespace hex

#define HEX_REGISTER_CAT2(a, b) a##b
#define HEX_REGISTER_CAT(a, b) HEX_REGISTER_CAT2(a, b)
/// Registers a component class under its own name, below `Parent` ("Component" or "Behaviour" at the
/// top, or any registered base such as "Collider"), which it must derive from.
#define HEX_REGISTER(Type, Parent)                                                                    \
    namespace {                                                                                       \
    namespace HEX_REGISTER_CAT(hexParentCheck_, __LINE__) {                                           \
    using namespace ::hex;                                                                            \
    static_assert(std::is_base_of_v<Parent, Type> && !std::is_same_v<Parent, Type>,                   \
                  #Type " must derive from the parent it registers under, " #Parent);                 \
    }                                                                                                 \
    [[maybe_unused]] const bool HEX_REGISTER_CAT(hexRegistered_, __LINE__) =                         \
        (::hex::TypeRegistry::instance().add<Type>(#Type, #Parent, __FILE__, __LINE__), true);        \
    }
