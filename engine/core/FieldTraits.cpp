/*
 * Converts JSON values to the engine's field types and throws FieldError when a value does not
 * fit. Vectors and numeric colours pass through numbers and then number, so their parts get the
 * same finite and range checks as a single float. References and assets are looked up through what
 * the FieldContext supplies, and setting one fails where the needed part is absent. Error messages
 * quote input through jsonExcerpt, which limits both the text and the walk.
 */
#include "engine/core/FieldTraits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hex {

namespace {
float number(const Json& v, const char* what) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // Needs its own test: NaN compares false with everything and would slip past the range
        // check.
        if (!std::isfinite(d)) throw FieldError(std::string("expected a finite ") + what);
        // Beyond a float's range the value would turn into infinity, and positions into NaN.
        if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            throw FieldError("number out of range for a float: " + jsonExcerpt(v));
        return static_cast<float>(d);
    }
    throw FieldError(std::string("expected ") + what + ", got " + jsonExcerpt(v));
}

// An array longer than maxCount is not converted, so out stays empty and the count check refuses
// it: [1, 2, 3] for a Vector2 yields 0 items where 2 are needed. An object is read in the order x,
// y, z, w, however its keys are arranged.
std::vector<float> numbers(const Json& v, size_t minCount, size_t maxCount, const char* what) {
    std::vector<float> out;
    if (v.is_array() && v.size() <= maxCount) {
        for (auto& e : v) out.push_back(number(e, "a number"));
    } else if (v.is_object()) {
        for (const char* k : {"x", "y", "z", "w"})
            if (v.contains(k)) out.push_back(number(v[k], "a number"));
    }
    if (out.size() < minCount || out.size() > maxCount)
        throw FieldError(std::string("expected ") + what + ", got " + jsonExcerpt(v));
    return out;
}

// Prints at most `budget` characters; the budget also bounds the depth it walks.
void excerpt(const Json& v, std::string& out, size_t& budget) {
    // Cuts to what is left, so the unsigned budget cannot wrap below zero. Every nested container
    // spends at least its opening bracket, which is what bounds the recursion.
    auto put = [&](const std::string& s) {
        const size_t n = std::min(s.size(), budget);
        out.append(s, 0, n);
        budget -= n;
    };
    if (budget == 0) return;
    if (v.is_array()) {
        put("[");
        bool first = true;
        for (const Json& e : v) {
            if (budget == 0) return;
            if (!first) put(",");
            first = false;
            excerpt(e, out, budget);
        }
        put("]");
    } else if (v.is_object()) {
        put("{");
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (budget == 0) return;
            if (!first) put(",");
            first = false;
            // With the replace handler, invalid UTF-8 in a key is substituted; the default handler
            // would throw while an error message is being built.
            put(Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ":");
            excerpt(it.value(), out, budget);
        }
        put("}");
    } else if (v.is_string()) {
        // The cut can fall inside a multi-byte character, which the replace handler also covers.
        const std::string& s = v.get_ref<const std::string&>();
        // Only the start of a long string is escaped and shown.
        put(Json(s.substr(0, budget)).dump(-1, ' ', false, Json::error_handler_t::replace));
    } else {
        put(v.dump());
    }
}
}  // namespace

std::string jsonExcerpt(const Json& v, size_t maxChars) {
    std::string out;
    // One character more than allowed shows whether anything was cut. With a limit of 60, a
    // 60-character text stays whole, while 61 collected characters become the first 60 plus "...".
    size_t budget = maxChars + 1;
    excerpt(v, out, budget);
    if (out.size() > maxChars) out.replace(maxChars, std::string::npos, "...");
    return out;
}

void checkChoice(const Json& v, const std::vector<std::string>& choices) {
    if (v.is_string() && std::find(choices.begin(), choices.end(), v.get_ref<const std::string&>()) != choices.end())
        return;
    std::string list;
    // Puts " or " before the last choice and commas before the middle ones, as in "a, b or c".
    for (size_t i = 0; i < choices.size(); ++i) list += (i ? i + 1 == choices.size() ? " or " : ", " : "") + choices[i];
    throw FieldError(jsonExcerpt(v) + " is not one of " + list);
}

float jsonToFloat(const Json& v) { return number(v, "a number"); }

int64_t jsonToInt64(const Json& v) {
    // Unsigned first: read as int64_t, 18446744073709551615 would wrap to -1.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            throw FieldError("integer out of range: " + jsonExcerpt(v));
        return static_cast<int64_t>(v.get<uint64_t>());
    }
    // This test is also true for unsigned numbers, so it must stay below the unsigned branch.
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 2^63 itself is not representable; -2^63 is.
        if (d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
        // A whole number that gets here is too large, such as 1e30. One with a fraction, such as
        // 2.5, falls through to the "expected an integer" message.
        if (d == std::trunc(d)) throw FieldError("integer out of range: " + jsonExcerpt(v));
    }
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    throw FieldError("expected an integer, got " + jsonExcerpt(v));
}

