#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace hex {

struct TypeInfo;
class Behaviour;

/// Fills a TypeInfo from a class's static reflect(TypeBuilder<T>&).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    /// A stored field, read and written through its member pointer.
    template <class F>
    TypeBuilder& field(const char* name, F T::*member) {
        FieldInfo f;
        f.name = name;
        f.kindOf = [] { return std::string(FieldTraits<F>::kind()); };
        f.get = [member](const Component& c) { return FieldTraits<F>::toJson(static_cast<const T&>(c).*member); };
        f.set = [member, n = std::string(name)](Component& c, const Json& v, const FieldContext& ctx) {
            FieldTraits<F>::fromJson(v, static_cast<T&>(c).*member, ctx);
        };
        if constexpr (std::is_same_v<F, float>) {
            f.getFloat = [member](const Component& c) { return static_cast<const T&>(c).*member; };
            f.setFloat = [member](Component& c, float v) { static_cast<T&>(c).*member = v; };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A computed property; `setter` may be nullptr for read-only ones. Not copied when cloning unless
    /// `stored` (a field that keeps its value through a checking setter, e.g. a clamped volume).
    template <class V>
    TypeBuilder& property(const char* name, std::function<V(const T&)> getter,
                          std::function<void(T&, const V&)> setter = nullptr, bool stored = false) {
        FieldInfo f;
        f.name = name;
        f.kindOf = [] { return std::string(FieldTraits<V>::kind()); };
        f.stored = stored && setter;
        f.get = [getter](const Component& c) { return FieldTraits<V>::toJson(getter(static_cast<const T&>(c))); };
        if (setter)
            f.set = [setter](Component& c, const Json& v, const FieldContext& ctx) {
                V value{};
                FieldTraits<V>::fromJson(v, value, ctx);
                setter(static_cast<T&>(c), value);
            };
        if constexpr (std::is_same_v<V, float>) {
            f.getFloat = [getter](const Component& c) { return getter(static_cast<const T&>(c)); };
            if (setter) f.setFloat = [setter](Component& c, float v) { setter(static_cast<T&>(c), v); };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// The field just listed takes only these texts (a light's type, a fog mode): any other value is
    /// refused with the list, where a file or script sets it, instead of showing wrong at run time.
    TypeBuilder& oneOf(std::vector<std::string> choices) {
        FieldInfo& f = info_.fields.back();
        f.set = [set = std::move(f.set), choices = std::move(choices)](Component& c, const Json& v,
                                                                        const FieldContext& ctx) {
            checkChoice(v, choices);
            set(c, v, ctx);
        };
        return *this;
    }

    /// A parameterless operation, or one taking a float, int, bool or string (UI bindings use these).
    template <class R, class C>
    TypeBuilder& op(const char* name, R (C::*method)()) {
        OperationInfo o;
        o.name = name;
        o.call = [method](Component& c, const Json&) { (static_cast<T&>(c).*method)(); };
        info_.operations.push_back(std::move(o));
        return *this;
    }
    template <class R, class C, class A>
    TypeBuilder& op(const char* name, R (C::*method)(A)) {
        using Arg = std::decay_t<A>;
        OperationInfo o;
        o.name = name;
        if constexpr (std::is_same_v<Arg, float>) o.arg = ArgKind::Float;
        else if constexpr (std::is_same_v<Arg, int>) o.arg = ArgKind::Int;
        else if constexpr (std::is_same_v<Arg, bool>) o.arg = ArgKind::Bool;
        else if constexpr (std::is_same_v<Arg, std::string>) o.arg = ArgKind::String;
        else static_assert(sizeof(Arg) == 0, "operations take no argument or a float, int, bool or string");
        o.call = [method](Component& c, const Json& v) {
            Arg a{};
            FieldTraits<Arg>::fromJson(v, a, FieldContext{});
            (static_cast<T&>(c).*method)(a);
        };
        info_.operations.push_back(std::move(o));
        return *this;
    }

    /// An entry listed in the class (Reflect.h): a field or an operation of T itself. Entries T only
    /// inherits belong to its base's registration and are skipped here.
    template <class M, class C>
    TypeBuilder& declared(const char* name, M C::*member) {
        if constexpr (std::is_same_v<C, T>) {
            if constexpr (std::is_member_function_pointer_v<M C::*>) op(name, member);
            else field(name, member);
        }
        return *this;
    }
    template <class V, class G, class GC, class S, class SC>
    TypeBuilder& declaredProperty(const char* name, G GC::*getter, S SC::*setter) {
        if constexpr (std::is_same_v<GC, T>)
            property<V>(name, std::function<V(const T&)>(getter), std::function<void(T&, const V&)>(setter));
        return *this;
    }

private:
    TypeInfo& info_;
};

}  // namespace hex
