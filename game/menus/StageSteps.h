#pragma once
// What the menu's stage buttons share: the tap on a sign, switching a button live, and the camera's
// move to another view.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/support/ComponentOn.h"

namespace hex {
class Engine;
class SceneObject;
}  // namespace hex

namespace game::stage {

/// How far a finger reaches into the stage.
inline constexpr float kTapLength = 100;
/// From a camera move's start until the next view's buttons are live.
inline constexpr float kViewChangeSeconds = 1;

/// The object carrying `tag` that a touch begun this frame hits first, in touch order; touches that
/// land on an interface element belong to the interface and are skipped. nullptr when none.
hex::SceneObject* tappedSign(hex::Engine& engine, std::string_view tag);

/// Switches the button behaviour T on the object live or dead (nothing for an empty reference).
template <class T>
void setLive(const hex::Ref<hex::SceneObject>& button, bool live) {
    if (T* b = componentOn<T>(button)) b->setEnabled(live);
}

/// The room's signs live again: quit, help, play and the scores, in that order.
void roomLive(const hex::Ref<hex::SceneObject>& quitButton, const hex::Ref<hex::SceneObject>& helpButton,
              const hex::Ref<hex::SceneObject>& playButton, const hex::Ref<hex::SceneObject>& highscoreKnapp);

/// The camera rig's own press sound.
void pressSound(const hex::Ref<hex::SceneObject>& rig);
/// The rig's move to another view: one of its clips.
void moveCamera(const hex::Ref<hex::SceneObject>& rig, const char* clip);

}  // namespace game::stage