int jsonToInt(const Json& v) {
    const int64_t i = jsonToInt64(v);
    // Compared as 64 bits before the cast, so 3000000000 is refused and not narrowed.
    if (i < INT32_MIN || i > INT32_MAX) throw FieldError("integer out of range: " + jsonExcerpt(v));
    return static_cast<int>(i);
}

bool jsonToBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    // Unlike jsonToInt, this refuses 1.0. A huge unsigned value may wrap when read as int64_t, but
    // it cannot come out as 0 or 1.
    if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1)) return v.get<int64_t>() == 1;
    throw FieldError("expected true or false, got " + jsonExcerpt(v));
}

// Equal minimum and maximum counts make the fixed indexes below valid; the other vector readers
// rely on the same.
Vector2 jsonToVector2(const Json& v) {
    auto n = numbers(v, 2, 2, "[x, y]");
    return {n[0], n[1]};
}
Vector3 jsonToVector3(const Json& v) {
    auto n = numbers(v, 3, 3, "[x, y, z]");
    return {n[0], n[1], n[2]};
}
Vector4 jsonToVector4(const Json& v) {
    auto n = numbers(v, 4, 4, "[x, y, z, w]");
    return {n[0], n[1], n[2], n[3]};
}

Color jsonToColor(const Json& v) {
    if (v.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 255, so a six-digit colour is opaque: "#ff8000" gives 255, 128, 0,
            // 255, or about 1, 0.5, 0, 1.
            unsigned parts[4] = {0, 0, 0, 255};
            bool ok = true;
            for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                const std::string byte = s.substr(1 + 2 * i, 2);
                char* end = nullptr;
                parts[i] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
                // strtoul stops at the first character it cannot use, so for "1g" end points at
                // the g and the colour is refused.
                if (!end || *end) ok = false;
            }
            if (ok) return {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
        }
        throw FieldError("expected a colour like \"#rrggbb\", got " + jsonExcerpt(v));
    }
    auto n = numbers(v, 3, 4, "[r, g, b] or [r, g, b, a]");
    // Numeric colours are taken as they are, neither divided by 255 nor clamped to 0..1.
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

// Tries the id first and falls back to the path, so a copy can find its object by id while a value
// from elsewhere still resolves by name.
SceneObject* resolveReference(const Json& v, const FieldContext& ctx) {
    if (v.is_null()) return nullptr;
    std::string path;
    if (v.is_string()) {
        path = v.get<std::string>();
    } else if (v.is_object()) {
        if (v.contains("id") && ctx.byId) {
            if (!v["id"].is_number_unsigned() && !v["id"].is_number_integer()) throw FieldError("bad reference id");
            if (SceneObject* o = ctx.byId(v["id"].get<uint64_t>())) return o;
        }
        if (v.contains("object")) {
            if (v["object"].is_null()) return nullptr;
            if (!v["object"].is_string()) throw FieldError("a reference's \"object\" is a path string");
            path = v["object"].get<std::string>();
        } else if (!v.contains("id")) {
            throw FieldError("a reference is a path string or {\"object\": path, \"component\": type}");
        } else {
            // Only an id was given and it led to no object, which counts as no reference and not
            // as an error.
            return nullptr;
        }
    } else {
        throw FieldError("a reference is a path string or {\"object\": path, \"component\": type}, got " + jsonExcerpt(v));
    }
    // Checked before ctx.resolve, so a reference can be cleared even where paths cannot be
    // resolved.
    if (path.empty()) return nullptr;
    if (!ctx.resolve) throw FieldError("references cannot be set here");
    std::string err;
    SceneObject* o = ctx.resolve(path, err);
    if (!o) throw FieldError(err.empty() ? "no object '" + path + "'" : err);
    return o;
}

// A plain path string names no component, so Ref<T>::fromJson then looks for T itself.
std::string referenceComponentName(const Json& v) {
    if (v.is_object() && v.contains("component") && v["component"].is_string()) return v["component"].get<std::string>();
    return {};
}

Component* componentByName(SceneObject* o, const std::string& typeName) {
    return o ? o->getComponent(typeName) : nullptr;
}

// Writes both keys that resolveReference understands. A missing object becomes JSON null, which
// reads back as no reference.
Json describeReference(const SceneObject* o, const Component* c) {
    if (!o) return nullptr;
    Json j = {{"object", o->path()}, {"id", o->id()}};
    if (c) j["component"] = c->typeName();
    return j;
}

// The result has lost its type, and Asset<T>::fromJson casts it back to T unchecked, so whatever
// is stored under assetType must really be that T.
std::shared_ptr<void> findAsset(const FieldContext& ctx, const std::string& assetType, const std::string& name) {
    if (!ctx.engine) throw FieldError("assets cannot be set here");
    auto a = ctx.engine->assets().find(assetType, name);
    if (!a) throw FieldError("no " + assetType + " named '" + name + "'");
    return a;
}

}  // namespace hex
