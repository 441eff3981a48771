#pragma once
// Clip data: keyframed tracks and events, as the level designer writes them in an Animation's "clips".
//
//   {"name": "open", "length": 1, "wrap": "once",
//    "tracks": [{"path": "Hinge/Leaf", "property": "euler", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
//               {"property": "Light.intensity", "keys": [[0, 1], [0.2, 0], [0.4, 1]], "ease": "step"},
//               {"property": "MeshRenderer.color.a", "keys": [[0, 1], [1, 0]]}],
//    "events": [{"time": 0.5, "function": "step"}, {"time": 0.9, "function": "setPitch", "arg": 1.2}]}
//
//   name      the clip's name; play("open") finds it
//   length    seconds; default: the last key or event time
//   wrap      "once" (default: stops at its end, holding the last pose), "loop", "pingpong",
//             "clampforever" (holds the last pose and keeps playing)
//   path      child below the animated object ("" or absent: the object itself)
//   property  "position", "scale" (local, [x, y, z]), "euler" (local rotation, degrees; keys are turned
//             into rotations and each segment takes the short way, so split turns over 180 degrees),
//             "Type.field" for a reflected float, Color or Vector field of a component there, or
//             "Type.field.c" for one channel (r g b a / x y z w) of a Color or Vector field
//   keys      [time, value] pairs; value is a number or a list, as wide as the property
//   ease      between two keys: "linear" (default), "smooth" (eases in and out), "step" (holds)
//   events    at `time`, call the operation `function` on every behaviour of the animated object; an
//             operation taking a number, flag or text gets `arg`
//
// A track that names nothing or the wrong kind of value is kept as written and skipped when the clip
// plays, with one log line naming the clip. Only a clip that is not an object or has no name fails to load.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"  // before FieldTraits.h, which needs it whole
#include "engine/core/FieldTraits.h"
#include "engine/core/Math.h"

namespace hex {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

const char* wrapModeName(WrapMode w);
/// false when `name` is none of "once", "loop", "pingpong", "clampforever".
bool parseWrapMode(const std::string& name, WrapMode& out);

enum class Ease { Linear, Smooth, Step };

struct Keyframe {
    float time = 0;
    Vector4 value{0};
};

struct AnimationTrack {
    std::string path;
    std::string property;
    Ease ease = Ease::Linear;
    int width = 0;  // numbers per key, 1..4 (0 when there are no usable keys)
    std::vector<Keyframe> keys;  // sorted by time
    std::string problem;  // why this track cannot play as written ("" when fine)
    Json source;          // the track as written, for writing it back unchanged when it had a problem

    /// The value at `t` (seconds), clamped to the first and last key.
    Vector4 sample(float t) const;
    /// For "euler" tracks: the keys as rotations, each segment turned the short way.
    glm::quat sampleRotation(float t) const;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    Json arg;  // null when none
};

struct AnimationClip {
    static constexpr const char* kAssetType = "AnimationClip";
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
    /// Changes whenever the clip is read anew, so that playing states notice a replaced clip list.
    uint64_t serial = 0;

    /// Reads the form above; throws FieldError only when `j` is not a clip at all.
    static AnimationClip fromJson(const Json& j);
    /// A fresh serial, for clips made in code.
    static uint64_t newSerial();
    Json toJson() const;
};

template <>
struct FieldTraits<AnimationClip> {
    static const char* kind() { return "AnimationClip"; }
    static Json toJson(const AnimationClip& c) { return c.toJson(); }
    static void fromJson(const Json& j, AnimationClip& c, const FieldContext&) { c = AnimationClip::fromJson(j); }
};

}  // namespace hex
