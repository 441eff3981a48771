/*
 * Stores position, rotation and scale relative to the parent and works out world values on each
 * call by climbing the parent chain; nothing is cached, so moving a parent needs no update of its
 * children. World setters go the other way and convert into the parent's space before storing.
 * setParent() keeps the parent pointer and the child lists in step, then tells the owning object
 * so that roots and active state follow.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace hex {

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The local position lies in the parent's space: under an unrotated parent at x 10 with scale
    // 2, a local x of 1 is world x 12.
    return parent_->transformPoint(localPosition_);
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation_;
    // Each ancestor is multiplied on the left, so the outermost rotation is applied last.
    for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation_ * r;
    return r;
}

// A product per axis that ignores rotations, so it cannot express the skew of a rotated child
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

void Transform::setRotation(const Quaternion& r) {
    // Takes the parent's world rotation off the left side. Normalizing keeps rounding errors from
    // building up over repeated calls.
    localRotation_ = parent_ ? (parent_->rotation().inverse() * r).normalized() : r.normalized();
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& r) {
    setPosition(p);
    setRotation(r);
}

Matrix4 Transform::localToWorld() const {
    // Read from right to left: scale, then rotate, then move, the same order as transformPoint().
    Matrix4 m = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_.q) *
                glm::scale(Matrix4(1), localScale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    Vector3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(p) : p;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost ancestor first, then this transform's move, rotation and scale in
    // reverse. With position 1 and scale 2, world 7 becomes 6 and then 3.
    const Vector3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation_.inverse() * (inParent - localPosition_);
    // An axis with scale 0 has no inverse; it gives 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::translate(const Vector3& delta, Space space) {
    if (space == Space::Self)
        setPosition(position() + rotation() * delta);
    else
        setPosition(position() + delta);
}

void Transform::rotate(const Vector3& e, Space space) {
    const Quaternion q = Quaternion::euler(e);
    if (space == Space::Self)
        localRotation_ = (localRotation_ * q).normalized();
    else
        setRotation(q * rotation());
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::angleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object by the same amount. Half a turn
    // about y around the origin takes x 1 to x -1.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& up) {
    const Vector3 d = worldPoint - position();
    // At practically zero distance there is no direction to face, so the rotation stays as it is.
    if (glm::length(d) < 1e-9f) return;
    setRotation(Quaternion::lookRotation(d, up));
}

bool Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    // Refuses itself or one of its own descendants as parent, since that would close a loop and
    // the climbs up the chain would never end. Nothing has changed yet at this point.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return false;
    // World values are read before relinking, because afterwards they would be computed through
    // the new parent.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // A world scale of 6 under a parent scale of 2 is stored as 3. Where the parent's scale is
        // 0, the world value is stored unchanged.
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    // Comes last, since hooks may run from here and need the finished links and position.
    owner_.parentChanged();
    return true;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Descends one name per round, taking the first child that matches, and does not go back to try
// another of the same name. An empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : cur->children_)
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

// A transform without a parent has no sibling list here and reports 0.
int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

}  // namespace hex
