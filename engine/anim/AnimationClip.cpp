#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/io/SceneLoader.h"

namespace hex {

namespace {

// Counting starts at 1, so 0 is not handed out. Being atomic, the counter gives two threads
// different numbers.
std::atomic<uint64_t> nextSerial{1};

bool finiteNumber(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// A key's value: a number or a list of 1..4 numbers; width 0 when it is neither.
int readValue(const Json& v, Vector4& out) {
    // Components the key does not set stay 0: [1, 2] gives (1, 2, 0, 0) and width 2. When 0 is
    // returned halfway through a list, out may be partly filled, so callers must check the width
    // first.
    out = Vector4(0);
    if (finiteNumber(v)) {
        out.x = v.get<float>();
        return 1;
    }
    if (!v.is_array() || v.empty() || v.size() > 4) return 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!finiteNumber(v[i])) return 0;
        out[static_cast<int>(i)] = v[i].get<float>();
    }
    return static_cast<int>(v.size());
}

// Width 1 is written as a bare number, so a key read as [5] is saved as 5; readValue gives the
// same value and width for both.
Json writeValue(const Vector4& v, int width) {
    if (width <= 1) return v.x;
    Json a = Json::array();
    for (int i = 0; i < width; ++i) a.push_back(v[i]);
    return a;
}

AnimationTrack readTrack(const Json& j) {
    AnimationTrack t;
    // Kept so that toJson can write a faulty track back as it was read.
    t.source = j;
    if (!j.is_object()) {
        t.problem = "a track must be an object, got " + j.dump();
        return t;
    }
    if (j.contains("path")) {
        if (j["path"].is_string()) t.path = j["path"].get<std::string>();
        else t.problem = "\"path\" must be text";
    }
    if (j.contains("property") && j["property"].is_string()) t.property = j["property"].get<std::string>();
    // The first problem found is the one reported; later checks do not overwrite it.
    if (t.property.empty() && t.problem.empty()) t.problem = "no \"property\"";
    if (j.contains("ease")) {
        const Json& e = j["ease"];
        // An ease that is not text becomes an empty name, matches none of the three and is
        // reported as unknown.
        const std::string name = e.is_string() ? e.get<std::string>() : "";
        if (name == "linear") t.ease = Ease::Linear;
        else if (name == "smooth") t.ease = Ease::Smooth;
        else if (name == "step") t.ease = Ease::Step;
        else if (t.problem.empty()) t.problem = "unknown ease " + e.dump() + " (linear, smooth, step)";
    }
    const Json* keys = j.contains("keys") ? &j["keys"] : nullptr;
    if (!keys || !keys->is_array() || keys->empty()) {
        if (t.problem.empty()) t.problem = "no \"keys\"";
        return t;
    }
    for (size_t i = 0; i < keys->size(); ++i) {
        const Json& k = (*keys)[i];
        Keyframe kf;
        int w = 0;
        if (k.is_array() && k.size() == 2 && finiteNumber(k[0])) {
            kf.time = k[0].get<float>();
            w = readValue(k[1], kf.value);
        }
        // The first key fixes the width for the whole track. With [0, 1] followed by [1, [1, 2]],
        // the second key has width 2 against 1 and the track is rejected. Dropping the keys
        // already read keeps half a track from being sampled or counted in the clip's length.
        if (w == 0 || (t.width != 0 && w != t.width)) {
            if (t.problem.empty())
                t.problem = "key " + std::to_string(i) + " is not [time, value] like the others: " + k.dump();
            t.keys.clear();
            t.width = 0;
            return t;
        }
        t.width = w;
        t.keys.push_back(kf);
    }
    // Stable, so keys with equal times keep their file order and can make a jump. With [0, 0], [1,
    // 5], [1, 9], [2, 9] the value climbs towards 5 and is 9 from time 1 on.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return t;
}

}  // namespace

