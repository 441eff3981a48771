#pragma once
// Small steps the menu and pause screens share: showing and hiding what a field names, the click, the
// game clock and the sound. Each does nothing for an empty or destroyed reference.
#include "engine/core/Ref.h"

namespace hex {
class Behaviour;
class Engine;
class SceneObject;
}  // namespace hex

namespace game::menus {

void show(const hex::Ref<hex::SceneObject>& o, bool on);
/// The menu's click, through the soundEffectsMenu on `ljudHolder`.
void click(const hex::Ref<hex::SceneObject>& ljudHolder);
void setTimeScale(hex::Engine& engine, float scale);
/// Every sound of the game paused or resumed, through the StopAllSound on `audioStop`.
void pauseSounds(const hex::Ref<hex::SceneObject>& audioStop, bool paused);
/// Whether the behaviour's own object is on screen. A press handler sitting on its button acts only
/// then: two buttons tapped in one frame, the first having hidden the second's screen, do one thing.
bool onScreen(const hex::Behaviour& self);

}  // namespace game::menus
