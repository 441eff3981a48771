#pragma once
// The three ways a sound bank plays a clip. An empty clip field, or a holder without an audio source,
// plays nothing.
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace hex {
class Component;
class SceneObject;
class AudioSource;
}  // namespace hex

namespace game::sound {

/// Once at the object's position, through a voice of its own that ends with the clip.
void atPosition(const hex::Component& bank, const hex::Asset<hex::AudioClip>& clip);
/// Once through the object's audio source, over whatever it plays.
void oneShot(const hex::Component& bank, const hex::Asset<hex::AudioClip>& clip);
/// The object's audio source with its own clip, from the start.
void ownSource(const hex::Component& bank);

/// One frame of a two-way fade of `source`: down by `downSpeed` a second while `down`; otherwise up by
/// `upSpeed` while `up`, which ends once the volume reaches `upTo`.
void fadeStep(hex::AudioSource* source, float dt, bool down, float downSpeed, bool& up, float upSpeed, float upTo);

/// Calls a bank's parameterless operation by name on the behaviours of a holder, as scare events and
/// buttons do. A dead or empty holder plays nothing; a name no bank on it has is logged once per
/// caller (this object remembers which).
class BankCall {
public:
    bool call(const hex::Ref<hex::SceneObject>& holder, std::string_view method);

private:
    std::set<std::string> reported_;
};

}  // namespace game::sound
