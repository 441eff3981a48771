/*
 * Plays named clips on an object: each clip has a state with its own time, speed and weight, and
 * each step samples the running states' tracks, blends those that share a target and writes the
 * result to transforms and component fields. A step syncs the states with the clip lists, moves
 * fades and times while collecting due events, applies the pose, stops ended clips, starts the
 * next queued one and fires the events last. Handlers therefore see the finished pose and may
 * change what plays. States are rebuilt when the clip lists change, so pointers to them are
 * short-lived.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"

namespace hex {

namespace {

// A loop step spanning more passes than this fires only the latest ones (a tiny clip at a huge step).
constexpr double kMaxPassesPerStep = 1000;

// fmod keeps the sign of t, so a negative remainder is lifted by l: -0.5 with l = 2 gives 1.5. l
// must be above zero.
double positiveMod(double t, double l) {
    double m = std::fmod(t, l);
    return m < 0 ? m + l : m;
}

// Zero means the kind cannot be animated as a row of numbers, and bindTrack refuses it. Plain
// floats are dealt with before this is asked.
int fieldWidth(const std::string& kind) {
    if (kind == "Color" || kind == "Vector4") return 4;
    if (kind == "Vector3") return 3;
    if (kind == "Vector2") return 2;
    return 0;
}

// Entries that are missing or not numbers stay 0, and anything past the fourth is ignored: [1,
// "a", 3] gives (1, 0, 3, 0).
Vector4 readNumbers(const Json& j) {
    Vector4 v(0);
    if (j.is_array())
        for (size_t i = 0; i < j.size() && i < 4; ++i)
            if (j[i].is_number()) v[static_cast<int>(i)] = j[i].get<float>();
    return v;
}

Json writeNumbers(const Vector4& v, int width) {
    Json a = Json::array();
    for (int i = 0; i < width; ++i) a.push_back(v[i]);
    return a;
}

// Object and component are compared by what they point to now, so tracks of different clips on one
// target meet in one blend. A whole-value track and a channel track of the same field differ in
// kind and are blended and written separately.
bool sameTarget(const TrackBinding& a, const TrackBinding& b) {
    return a.kind == b.kind && a.object.get() == b.object.get() && a.component.get() == b.component.get() &&
           a.field == b.field && a.channel == b.channel;
}

std::string trackLabel(const AnimationTrack& t, size_t index) {
    std::string s = "track " + std::to_string(index) + " (";
    if (!t.path.empty()) s += t.path + " ";
    s += t.property.empty() ? "?" : t.property;
    return s + ")";
}

std::string seconds(float t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", t);
    return buf;
}

}  // namespace

// ---- states -----------------------------------------------------------------------------------------

std::vector<const AnimationClip*> Animation::allClips() const {
    // The result points into clips and the shared assets, so it must not be kept across a change
    // to either list. Null shared entries are left out.
    std::vector<const AnimationClip*> out;
    out.reserve(clips.size() + sharedClips.size());
    for (const auto& c : clips) out.push_back(&c);
    // The object's own clip of a name wins over a shared one.
    for (const auto& a : sharedClips) {
        const AnimationClip* c = a.get();
        if (!c || std::any_of(clips.begin(), clips.end(), [&](const AnimationClip& own) { return own.name == c->name; }))
            continue;
        out.push_back(c);
    }
    return out;
}

// A state is current when the clip at its place has the same address and the same serial. The
// serial catches a clip replaced in place, which the address alone would miss. Without shared
// clips the comparison needs no temporary list, which matters because nearly every public call
// comes through here.
bool Animation::statesCurrent() const {
    if (sharedClips.empty()) {
        if (states_.size() != clips.size()) return false;
        for (size_t i = 0; i < clips.size(); ++i)
            if (states_[i]->clip_ != &clips[i] || states_[i]->serial_ != clips[i].serial) return false;
        return true;
    }
    const auto all = allClips();
    if (all.size() != states_.size()) return false;
    for (size_t i = 0; i < all.size(); ++i)
        if (states_[i]->clip_ != all[i] || states_[i]->serial_ != all[i]->serial) return false;
    return true;
}

void Animation::syncStates() const {
    if (statesCurrent()) return;
    // Keep how far a clip of the same name had got, so that adding a clip does not restart the others.
    const auto all = allClips();
    std::vector<std::unique_ptr<AnimationState>> next;
    // Each old state hands its progress to one new state only, so two clips of the same name are
    // paired in order instead of both copying the first.
    std::vector<bool> taken(states_.size(), false);
    next.reserve(all.size());
    for (const AnimationClip* c : all) {
        // Bindings are not carried over, because the tracks of the new clip may move other
        // targets.
        auto s = std::unique_ptr<AnimationState>(new AnimationState(*c));
        for (size_t i = 0; i < states_.size(); ++i) {
            const auto& old = states_[i];
            if (taken[i] || old->name_ != c->name) continue;
            // The old clip may be gone; only the state's own numbers are read.
            s->speed = old->speed;
            s->weight = old->weight;
            s->time_ = old->time_;
            s->enabled_ = old->enabled_;
            s->fading_ = old->fading_;
            s->fadeTarget_ = old->fadeTarget_;
            s->fadeRate_ = old->fadeRate_;
            taken[i] = true;
            break;
        }
        next.push_back(std::move(s));
    }
    // This frees the old states, so any AnimationState pointer obtained earlier is dead from here
    // on.
    states_ = std::move(next);
}

// The pointer holds until a later call finds the clip lists changed and rebuilds the states, so
// look it up again instead of storing it.
AnimationState* Animation::state(const std::string& name) {
    syncStates();
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::state(const std::string& name) const {
    syncStates();
    for (auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

// The warning's key contains the clip name, so each missing name is reported once even if it is
// asked for every frame.
AnimationState* Animation::findOrWarn(const std::string& name, const char* what) {
    AnimationState* s = state(name);
    if (!s) {
        if (name.empty())
            warnOnce("noclip", where() + ": " + what + " without a clip name and no default \"clip\" set");
        else
            warnOnce("clip:" + name, where() + ": no clip '" + name + "' to " + what);
    }
    return s;
}

void Animation::addClip(AnimationClip c) {
    // The fresh serial makes the next sync rebuild the state. A clip replaced below keeps its
    // address, so nothing else would show the change.
    c.serial = AnimationClip::newSerial();
    for (auto& existing : clips)
        if (existing.name == c.name) {
            existing = std::move(c);
            return;
        }
    clips.push_back(std::move(c));
}

// The time is left alone here, since stopState is what puts it back to 0. The epoch counts starts
// and stops, which is how fireEvents notices that a handler changed what plays.
void Animation::startState(AnimationState& s) {
    if (!s.bound_) bind(s, nullptr);
    s.enabled_ = true;
    ++epoch_;
}

void Animation::stopState(AnimationState& s) {
    // Stopping a state that is not running changes nothing audible to the epoch, but its fade and
    // time are cleared all the same.
    if (s.enabled_) ++epoch_;
    s.enabled_ = false;
    s.fading_ = false;
    s.time_ = 0;
}

// ---- operations -------------------------------------------------------------------------------------

bool Animation::play(const std::string& name) {
    AnimationState* s = findOrWarn(name, "play");
    if (!s) return false;
    // A direct play drops whatever was queued; advance has to put the rest of its queue aside
    // before it calls this.
    queue_.clear();
    for (auto& o : states_)
        if (o.get() != s && o->enabled_) stopState(*o);
    // A clip that is already running is not restarted: it goes on from its present time at full
    // weight.
    if (!s->enabled_) startState(*s);
    s->weight = 1;
    s->fading_ = false;
    return true;
}

bool Animation::play() { return play(clip); }

bool Animation::crossFade(const std::string& name, float fadeLength) {
    // Written this way round so that NaN goes to the immediate play together with zero and
    // negative lengths.
    if (!(fadeLength > 0)) return play(name);
    AnimationState* s = findOrWarn(name, "cross-fade to");
    if (!s) return false;
    queue_.clear();
    // Whole weight per fadeLength, so that calling this every frame still ends the fade in time.
    const float rate = 1.0f / fadeLength;
    for (auto& o : states_) {
        if (o.get() == s || !o->enabled_) continue;
        // A state without weight has nothing to fade out, so it stops at once.
        if (o->weight <= 0) {
            stopState(*o);
            continue;
        }
        o->fading_ = true;
        o->fadeTarget_ = 0;
        // The rate is per second of a whole weight: a fadeLength of 0.5 gives 2, so a state at
        // weight 0.4 is gone after 0.2 s.
        o->fadeRate_ = rate;
    }
    // Only a newly started state begins at weight 0. One that was already running, perhaps fading
    // out, turns round from the weight it has, so the pose does not jump.
    if (!s->enabled_) {
        startState(*s);
        s->weight = 0;
    }
    s->fading_ = s->weight != 1;
    s->fadeTarget_ = 1;
    s->fadeRate_ = rate;
    return true;
}

bool Animation::playQueued(const std::string& name) {
    if (!findOrWarn(name, "queue")) return false;
    // With nothing running there is nothing to wait for. Otherwise the name waits until no state
    // is enabled, so behind a looping or ClampForever clip it waits until that one is stopped.
    if (!isPlaying()) return play(name);
    queue_.push_back(name);
    return true;
}

void Animation::rewind(const std::string& name) {
    if (AnimationState* s = findOrWarn(name, "rewind")) s->time_ = 0;
}

void Animation::rewind() {
    syncStates();
    for (auto& s : states_) s->time_ = 0;
}

void Animation::stop(const std::string& name) {
    if (AnimationState* s = findOrWarn(name, "stop")) stopState(*s);
    // Every queued entry of the name goes too, or the clip would start again later.
    std::erase(queue_, name);
}

void Animation::stop() {
    syncStates();
    for (auto& s : states_) stopState(*s);
    queue_.clear();
}

bool Animation::isPlaying(const std::string& name) const {
    const AnimationState* s = state(name);
    return s && s->enabled_;
}

bool Animation::isPlaying() const {
    syncStates();
    for (auto& s : states_)
        if (s->enabled_) return true;
    return false;
}

std::vector<std::string> Animation::playingNames() const {
    syncStates();
    std::vector<std::string> out;
    for (auto& s : states_)
        if (s->enabled_) out.push_back(s->name_);
    return out;
}

// ---- binding tracks to what they move ---------------------------------------------------------------

TrackBinding Animation::bindTrack(const AnimationTrack& t, std::string& problem) const {
    // The kind is set only just before a successful return; a failing track fills in the problem
    // and leaves the kind unset, and apply skips it.
    TrackBinding b;
    if (!t.problem.empty()) {
        problem = t.problem;
        return b;
    }
    Transform* target = t.path.empty() ? &transform() : transform().find(t.path);
    if (!target) {
        problem = "no child '" + t.path + "' below '" + object().name() + "'";
        return b;
    }
    const std::string& p = t.property;
    if (p == "position" || p == "euler" || p == "scale") {
        if (t.width != 3) {
            problem = "\"" + p + "\" keys need [x, y, z]";
            return b;
        }
        b.kind = p == "position" ? TrackBinding::Kind::Position
                 : p == "euler"  ? TrackBinding::Kind::Euler
                                 : TrackBinding::Kind::Scale;
        b.object.reset(&target->object());
        return b;
    }
    // Everything else has the form Type.field or Type.field.channel, so "Light.color.r" would
    // split into Light, color and r. A dot at either end leaves one part empty and is refused.
    const size_t dot = p.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == p.size()) {
        problem = "unknown property '" + p + "' (position, euler, scale or Type.field)";
        return b;
    }
    const std::string typeName = p.substr(0, dot);
    std::string fieldName = p.substr(dot + 1);
    std::string channel;
    if (const size_t dot2 = fieldName.find('.'); dot2 != std::string::npos) {
        channel = fieldName.substr(dot2 + 1);
        fieldName.resize(dot2);
    }
    const std::string targetName = t.path.empty() ? object().name() : t.path;
    Component* c = target->object().getComponent(typeName);
    if (!c) {
        problem = TypeRegistry::instance().find(typeName) ? "'" + targetName + "' has no " + typeName
                                                          : "unknown component type '" + typeName + "'";
        return b;
    }
    const FieldInfo* f = c->type().field(fieldName);
    if (!f) {
        problem = typeName + " has no field '" + fieldName + "'";
        return b;
    }
    if (!f->set && !f->setFloat) {
        problem = typeName + "." + fieldName + " cannot be written";
        return b;
    }
    b.component.reset(c);
    b.field = f;
    // From here the binding is partly filled, so the failures below return an empty one instead of
    // b.
    b.object.reset(&target->object());
    if (f->kind() == "float") {
        if (!channel.empty() || t.width != 1) {
            problem = typeName + "." + fieldName + " is a number: keys are [time, value]";
            return {};
        }
        b.kind = TrackBinding::Kind::Float;
        return b;
    }
    const int n = fieldWidth(f->kind());
    if (n == 0) {
        problem = typeName + "." + fieldName + " is a " + f->kind() + "; only float, Color and Vector fields animate";
        return {};
    }
    b.width = n;
    b.color = f->kind() == "Color";
    if (!channel.empty()) {
        const std::string names = b.color ? "rgba" : "xyzw";
        // The letter's place in names is the channel's index: "b" of a Color gives 2. "w" on a
        // Vector3 gives 3, which is not below n = 3 and is refused.
        const size_t i = channel.size() == 1 ? names.find(channel[0]) : std::string::npos;
        if (i == std::string::npos || static_cast<int>(i) >= n) {
            problem = "'" + channel + "' is not a channel of " + typeName + "." + fieldName + " (" +
                      names.substr(0, n) + ")";
            return {};
        }
        if (t.width != 1) {
            problem = "one channel takes one number per key";
            return {};
        }
        b.kind = TrackBinding::Kind::Channel;
        b.channel = static_cast<int>(i);
        return b;
    }
    // A colour may leave its alpha out.
    if (t.width != n && !(b.color && t.width == 3)) {
        problem = typeName + "." + fieldName + " keys need " + std::to_string(n) + " numbers";
        return {};
    }
    b.kind = TrackBinding::Kind::Value;
    return b;
}

// Without a list, problems are logged once per track and the state counts as bound. With a list
// they are only gathered, and bound_ stays as it was, so playing later still logs them.
void Animation::bind(AnimationState& s, std::vector<std::string>* problems) {
    const AnimationClip& c = *s.clip_;
    s.bindings_.clear();
    s.bindings_.reserve(c.tracks.size());
    for (size_t i = 0; i < c.tracks.size(); ++i) {
        std::string problem;
        // A binding is added for a failing track too, because apply pairs bindings and tracks by
        // index.
        s.bindings_.push_back(bindTrack(c.tracks[i], problem));
        if (problem.empty()) continue;
        const std::string line = where() + ": clip '" + c.name + "', " + trackLabel(c.tracks[i], i) + ": " + problem;
        if (problems) problems->push_back(line);
        else warnOnce("track:" + c.name + ":" + std::to_string(i), line);
    }
    if (!problems) s.bound_ = true;
}

// Checks every clip without playing it: tracks are bound for their messages, and each event must
// find an operation on a behaviour of this same object. Children are not asked.
std::vector<std::string> Animation::problems() {
    syncStates();
    std::vector<std::string> out;
    for (auto& s : states_) {
        bind(*s, &out);
        for (const auto& e : s->clip_->events) {
            const std::string head = where() + ": clip '" + s->clip_->name + "', event '" + e.function + "'";
            bool answered = false;
            for (auto& comp : object().components()) {
                const OperationInfo* op = comp->type().isBehaviour ? comp->type().operation(e.function) : nullptr;
                if (!op) continue;
                answered = true;
                if (op->arg != ArgKind::None && e.arg.is_null())
                    out.push_back(head + ": " + comp->typeName() + "." + e.function + " needs an \"arg\"");
            }
            if (!answered) out.push_back(head + ": no behaviour on '" + object().name() + "' has that operation");
        }
    }
    return out;
}

// ---- stepping ---------------------------------------------------------------------------------------

void Animation::collectEvents(AnimationState& s, double from, double to, bool reachedEnd) {
    const AnimationClip& c = *s.clip_;
    if (c.events.empty() || (from == to && !reachedEnd)) return;
    // With no movement the direction comes from the sign of the speed.
    const bool forward = to > from || (to == from && s.speed >= 0);
    // A step takes in its start but not its end, so an event exactly between two steps fires once,
    // in the second. There is no second step at the end of a clip, so reachedEnd takes in the end
    // as well.
    auto due = [&](double t) {
        if (forward) return t >= from && (t < to || (reachedEnd && t <= to));
        return t <= from && (t > to || (reachedEnd && t >= to));
    };
    auto add = [&](const AnimationEvent& e) { pending_.push_back({c.name, e}); };
    const double len = c.length;

    // These modes cover a single pass, so event times compare directly with from and to. Going
    // backwards the list is walked from its end, to fire events in the order they are met.
    if (s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever || len <= 0) {
        if (forward) {
            for (const auto& e : c.events)
                if (due(e.time)) add(e);
        } else {
            for (auto it = c.events.rbegin(); it != c.events.rend(); ++it)
                if (due(it->time)) add(*it);
        }
        return;
    }

    // Loops and ping-pong: walk the passes the step covers, in the order it covers them.
    const bool pingPong = s.wrapMode == WrapMode::PingPong;
    const double lo = std::min(from, to), hi = std::max(from, to);
    // One extra pass on each side covers the borders, and due drops what does not belong. For a 2
    // s clip moving from 3.5 to 4.5 the passes are 0 to 3; an event at 0.2 falls on 0.2, 2.2, 4.2
    // and 6.2, and only 4.2 fires.
    double first = std::floor(lo / len) - 1, last = std::floor(hi / len) + 1;
    // Play starts at 0: there was no pass before it whose end could fire now.
    if (lo >= 0) first = std::max(first, 0.0);
    if (last - first > kMaxPassesPerStep) {
        // The passes kept are those nearest to where the step ends: the highest going forward, the
        // lowest going backward.
        if (forward) first = last - kMaxPassesPerStep;
        else last = first + kMaxPassesPerStep;
    }
    auto pass = [&](double k) {
        // Odd passes of a ping-pong run backward. positiveMod makes this hold for negative passes
        // too: -1 gives 1.
        const bool back = pingPong && positiveMod(k, 2) == 1;
        const size_t n = c.events.size();
        // The order is reversed when exactly one of pass and time runs backward; when both do, the
        // two reversals cancel and the events come first to last.
        for (size_t j = 0; j < n; ++j) {
            // Within a backward pass the events come last-first; the ends belong to the forward passes.
            const size_t idx = (back == forward) ? n - 1 - j : j;
            const AnimationEvent& e = c.events[idx];
            // Each turning point is shared by two passes, so counting it in the backward one as
            // well would fire its event twice.
            if (back && (e.time <= 0 || e.time >= len)) continue;
            // A backward pass mirrors the time: with len 2, an event at 0.5 in pass 1 is met at 2
            // + 1.5 = 3.5.
            const double t = k * len + (back ? len - e.time : e.time);
            if (due(t)) add(e);
        }
    };
    // The int counter ends the loop even where first is so large that adding 1 to the double would
    // not change it.
    if (forward)
        for (int n = 0; n <= static_cast<int>(last - first); ++n) pass(first + n);
    else
        for (int n = 0; n <= static_cast<int>(last - first); ++n) pass(last - n);
}

void Animation::advance(float dt) {
    syncStates();
    // A filled queue with nothing playing still has to go on, so that its next clip gets started
    // below.
    if (queue_.empty() && !isPlaying()) return;

    std::vector<AnimationState*> ended;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled_) continue;
        if (!s.bound_) bind(s, nullptr);
        if (s.fading_) {
            // The fade moves before the time does, so a state that reaches weight 0 stops here and
            // adds neither events nor pose in this step.
            s.weight = moveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * dt);
            if (s.weight == s.fadeTarget_) {
                s.fading_ = false;
                if (s.fadeTarget_ <= 0) {
                    stopState(s);
                    continue;
                }
            }
        }
        const double len = s.clip_->length;
        double step = static_cast<double>(dt) * s.speed;
        // A broken speed or time must not hang the frame: no step sees more passes than the events can.
        if (!std::isfinite(step)) step = 0;
        if (!std::isfinite(s.time_)) s.time_ = 0;
        const double span = kMaxPassesPerStep * 2 * len;
        step = std::clamp(step, -span, span);
        if (s.wrapMode == WrapMode::Once || s.wrapMode == WrapMode::ClampForever) {
            const double from = std::clamp(s.time_, 0.0, len);
            const double to = std::clamp(from + step, 0.0, len);
            // Which end counts depends on the direction: len going forward, 0 going backward. A
            // step of 0 never ends a clip.
            const bool atEnd = step > 0 ? to >= len : (step < 0 ? to <= 0 : false);
            const bool once = s.wrapMode == WrapMode::Once;
            // A ClampForever clip stays enabled at its end, so the from != to test lets the event
            // there fire only on the step that arrives.
            collectEvents(s, from, to, atEnd && (once || from != to));
            s.time_ = to;
            if (once && atEnd) ended.push_back(&s);
        } else {
            // Looping times run on without being wrapped, so that collectEvents can see which
            // passes a step crosses. apply wraps its own copy for sampling.
            const double from = s.time_;
            const double to = len > 0 ? from + step : 0.0;
            collectEvents(s, from, to, false);
            s.time_ = to;
            // Whole periods off a long-running loop keep its phase and its precision.
            const double period = s.wrapMode == WrapMode::PingPong ? 2 * len : len;
            // A ping-pong repeats after two lengths, there and back. Taking off a single length
            // could turn its direction round.
            if (len > 0 && std::abs(s.time_) > 1e6 * period) s.time_ = positiveMod(s.time_, period);
        }
    }

    apply();
    // Ended states are stopped only after apply, which skips disabled ones; otherwise the pose at
    // the very end would not be written.
    for (AnimationState* s : ended) stopState(*s);
    if (!queue_.empty() && !isPlaying()) {
        const std::string next = queue_.front();
        queue_.erase(queue_.begin());
        // play clears the queue, so the remaining names are moved out first and put back once it
        // succeeds. The new clip is first sampled in the next step, as apply has already run.
        std::vector<std::string> rest = std::move(queue_);
        if (play(next)) queue_ = std::move(rest);
    }
    // This stays last, because a handler may destroy this component and no member may be touched
    // after that.
    fireEvents();
}

// What the target holds now: numbers in `v` (a channel in v.x), or a rotation in `q`.
bool Animation::read(const TrackBinding& b, Vector4& v, glm::quat& q) const {
    SceneObject* o = b.object.get();
    if (!o) return false;
    Transform& tr = o->transform();
    switch (b.kind) {
        case TrackBinding::Kind::Position: v = Vector4(tr.localPosition(), 0); return true;
        case TrackBinding::Kind::Scale: v = Vector4(tr.localScale(), 0); return true;
        case TrackBinding::Kind::Euler: q = tr.localRotation().q; return true;
        case TrackBinding::Kind::Float: {
            Component* c = b.component.get();
            if (!c) return false;
            // The direct getter is preferred, and fields without one go through JSON.
            v.x = b.field->getFloat ? b.field->getFloat(*c) : jsonToFloat(b.field->get(*c));
            return true;
        }
        case TrackBinding::Kind::Value:
        case TrackBinding::Kind::Channel: {
            Component* c = b.component.get();
            if (!c) return false;
            v = readNumbers(b.field->get(*c));
            // A channel is moved into x, so that blending can treat it like a single number.
            if (b.kind == TrackBinding::Kind::Channel) v.x = v[b.channel];
            return true;
        }
        case TrackBinding::Kind::None: break;
    }
    return false;
}

void Animation::write(const TrackBinding& b, const Vector4& v, const glm::quat& q, bool keepAlpha) {
    SceneObject* o = b.object.get();
    if (!o) return;
    Transform& tr = o->transform();
    const FieldContext ctx{&engine(), nullptr, nullptr};
    switch (b.kind) {
        case TrackBinding::Kind::Position: tr.setLocalPosition(Vector3(v)); break;
        case TrackBinding::Kind::Scale: tr.setLocalScale(Vector3(v)); break;
        case TrackBinding::Kind::Euler: tr.setLocalRotation(Quaternion(q)); break;
        case TrackBinding::Kind::Float: {
            Component* c = b.component.get();
            if (!c) break;
            if (b.field->setFloat) b.field->setFloat(*c, v.x);
            else b.field->set(*c, Json(v.x), ctx);
            break;
        }
        case TrackBinding::Kind::Value:
        case TrackBinding::Kind::Channel: {
            Component* c = b.component.get();
            if (!c || !b.field->set) break;
            try {
                Vector4 next = v;
                // The field's present value is read so that only the driven numbers change.
                // Writing v as it is would overwrite the other channels, or the alpha, with blend
                // leftovers.
                if (b.kind == TrackBinding::Kind::Channel || keepAlpha) {
                    next = readNumbers(b.field->get(*c));
                    if (b.kind == TrackBinding::Kind::Channel) next[b.channel] = v.x;
                    else next = Vector4(Vector3(v), next.w);
                }
                b.field->set(*c, writeNumbers(next, b.width), ctx);
            } catch (const FieldError& e) {
                warnOnce("set:" + b.field->name, where() + ": cannot write " + b.field->name + ": " + e.what());
            }
            break;
        }
        case TrackBinding::Kind::None: break;
    }
}

void Animation::apply() {
    // Blends live on between steps because they hold the base pose and the last weight; only the
    // sums start anew. The rotation starts as all zeros, not as identity, since weighted
    // quaternions are added to it.
    for (auto& x : blends_) {
        x.sum = Vector4(0);
        x.rotation = glm::quat(0, 0, 0, 0);
        x.weight = 0;
        x.keepAlpha = false;
    }
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        // The negated test also leaves out a weight that is NaN.
        if (!s.enabled_ || !(s.weight > 0)) continue;
        const AnimationClip& c = *s.clip_;
        const double len = c.length;
        double local = s.time_;
        if (s.wrapMode == WrapMode::Loop) local = len > 0 ? positiveMod(local, len) : 0;
        else if (s.wrapMode == WrapMode::PingPong) {
            local = len > 0 ? positiveMod(local, 2 * len) : 0;
            // The second half of the period is folded back: with len 2, a time of 3.5 samples at 4
            // - 3.5 = 0.5.
            if (local > len) local = 2 * len - local;
        } else
            local = std::clamp(local, 0.0, len);
        for (size_t i = 0; i < s.bindings_.size() && i < c.tracks.size(); ++i) {
            const TrackBinding& b = s.bindings_[i];
            if (b.kind == TrackBinding::Kind::None || !b.object.get()) continue;
            const float at = static_cast<float>(local);
            Blend* blend = nullptr;
            for (auto& x : blends_)
                if (sameTarget(x.target, b)) blend = &x;
            if (!blend) {
                blends_.push_back({});
                blend = &blends_.back();
                blend->target = b;
                blend->fresh = true;
            }
            if (b.kind == TrackBinding::Kind::Euler) {
                glm::quat q = c.tracks[i].sampleRotation(at);
                // q and -q are the same rotation, but opposite signs would cancel in the sum, so q
                // is flipped to the side the sum already lies on.
                if (blend->weight > 0 && glm::dot(blend->rotation, q) < 0) q = -q;
                blend->rotation += q * s.weight;
            } else {
                blend->sum += c.tracks[i].sample(at) * s.weight;
                // A colour written without alpha keeps its own.
                if (b.kind == TrackBinding::Kind::Value && b.color && c.tracks[i].width == 3) blend->keepAlpha = true;
            }
            blend->weight += s.weight;
        }
    }

    // Weights short of 1 in total blend with the pose the target had when the blend began (so a fade
    // from rest is even); above 1 they are shared out.
    for (auto& x : blends_) {
        const float w = x.weight;
        if (!(w > 0)) continue;
        // The base is read on first use and again after a step whose weights reached 1. In between
        // it must stay fixed, because the target then holds the blended result, and starting from
        // that would add the clip's share again each step.
        if (x.fresh || x.lastWeight >= 1) {
            if (!read(x.target, x.base, x.baseRotation)) continue;
            x.fresh = false;
        }
        x.lastWeight = w;
        // This is the weighted mean: values 4 and 10 with weights 1 and 0.5 give 9 / 1.5 = 6.
        Vector4 v = x.sum / w;
        glm::quat q = glm::normalize(x.rotation);
        // With a total of 0.25, a base of 0 and a clip value of 8, the target gets 2.
        if (w < 1) {
            v = x.base + (v - x.base) * w;
            q = Quaternion::slerp(Quaternion(x.baseRotation), Quaternion(q), w).q;
        }
        write(x.target, v, q, x.keepAlpha);
    }
    // A target no clip drives any more starts from its own pose next time.
    std::erase_if(blends_, [](const Blend& x) { return !(x.weight > 0); });
}

void Animation::fireEvents() {
    if (pending_.empty()) return;
    std::vector<Pending> due;
    // The list is emptied before any handler runs, so a step made from a handler adds to a new
    // list and not to the one being walked.
    due.swap(pending_);
    // Handlers may stop this clip, play another or switch the object off; what they switch off hears no more.
    const LifetimeToken self = lifetime();
    // Taken after advance stopped the ended clips, so their last events still fire although they
    // no longer play. Only a start or stop made by a handler changes the epoch and brings in the
    // isPlaying test.
    const uint64_t epoch = epoch_;
    for (const Pending& p : due) {
        // The token is checked first, since it can still be read when a handler has destroyed this
        // component; the other two tests need it alive.
        if (!self->alive || !isActiveAndEnabled() || object().destroyPending()) break;
        // A handler that stopped this clip (or played another in its place) ends its remaining events.
        if (epoch_ != epoch && !isPlaying(p.clip)) continue;
        const AnimationEvent& e = p.event;
        bool answered = false;
        auto& comps = object().components();
        // Walked by index with the size read each time, because a handler may add or remove
        // components while the loop runs.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->destroyed() || !c->type().isBehaviour) continue;
            const OperationInfo* op = c->type().operation(e.function);
            if (!op) continue;
            // Set before the argument check, so an operation that lacks its argument is not
            // reported as missing as well.
            answered = true;
            if (op->arg != ArgKind::None && e.arg.is_null()) {
                warnOnce("arg:" + p.clip + ":" + e.function,
                         where() + ": clip '" + p.clip + "', event '" + e.function + "': " + c->typeName() +
                             "." + e.function + " needs an \"arg\"");
                continue;
            }
            try {
                op->call(*c, op->arg == ArgKind::None ? Json() : e.arg);
            } catch (const FieldError& err) {
                warnOnce("arg:" + p.clip + ":" + e.function, where() + ": clip '" + p.clip + "', event '" +
                                                                 e.function + "': " + err.what());
            }
            if (!self->alive) return;
        }
        if (!answered)
            warnOnce("event:" + p.clip + ":" + e.function,
                     where() + ": clip '" + p.clip + "', event '" + e.function + "' at " + seconds(e.time) +
                         ": no behaviour on '" + object().name() + "' has that operation");
    }
    // Events due while handlers ran (a handler that plays and steps is not expected) wait for the next step.
}

// ---- lifetime ---------------------------------------------------------------------------------------

void Animation::onEnable() {
    if (auto* sys = engine().system<AnimationSystem>()) sys->add(*this);
    // Disabling leaves the states as they are, and play does not restart a running clip, so a
    // default clip that was interrupted goes on from where it stood.
    if (playAutomatically && !clip.empty()) play(clip);
}

void Animation::onDisable() {
    if (auto* sys = engine().system<AnimationSystem>()) sys->remove(*this);
}

void Animation::onDestroy() {
    // Leaving the system here keeps it from stepping a component that no longer exists.
    if (auto* sys = engine().system<AnimationSystem>()) sys->remove(*this);
}

void Animation::warnOnce(const std::string& key, const std::string& line) {
    // insert reports whether the key is new, so a repeated problem is silent even if the wording
    // of its line differs.
    if (warned_.insert(key).second) engine().log().warn(line);
}

std::string Animation::where() const { return "Animation on '" + object().path() + "'"; }

void Animation::reflect(TypeBuilder<Animation>& t) {
    // The casts pick one overload each. Operations that take a clip name are registered under
    // names of their own, next to the versions without an argument, and "playing" has only a
    // getter.
    t.field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::playAutomatically)
        .field("clips", &Animation::clips)
        .field("sharedClips", &Animation::sharedClips)
        .property<std::vector<std::string>>("playing", [](const Animation& a) { return a.playingNames(); })
        .op("play", static_cast<bool (Animation::*)()>(&Animation::play))
        .op("stop", static_cast<void (Animation::*)()>(&Animation::stop))
        .op("rewind", static_cast<void (Animation::*)()>(&Animation::rewind))
        .op("playClip", static_cast<bool (Animation::*)(const std::string&)>(&Animation::play))
        .op("stopClip", static_cast<void (Animation::*)(const std::string&)>(&Animation::stop))
        .op("playQueuedClip", &Animation::playQueued);
}

HEX_REGISTER(Animation, Component)

}  // namespace hex
