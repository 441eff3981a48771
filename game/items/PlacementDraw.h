#pragma once
// What the placers share: one draw from the run's random source over a member's placements, and
// switching the drawn placement's objects. An empty reference switches nothing.
#include "engine/core/Ref.h"

namespace hex {
class Behaviour;
class SceneObject;
}  // namespace hex

namespace game::placement {

/// A whole number from 1 to `count`, each equally likely.
int draw(hex::Behaviour& placer, int count);
void setActive(const hex::Ref<hex::SceneObject>& object, bool on);
/// One of three: `chosen` (1..3) on first, then the other two off in ascending order.
void oneOfThree(int chosen, const hex::Ref<hex::SceneObject>& first, const hex::Ref<hex::SceneObject>& second,
                const hex::Ref<hex::SceneObject>& third);

}  // namespace game::placement
