#pragma once
// Small steps both health keepers share: how far a frame moves the points, the overlays' alpha, and
// the turn toward a ghost's look point.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hex {
class Engine;
class Image;
class SceneObject;
struct Time;
}  // namespace hex

namespace game::health {

/// The frame's game time, or 0 for one that is no number or runs backwards.
float frameTime(const hex::Time& time);
/// `points` over a rate, infinite for a rate of 0 (a stopped drain), without dividing by it.
float perRate(float points, float rate);
/// Points moved by `delta`, kept a finite number: a rate or a frame that is not a number changes
/// nothing, and a huge one stops at the largest float instead of running off to infinity (where the
/// next sum would be no number at all).
float movedBy(float points, float delta);
/// An overlay darkened for `level` on the health scale: clear at `full`, opaque at 0.
void setOverlayAlpha(const hex::Ref<hex::Image>& overlay, float level, float full);
/// The rotation that looks from the centre of the screen, on the main camera's near plane, at
/// `target`; none without a camera or when the two points meet.
std::optional<hex::Quaternion> lookFromScreenCentre(hex::Engine& engine, const hex::SceneObject& target);
/// `body` turned from its rotation toward `wanted` by `factor` of the way (0 for a factor that is no
/// number).
void turnToward(hex::SceneObject& body, const hex::Quaternion& wanted, float factor);

}  // namespace game::health
