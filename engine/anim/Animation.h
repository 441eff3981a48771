#pragma once
// Clip animation on a scene object: named clips (AnimationClip.h gives their file form), played,
// cross-faded, queued and stopped by name. AnimationSystem advances every enabled Animation once per
// frame, after update, routines and invokes, in game time.
//
//   {"type": "Animation", "clip": "idle", "playAutomatically": true, "clips": [CLIP, ...],
//    "sharedClips": ["DoorSwing"]}
//
// "sharedClips" names clip files shared by many objects, scenes/clips/NAME.json, each one CLIP (its
// "name" may be left out: the file's name is used). A clip of the same name in "clips" wins.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace hex {

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;
    std::vector<Asset<AnimationClip>> sharedClips;
    /// The default clip, played by play() and, with playAutomatically, when the component is enabled.
    std::string clip;
    bool playAutomatically = true;

    /// Stops every other clip and plays this one from where it is (from the start once it has ended).
    /// false, with one log line per name, when there is no such clip.
    bool play(const std::string& name);
    bool play();
    /// Fades this clip in and every other playing clip out over `fadeLength` seconds of game time; the
    /// others stop when faded out.
    bool crossFade(const std::string& name, float fadeLength = 0.3f);
    /// Plays this clip from its start once every clip playing now has ended (at once when none plays).
    /// A looping clip never ends, so what is queued behind it waits until it is stopped.
    bool playQueued(const std::string& name);
    /// Back to the start, playing or not.
    void rewind(const std::string& name);
    void rewind();
    /// Stops and rewinds; the pose stays where it was.
    void stop(const std::string& name);
    void stop();
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const;
    /// Names of the playing clips, in clip order.
    std::vector<std::string> playingNames() const;

    /// Per-clip state; nullptr when there is no clip of that name.
    AnimationState* state(const std::string& name);
    const AnimationState* state(const std::string& name) const;
    /// Adds or replaces a clip made in code.
    void addClip(AnimationClip c);

    /// One step of `dt` seconds of game time: advance, fire due clip events, write the blended values.
    void advance(float dt);

    /// Every track that cannot play and every event no behaviour answers, without logging (for checks).
    std::vector<std::string> problems();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<Animation>& t);

private:
    friend class AnimationSystem;
    struct Pending {
        std::string clip;
        AnimationEvent event;  // a copy: a handler may replace the clip list
    };
    // One animated target this frame, kept while clips drive it.
    struct Blend {
        TrackBinding target;
        Vector4 sum{0};
        glm::quat rotation{0, 0, 0, 0};
        float weight = 0;
        bool keepAlpha = false;
        bool fresh = true;
        float lastWeight = 0;
        Vector4 base{0};
        glm::quat baseRotation{1, 0, 0, 0};
    };

    void syncStates() const;
    bool statesCurrent() const;
    std::vector<const AnimationClip*> allClips() const;
    AnimationState* findOrWarn(const std::string& name, const char* what);
    void startState(AnimationState& s);
    void stopState(AnimationState& s);
    void bind(AnimationState& s, std::vector<std::string>* problems);
    TrackBinding bindTrack(const AnimationTrack& t, std::string& problem) const;
    void collectEvents(AnimationState& s, double from, double to, bool reachedEnd);
    void fireEvents();
    void apply();
    bool read(const TrackBinding& b, Vector4& v, glm::quat& q) const;
    void write(const TrackBinding& b, const Vector4& v, const glm::quat& q, bool keepAlpha);
    void warnOnce(const std::string& key, const std::string& line);
    std::string where() const;

    // One state per clip, rebuilt when the clip list changes (a cache, hence mutable).
    mutable std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::string> queue_;
    std::vector<Pending> pending_;
    std::vector<Blend> blends_;
    std::set<std::string> warned_;
    uint64_t epoch_ = 0;    // counts clips started and stopped
    int systemIndex_ = -1;  // place in AnimationSystem's list, -1 when not in it
};

}  // namespace hex
