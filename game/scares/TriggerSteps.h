#pragma once
// The steps every scare trigger in the house is made of. Each one does nothing when the object, clip
// or texture it is handed is empty or already gone, so a trigger whose target an earlier scare took
// away still runs the rest of its steps.
//
// Three ways a trigger fires:
//   - once: its last step is destroySelf(*this), so the volume is gone for the rest of the level;
//   - once by flag: it sets a bool field of its own and returns early on later entries;
//   - armed: neither; every entry runs the steps again (a step whose target is gone does nothing).
//
//   void TriggerStartMonsters::onTriggerEnter(hex::Collider& other) {
//       if (!steps::enteredBy(other, tags("Player"))) return;
//       steps::setActive(hexmorra, true);
//       steps::destroySelf(*this);
//   }
//
// A scare with waits is a Routine started from the entry; each entry starts its own run, and a run
// ends for good when the trigger's object is destroyed or switched off:
//
//   void TriggerDoorSlam::onTriggerEnter(hex::Collider& other) {
//       if (steps::enteredBy(other, tags("Player"))) startRoutine(slam());
//   }
//   hex::Routine TriggerDoorSlam::slam() {
//       steps::playClip(door, "slam");
//       co_await wait(1.5f);             // seconds of game time; stands still while paused
//       steps::destroySelf(*this);
//   }
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace hex {
class Behaviour;
class Collider;
class SceneObject;
}  // namespace hex

namespace game::steps {

/// Whether the body that came in carries exactly this tag (case counts).
bool enteredBy(const hex::Collider& other, std::string_view tag);

void setActive(const hex::Ref<hex::SceneObject>& o, bool on);
/// Gone at the end of the frame, for the rest of the level.
void destroy(const hex::Ref<hex::SceneObject>& o);
void destroySelf(hex::Behaviour& self);

/// Plays a clip of the object's clip animation by name, or its default clip when `clip` is empty;
/// with `speed`, that clip's playback speed is set first.
void playClip(const hex::Ref<hex::SceneObject>& o, std::string_view clip = {}, std::optional<float> speed = {});
/// Once, where the trigger stands, on a voice of its own.
void playClipAt(hex::Behaviour& self, const hex::Asset<hex::AudioClip>& clip);

/// Puts `o` where `marker` stands (rotation kept).
void moveTo(const hex::Ref<hex::SceneObject>& o, const hex::Ref<hex::SceneObject>& marker);
/// The main texture of the mesh renderer on `rendererHolder`.
void swapMainTexture(const hex::Ref<hex::SceneObject>& rendererHolder, const hex::Asset<hex::Texture>& t);
/// A copy of `templ` and everything below it; nullptr when there is no template.
hex::SceneObject* spawn(hex::Behaviour& self, const hex::Ref<hex::SceneObject>& templ, hex::Vector3 position,
                        hex::Quaternion rotation);

}  // namespace game::steps
