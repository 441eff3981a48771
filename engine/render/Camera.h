#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hex {

template <class T>
class TypeBuilder;
class Engine;

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

/// A view into the scene. All of its math uses the screen size from Application and works without GL.
/// Screen points are pixels, origin bottom-left, y up.
class Camera : public Component {
public:
    static constexpr TagList tags{"MainCamera"};  // the main view is found by it
    float fieldOfView = 60;    // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;           // several enabled cameras: the lowest depth is drawn first
    Color backgroundColor{0, 0, 0, 1};  // clear colour when the scene has no RenderSettings

    /// The enabled camera on the object tagged "MainCamera", else the first enabled camera; nullptr
    /// when there is none.
    static Camera* main(Engine& engine);
    /// The same, among these objects (a caller that walks the scene anyway).
    static Camera* main(const std::vector<SceneObject*>& objects);

    /// From the near plane through the screen point.
    Ray screenPointToRay(Vector2 px) const;
    /// `p.z` is the distance in front of the camera, along its forward.
    Vector3 screenToWorldPoint(Vector3 p) const;
    /// Pixels, and z = distance in front of the camera (negative behind it).
    Vector3 worldToScreenPoint(Vector3 world) const;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// World to camera (left-handed, looking down +z); scale of the object is ignored.
    Matrix4 viewMatrix() const;
    /// Camera to GL clip space for the current screen aspect.
    Matrix4 projectionMatrix() const;

    static void reflect(TypeBuilder<Camera>& t);

private:
    // Camera-space direction with z = 1 through a screen point.
    Vector3 viewDirection(Vector2 px) const;
};

}  // namespace hex
