#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hex {

class SceneObject;

enum class Space { World, Self };

/// Local position, rotation and scale of a SceneObject, and its place in the hierarchy.
/// World values are computed from the parent chain when asked for.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    // Local values.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    void setLocalRotation(const Quaternion& r) { localRotation_ = r.normalized(); }
    void setLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::euler(e); }

    // World values.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& r);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }
    void setPositionAndRotation(const Vector3& p, const Quaternion& r);

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    /// Local-to-world matrix (translation, rotation, scale of the whole chain).
    Matrix4 localToWorld() const;
    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const { return rotation().inverse() * world; }

    void translate(const Vector3& delta, Space space = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void lookAt(const Vector3& worldPoint, const Vector3& up = Vector3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Re-parent; with worldPositionStays the world pose is kept. Refuses cycles (returns false).
    bool setParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    /// A child by name or by "A/B/C" path below this transform; nullptr when absent.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    SceneObject& owner_;
    Vector3 localPosition_{0};
    Quaternion localRotation_{};
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace hex