const char* wrapModeName(WrapMode w) {
    switch (w) {
        case WrapMode::Once: return "once";
        case WrapMode::Loop: return "loop";
        case WrapMode::PingPong: return "pingpong";
        case WrapMode::ClampForever: return "clampforever";
    }
    return "once";
}

// Leaves out untouched when the name is unknown. A new mode must be added to this list as well as
// to wrapModeName.
bool parseWrapMode(const std::string& name, WrapMode& out) {
    for (WrapMode w : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
        if (name == wrapModeName(w)) {
            out = w;
            return true;
        }
    return false;
}

Vector4 AnimationTrack::sample(float t) const {
    if (keys.empty()) return Vector4(0);
    // NaN fails every comparison below, so the search would return end() and hi would be read past
    // the last key.
    if (std::isnan(t)) t = 0;
    // Times outside the keys hold the nearest end value. After these two returns t lies strictly
    // between first and last key, so hi and hi - 1 both exist.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    auto lo = hi - 1;
    if (ease == Ease::Step) return lo->value;
    const float span = hi->time - lo->time;
    float u = span > 0 ? (t - lo->time) / span : 1.0f;
    // Eases in and out, leaving 0 and 1 in place. Between keys (0, 0) and (2, 10) at t = 0.5, u is
    // 0.25 and becomes 0.15625, giving 1.5625 instead of the linear 2.5.
    if (ease == Ease::Smooth) u = u * u * (3 - 2 * u);
    return lo->value + (hi->value - lo->value) * u;
}

uint64_t AnimationClip::newSerial() { return nextSerial++; }

// Same key search as sample, but x, y and z are taken as Euler angles and the blend is a slerp
// between the two rotations, not a mix of the angles.
glm::quat AnimationTrack::sampleRotation(float t) const {
    auto rot = [](const Vector4& e) { return Quaternion::euler(e.x, e.y, e.z); };
    if (keys.empty()) return glm::quat(1, 0, 0, 0);
    if (std::isnan(t)) t = 0;
    if (t <= keys.front().time) return rot(keys.front().value).q;
    if (t >= keys.back().time) return rot(keys.back().value).q;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    auto lo = hi - 1;
    if (ease == Ease::Step) return rot(lo->value).q;
    const float span = hi->time - lo->time;
    float u = span > 0 ? (t - lo->time) / span : 1.0f;
    if (ease == Ease::Smooth) u = u * u * (3 - 2 * u);
    return Quaternion::slerp(rot(lo->value), rot(hi->value), u).q;
}

AnimationClip AnimationClip::fromJson(const Json& j) {
    if (!j.is_object()) throw FieldError("a clip must be an object, got " + j.dump());
    AnimationClip c;
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        throw FieldError("a clip needs a \"name\"");
    c.name = j["name"].get<std::string>();
    // Each parse takes a new number, so two clips read from identical JSON still differ in serial.
    c.serial = nextSerial++;

    if (j.contains("wrap")) {
        const Json& w = j["wrap"];
        if (!w.is_string() || !parseWrapMode(w.get<std::string>(), c.wrap))
            throw FieldError("clip '" + c.name + "': unknown wrap " + w.dump() + " (once, loop, pingpong, clampforever)");
    }
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) throw FieldError("clip '" + c.name + "': \"tracks\" must be a list");
        for (const Json& t : j["tracks"]) c.tracks.push_back(readTrack(t));
    }
    // Starting at 0 keeps the derived length from going negative when all keys lie before 0. Keys
    // are sorted, so back() is a track's latest.
    float last = 0;
    for (const auto& t : c.tracks)
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    if (j.contains("events")) {
        if (!j["events"].is_array()) throw FieldError("clip '" + c.name + "': \"events\" must be a list");
        for (const Json& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !finiteNumber(e["time"]) || !e.contains("function") ||
                !e["function"].is_string())
                throw FieldError("clip '" + c.name + "': an event is {\"time\": T, \"function\": \"name\"}, got " +
                                 e.dump());
            AnimationEvent ev;
            ev.time = std::max(0.0f, e["time"].get<float>());
            ev.function = e["function"].get<std::string>();
            if (e.contains("arg")) ev.arg = e["arg"];
            last = std::max(last, ev.time);
            c.events.push_back(std::move(ev));
        }
    }
    if (j.contains("length")) {
        if (!finiteNumber(j["length"]) || j["length"].get<float>() < 0)
            throw FieldError("clip '" + c.name + "': \"length\" must be a number of seconds >= 0");
        c.length = j["length"].get<float>();
    } else {
        // Without "length" the clip ends at its latest key or event: keys up to 1.5 and an event
        // at 2 give 2.
        c.length = last;
    }
    // Events past the end would never fire; they belong to the end.
    for (auto& e : c.events) e.time = std::min(e.time, c.length);
    // Sorted after the clamp, and stable: with length 2, events listed at 3 and then 2.5 both move
    // to 2 and stay in that order.
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return c;
}

