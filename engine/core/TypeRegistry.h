#pragma once
// The type registry: every component class known by name, with its reflected fields, operations and
// the tags it compares or assigns. A class lists those in its header (engine/core/Reflect.h) and
// registers in its .cpp through engine/core/Registration.h. Only the JSON forward declarations are
// needed here, so every component header stays light.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hex {

using Json = nlohmann::json;
class Component;
class SceneObject;
class Engine;

/// Raised by a field setter or an operation given a value it cannot take.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a setter needs besides the value: the engine (assets) and a way to find objects.
struct FieldContext {
    Engine* engine = nullptr;
    /// Finds the object a reference names (a path string); nullptr with `error` set when absent.
    std::function<SceneObject*(const std::string& path, std::string& error)> resolve;
    /// Object id -> object, used when copying a template so that inner references follow the copy.
    std::function<SceneObject*(uint64_t id)> byId;
};

struct FieldInfo {
    std::string name;
    /// "float", "Vector3", "Ref<AudioSource>", "list<Ref<SceneObject>>", ... Worked out when asked, so a
    /// reference names its target class even when that class registers after this one.
    std::string kind() const { return kindOf ? kindOf() : std::string(); }
    std::string (*kindOf)() = nullptr;
    std::function<Json(const Component&)> get;
    std::function<void(Component&, const Json&, const FieldContext&)> set;  // empty when read-only
    bool stored = true;  // false for computed properties (not copied when cloning)
    // Fast paths for animation tracks (float and Color fields), set when the field is of that type.
    std::function<float(const Component&)> getFloat;
    std::function<void(Component&, float)> setFloat;
};

enum class ArgKind { None, Float, Int, Bool, String };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Json& arg)> call;
};

struct TypeInfo {
    std::string name;
    std::string parentName;  // "" for Component itself
    std::type_index cppType = typeid(void);
    bool isBehaviour = false;
    uint32_t hookMask = 0;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::string> tags;  // the tags this class compares or assigns
    std::string cppName;            // the C++ type, and where it registered, for the duplicate message
    std::string registeredAt;

    const TypeInfo* parent() const;
    bool isA(std::string_view typeName) const;
    /// Own fields first, then inherited ones; nullptr when absent.
    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
    std::vector<const FieldInfo*> allFields() const;
    std::vector<const OperationInfo*> allOperations() const;
};

/// The readable C++ name of a type ("game::PitchStop").
std::string cppTypeName(const std::type_info& t);
/// A source file's path from the top of the tree ("game/atmosphere/PitchStop.cpp").
std::string sourcePath(const char* file);

class TypeRegistry {
public:
    static TypeRegistry& instance();

    /// Registers T (Registration.h). A second class under a name already taken stops the program with
    /// one line naming both: the first registration's TypeInfo is shared by live components, so it can
    /// be neither replaced nor kept beside the other.
    template <class T>
    void add(const char* name, const char* parentName, const char* file, int line);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index t) const;
    template <class T>
    const TypeInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    /// Every registered type, sorted by name.
    std::vector<const TypeInfo*> all() const;
    /// Every tag some registered class compares or assigns, with the engine's own "Untagged".
    std::vector<std::string> tagVocabulary() const;

    /// Copies every stored field of `from` into `to` (same type).
    static void copyFields(const Component& from, Component& to, const FieldContext& ctx);

private:
    TypeRegistry();
    void insert(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace hex

