/*
 * Maps between screen pixels, world space and GL clip space for a camera component, and picks the
 * main camera. viewDirection turns a pixel into a camera-space direction, which both
 * screen-to-world methods rotate and scale; worldToScreenPoint runs the same sums backwards. No
 * result is stored here, so each call works from the current transform, fields and screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"

namespace hex {

void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor);
}
HEX_REGISTER(Camera, Component)

Camera* Camera::main(Engine& engine) { return main(engine.scenes().allObjects()); }

Camera* Camera::main(const std::vector<SceneObject*>& objects) {
    Camera* first = nullptr;
    for (SceneObject* o : objects) {
        if (!o->activeInHierarchy()) continue;
        for (Camera* c : o->getComponents<Camera>()) {
            if (!c->enabled()) continue;
            // The first tagged match ends the search, so among several tagged cameras list order
            // decides, not depth.
            if (o->compareTag(tags("MainCamera"))) return c;
            if (!first) first = c;
        }
    }
    return first;
}

// At least 1, so aspect and the pixel divisions never meet a zero size.
int Camera::pixelWidth() const { return std::max(1, engine().app().screenWidth); }
int Camera::pixelHeight() const { return std::max(1, engine().app().screenHeight); }
float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

// With a 60 degree view on a 200 x 100 screen, pixel (200, 50) gives nx = 1, ny = 0 and so about
// (1.155, 0, 1).
Vector3 Camera::viewDirection(Vector2 px) const {
    // The same clamp as in worldToScreenPoint and projectionMatrix; if they differed, picked
    // points would drift from the drawn picture.
    const float tanHalf = std::tan(std::clamp(fieldOfView, 1e-3f, 179.0f) * 0.5f * kDegToRad);
    const float nx = px.x / float(pixelWidth()) * 2.0f - 1.0f;
    const float ny = px.y / float(pixelHeight()) * 2.0f - 1.0f;
    return Vector3(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
}

Ray Camera::screenPointToRay(Vector2 px) const {
    const Vector3 local = viewDirection(px);
    const Quaternion rot = transform().rotation();
    Ray r;
    // local has z = 1, so this scaling lands on the near plane itself, also off-centre.
    r.origin = transform().position() + rot * (local * nearClipPlane);
    r.direction = glm::normalize(rot * local);
    return r;
}

Vector3 Camera::screenToWorldPoint(Vector3 p) const {
    return transform().position() + transform().rotation() * (viewDirection(Vector2(p)) * p.z);
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Vector3 local = transform().rotation().inverse() * (world - transform().position());
    const float tanHalf = std::tan(std::clamp(fieldOfView, 1e-3f, 179.0f) * 0.5f * kDegToRad);
    // A point in the camera's own plane has no screen position; keep the numbers finite.
    const float z = std::abs(local.z) < 1e-6f ? (local.z < 0 ? -1e-6f : 1e-6f) : local.z;
    const float nx = local.x / (z * tanHalf * aspect());
    const float ny = local.y / (z * tanHalf);
    // z is the unclamped depth; behind the camera it is negative, and x and y come out mirrored
    // about the screen centre.
    return Vector3((nx + 1.0f) * 0.5f * float(pixelWidth()), (ny + 1.0f) * 0.5f * float(pixelHeight()), local.z);
}

Matrix4 Camera::viewMatrix() const {
    const Matrix4 world = glm::translate(Matrix4(1), transform().position()) * glm::mat4_cast(transform().rotation().q);
    return glm::inverse(world);
}

Matrix4 Camera::projectionMatrix() const {
    const float nearP = std::max(nearClipPlane, 1e-4f);
    // Equal planes would divide by zero in the matrix: near 0.3 with far 0.1 gives far 0.3003.
    const float farP = std::max(farClipPlane, nearP * 1.001f);
    // Left-handed: camera space looks down +z, like GL clip space.
    return glm::perspectiveLH_NO(std::clamp(fieldOfView, 1e-3f, 179.0f) * kDegToRad, aspect(), nearP, farP);
}

}  // namespace hex