Json AnimationClip::toJson() const {
    Json j = {{"name", name}, {"length", length}, {"wrap", wrapModeName(wrap)}};
    Json tr = Json::array();
    for (const auto& t : tracks) {
        // Such a track goes out as its source JSON, so saving a clip does not lose what could not
        // be read.
        if (!t.problem.empty() || t.keys.empty()) {
            tr.push_back(t.source);
            continue;
        }
        Json o = Json::object();
        if (!t.path.empty()) o["path"] = t.path;
        o["property"] = t.property;
        if (t.ease == Ease::Smooth) o["ease"] = "smooth";
        if (t.ease == Ease::Step) o["ease"] = "step";
        Json keys = Json::array();
        for (const auto& k : t.keys) keys.push_back(Json::array({k.time, writeValue(k.value, t.width)}));
        o["keys"] = std::move(keys);
        tr.push_back(std::move(o));
    }
    if (!tr.empty()) j["tracks"] = std::move(tr);
    Json ev = Json::array();
    for (const auto& e : events) {
        Json o = {{"time", e.time}, {"function", e.function}};
        if (!e.arg.is_null()) o["arg"] = e.arg;
        ev.push_back(std::move(o));
    }
    if (!ev.empty()) j["events"] = std::move(ev);
    return j;
}

namespace {

// Shared clips: scenes/clips/NAME.json. A missing or broken file gives an empty clip of that name.
std::shared_ptr<void> makeSharedClip(Engine& engine, const std::string& name) {
    // The configured folder wins; the compiled-in one is used only when that is empty.
    std::string dir = engine.config().dataDir;
#ifdef HEXHOUSE_DATA_DIR
    if (dir.empty()) dir = HEXHOUSE_DATA_DIR;
#endif
    const std::string path = dir + "/clips/" + name + ".json";
    auto standIn = [&](const std::string& why) {
        engine.log().warn("clip '" + name + "' (" + path + "): " + why + "; it plays as an empty clip");
        engine.assets().markStandIn("AnimationClip", name);
        auto c = std::make_shared<AnimationClip>();
        c->name = name;
        c->serial = AnimationClip::newSerial();
        return c;
    };
    // The name becomes part of a file path, so it is checked before anything is read.
    if (!SceneLoader::isSafeName(name)) return standIn("not a name inside the clips folder");
    Json j;
    std::string error;
    if (!SceneLoader::readJson(path, j, error)) return standIn(error);
    // fromJson throws without a name, so the file's name is filled in first. A name given in the
    // file is kept, even if it differs.
    if (j.is_object() && !j.contains("name")) j["name"] = name;
    try {
        return std::make_shared<AnimationClip>(AnimationClip::fromJson(j));
    } catch (const FieldError& e) {
        return standIn(e.what());
    }
}

}  // namespace

// The kind text matches the one passed to markStandIn; change both together.
HEX_REGISTER_ASSET_KIND("AnimationClip", makeSharedClip)

}  // namespace hex
