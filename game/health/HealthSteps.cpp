/*
 * Stateless arithmetic and rotation helpers for the health keepers. A caller usually multiplies a
 * rate by frameTime, feeds the product to movedBy and shows the result with setOverlayAlpha; for
 * the view it passes the result of lookFromScreenCentre on to turnToward.
 */
#include "game/health/HealthSteps.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace game::health {

float frameTime(const hex::Time& time) {
    const float dt = time.deltaTime;
    return std::isfinite(dt) && dt > 0 ? dt : 0;
}

float perRate(float points, float rate) {
    return rate != 0 ? points / rate : std::numeric_limits<float>::infinity();
}

// A NaN sum can also come from two opposite infinities, hence the second test. Both come before
// std::clamp, which would let a NaN through.
float movedBy(float points, float delta) {
    if (std::isnan(delta)) return points;
    const float moved = points + delta;
    if (std::isnan(moved)) return points;
    return std::clamp(moved, -FLT_MAX, FLT_MAX);
}

// With full = 100, a level of 75 gives alpha 0.25; levels above 100 or below 0 are held at 0 and
// 1.
void setOverlayAlpha(const hex::Ref<hex::Image>& overlay, float level, float full) {
    if (auto* image = overlay.get()) image->setAlpha(hex::clamp01(1 - level / full));
}

std::optional<hex::Quaternion> lookFromScreenCentre(hex::Engine& engine, const hex::SceneObject& target) {
    auto* camera = hex::Camera::main(engine);
    if (!camera) return std::nullopt;
    const hex::Application& app = engine.app();
    const hex::Vector3 eye = camera->screenToWorldPoint(
        {static_cast<float>(app.screenWidth / 2), static_cast<float>(app.screenHeight / 2), camera->nearClipPlane});
    const hex::Vector3 toward = target.transform().position() - eye;
    // Written as a negated "greater than" so that a NaN length is refused too, not just a tiny
    // one.
    if (!(glm::length(toward) > 1e-6f)) return std::nullopt;
    return hex::Quaternion::lookRotation(toward);
}

void turnToward(hex::SceneObject& body, const hex::Quaternion& wanted, float factor) {
    const float t = std::isfinite(factor) ? factor : 0;
    body.transform().setRotation(hex::Quaternion::slerp(body.transform().rotation(), wanted, t));
}

}  // namespace game::health
