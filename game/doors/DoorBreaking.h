#pragma once
// What a room door and a wardrobe share as the monster batters them: the chaser's door flag, the
// whole door put out of sight, and a blow of the monster's hand counted on the door it lands on.
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace hex {
class Behaviour;
class Collider;
class SceneObject;
}  // namespace hex

namespace game::doors {

/// Sets or clears `breakDoor` on the chaser that `monster` carries; nothing without one.
void setBreakDoor(const hex::Ref<hex::SceneObject>& monster, bool on);

/// Turns off the renderers and colliders on `door` itself (its children, the hit volume among them,
/// stay as they are).
void hideWholeDoor(hex::SceneObject* door);

/// Activates or deactivates the object a field names, if it is still there.
void setActive(const hex::Ref<hex::SceneObject>& o, bool on);

/// A hand that swings through the wood and back comes into the hit volume twice in one swing: an entry
/// this soon after the last blow is the same blow. A new swing starts about every two seconds.
constexpr double kOneSwing = 0.6;

/// One blow: when `other` is the hand tagged `hand` and no blow landed in the last `kOneSwing` seconds
/// (`lastBlow` is when the last one did), `health` (if there is one) loses `damage` and the smash plays
/// once at the hit volume, whether or not the door still stands.
void landBlow(const hex::Behaviour& volume, const hex::Collider& other, std::string_view hand, int* health,
              int damage, const hex::Asset<hex::AudioClip>& smash, double& lastBlow);

}  // namespace game::doors
