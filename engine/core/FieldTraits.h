#pragma once
// How each kind of reflected field reads from and writes to JSON (scene files, the script harness,
// copies of templates). A setter given a value it cannot take throws FieldError naming the problem.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace hex {

class SceneObject;
class Component;

template <class T>
T* componentOf(SceneObject* o);  // defined in SceneObject.h

/// The object a reference value names: a path string, {"object": path, "component": type},
/// {"id": N} (copies), or null / "" for none. Throws FieldError when the path names nothing.
SceneObject* resolveReference(const Json& v, const FieldContext& ctx);
/// Component type named by a reference value, "" when none.
std::string referenceComponentName(const Json& v);
Component* componentByName(SceneObject* o, const std::string& typeName);
Json describeReference(const SceneObject* o, const Component* c);
/// Finds a named asset of a type through the engine's asset library (Engine.h).
std::shared_ptr<void> findAsset(const FieldContext& ctx, const std::string& assetType, const std::string& name);

// Checked conversions. Every reader of numbers from outside (scene files, the script harness, the
// settings file) goes through these, so a value reads the same everywhere and nothing wraps or
// overflows quietly. Each throws FieldError with a short message (the value quoted, bounded) when
// the value cannot be taken:
//   jsonToFloat   a finite number within a float's range (|x| <= 3.4e38); 1e39 and 1e400 are refused
//   jsonToInt     an integer in int's range; 18446744073709551615 or 3000000000 are refused, not wrapped;
//                 2.0 reads as 2, 2.5 is refused; true/false read as 1/0
//   jsonToInt64   the same within int64_t's range (unsigned values above it are refused)
//   jsonToBool    true/false or 0/1
float jsonToFloat(const Json& v);
int jsonToInt(const Json& v);
int64_t jsonToInt64(const Json& v);
bool jsonToBool(const Json& v);
Vector2 jsonToVector2(const Json& v);
Vector3 jsonToVector3(const Json& v);
Vector4 jsonToVector4(const Json& v);
Color jsonToColor(const Json& v);
/// Throws FieldError listing `choices` unless `v` is a string among them.
void checkChoice(const Json& v, const std::vector<std::string>& choices);

/// At most `maxChars` of `v` as JSON, cut with "..." - for messages about values that may be huge or
/// deeply nested (it never walks further than it prints).
std::string jsonExcerpt(const Json& v, size_t maxChars = 60);

template <class F, class = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static const char* kind() { return "bool"; }
    static Json toJson(bool v) { return v; }
    static void fromJson(const Json& j, bool& v, const FieldContext&) { v = jsonToBool(j); }
};
template <>
struct FieldTraits<int> {
    static const char* kind() { return "int"; }
    static Json toJson(int v) { return v; }
    static void fromJson(const Json& j, int& v, const FieldContext&) { v = jsonToInt(j); }
};
template <>
struct FieldTraits<float> {
    static const char* kind() { return "float"; }
    static Json toJson(float v) { return v; }
    static void fromJson(const Json& j, float& v, const FieldContext&) { v = jsonToFloat(j); }
};
template <>
struct FieldTraits<std::string> {
    static const char* kind() { return "string"; }
    static Json toJson(const std::string& v) { return v; }
    static void fromJson(const Json& j, std::string& v, const FieldContext&) {
        if (!j.is_string()) throw FieldError("expected a string");
        v = j.get<std::string>();
    }
};
template <>
struct FieldTraits<Vector2> {
    static const char* kind() { return "Vector2"; }
    static Json toJson(const Vector2& v) { return Json::array({v.x, v.y}); }
    static void fromJson(const Json& j, Vector2& v, const FieldContext&) { v = jsonToVector2(j); }
};
template <>
struct FieldTraits<Vector3> {
    static const char* kind() { return "Vector3"; }
    static Json toJson(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
    static void fromJson(const Json& j, Vector3& v, const FieldContext&) { v = jsonToVector3(j); }
};
template <>
struct FieldTraits<Vector4> {
    static const char* kind() { return "Vector4"; }
    static Json toJson(const Vector4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
    static void fromJson(const Json& j, Vector4& v, const FieldContext&) { v = jsonToVector4(j); }
};
template <>
struct FieldTraits<Color> {
    static const char* kind() { return "Color"; }
    static Json toJson(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void fromJson(const Json& j, Color& c, const FieldContext&) { c = jsonToColor(j); }
};
/// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quaternion> {
    static const char* kind() { return "Quaternion"; }
    static Json toJson(const Quaternion& q) {
        const Vector3 e = q.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
    static void fromJson(const Json& j, Quaternion& q, const FieldContext&) { q = Quaternion::euler(jsonToVector3(j)); }
};

template <>
struct FieldTraits<Ref<SceneObject>> {
    static const char* kind() { return "Ref<SceneObject>"; }
    static Json toJson(const Ref<SceneObject>& r) { return describeReference(r.get(), nullptr); }
    static void fromJson(const Json& j, Ref<SceneObject>& r, const FieldContext& ctx) {
        r.reset(resolveReference(j, ctx));
    }
};

/// Reference to a component: the named object's component of that type (or of the type the value names).
template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string kind() {
        const TypeInfo* t = TypeRegistry::instance().find<T>();
        return "Ref<" + (t ? t->name : std::string("?")) + ">";
    }
    static Json toJson(const Ref<T>& r) {
        T* c = r.get();
        return describeReference(c ? &c->object() : nullptr, c);
    }
    static void fromJson(const Json& j, Ref<T>& r, const FieldContext& ctx) {
        SceneObject* o = resolveReference(j, ctx);
        if (!o) {
            r.reset();
            return;
        }
        const std::string named = referenceComponentName(j);
        T* c = named.empty() ? componentOf<T>(o) : dynamic_cast<T*>(componentByName(o, named));
        if (!c) throw FieldError("object " + jsonExcerpt(j) + " has no " + kind().substr(4, kind().size() - 5) + " component");
        r.reset(c);
    }
};

template <class T>
struct FieldTraits<Asset<T>> {
    static std::string kind() {
        // Appended piece by piece: GCC 12 warns falsely on a chain of + here (its bug 105329).
        std::string k = "Asset<";
        k += T::kAssetType;
        k += '>';
        return k;
    }
    static Json toJson(const Asset<T>& a) { return a.name.empty() ? Json() : Json(a.name); }
    static void fromJson(const Json& j, Asset<T>& a, const FieldContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            a = {};
            return;
        }
        if (!j.is_string()) throw FieldError("expected an asset name");
        a.name = j.get<std::string>();
        a.ptr = std::static_pointer_cast<T>(findAsset(ctx, T::kAssetType, a.name));
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static std::string kind() {
        std::string k = "list<";
        k += FieldTraits<E>::kind();
        k += '>';
        return k;
    }
    static Json toJson(const std::vector<E>& v) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(FieldTraits<E>::toJson(e));
        return out;
    }
    static void fromJson(const Json& j, std::vector<E>& v, const FieldContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list");
        std::vector<E> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldTraits<E>::fromJson(j[i], out[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(out);
    }
};

}  // namespace hex
