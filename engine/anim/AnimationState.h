#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace hex {

class SceneObject;
class Component;
struct FieldInfo;

/// Where one track of a clip writes, found the first time the clip plays on an object.
struct TrackBinding {
    enum class Kind { None, Position, Euler, Scale, Float, Value, Channel };
    Kind kind = Kind::None;
    Ref<SceneObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    int channel = 0;  // Channel: which number of the field's value
    int width = 0;    // Value: numbers in the field's value
    bool color = false;
};

/// The playing state of one clip on one Animation. Game code changes speed, time, weight and wrap
/// mode through it: `if (auto* s = anim->state("walk")) s->speed = 1.2f;`
class AnimationState {
public:
    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length; }

    /// Seconds of clip time per second of game time; negative plays backwards. Takes effect at once.
    float speed = 1;
    /// Share of this clip where several play at once; cross-fades move it.
    float weight = 1;
    WrapMode wrapMode = WrapMode::Once;

    bool enabled() const { return enabled_; }
    /// Time within the clip, seconds (in [0, length] except for loops, which count on).
    float time() const { return static_cast<float>(time_); }
    /// Moves to a time without firing the events in between.
    void setTime(float t) { time_ = t; }
    /// Time / length; counts past 1 on later loops.
    float normalizedTime() const { return clip_->length > 0 ? static_cast<float>(time_ / clip_->length) : 0.0f; }
    void setNormalizedTime(float n) { time_ = static_cast<double>(n) * clip_->length; }

private:
    friend class Animation;
    explicit AnimationState(const AnimationClip& clip)
        : wrapMode(clip.wrap), name_(clip.name), clip_(&clip), serial_(clip.serial) {}

    std::string name_;
    const AnimationClip* clip_;
    uint64_t serial_;
    double time_ = 0;
    bool enabled_ = false;
    // Cross-fade: weight moves toward fadeTarget_ by fadeRate_ per second; reaching 0 stops the clip.
    bool fading_ = false;
    float fadeTarget_ = 1;
    float fadeRate_ = 0;
    bool bound_ = false;
    std::vector<TrackBinding> bindings_;  // one per track once bound_
};

}  // namespace hex
