#include "engine/physics/CharacterMover.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeUtil.h"

namespace hex {

void CharacterMover::reflect(TypeBuilder<CharacterMover>& t) {
    t.field("height", &CharacterMover::height)
        .field("radius", &CharacterMover::radius)
        .field("slopeLimit", &CharacterMover::slopeLimit)
        .field("stepOffset", &CharacterMover::stepOffset)
        .field("skinWidth", &CharacterMover::skinWidth)
        .property<bool>("isGrounded", [](const CharacterMover& m) { return m.isGrounded(); })
        .property<Vector3>("velocity", [](const CharacterMover& m) { return m.velocity(); });
}
HEX_REGISTER(CharacterMover, Collider)

namespace {

void scaledSize(const CharacterMover& m, const Vector3& scale, float& r, float& h) {
    const Vector3 s = glm::abs(scale);
    r = m.radius * std::max(s.x, s.z);
    h = m.height * s.y;
}

// Sweeps stop this much short of what they hit, so the next sweep does not start touching.
constexpr float kContactOffset = 0.001f;
constexpr int kSlideIterations = 4;

}  // namespace

Collider::ShapeKey CharacterMover::shapeKey() const { return {radius, height, center.x, center.y, center.z}; }

std::unique_ptr<PhysicsShape> CharacterMover::makeShape(const Vector3& scale) const {
    float r, h;
    scaledSize(*this, scale, r, h);
    r = saneLength(*this, "radius", r);
    auto out = std::make_unique<PhysicsShape>();
    out->shape = std::make_unique<btCapsuleShape>(r, std::isfinite(h) ? std::max(0.0f, h - 2 * r) : 0.0f);
    return out;
}

void CharacterMover::appendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const Vector3 scale = transform().lossyScale();
    float r, h;
    scaledSize(*this, scale, r, h);
    r = std::abs(r);
    appendCapsule(transform().position() + center * scale, Quaternion(), 1, r, std::max(0.0f, h * 0.5f - r),
                  vertices, indices);
}

bool CharacterMover::simpleMove(const Vector3& speed) {
    const float dt = engine().time().deltaTime;
    move(Vector3(speed.x, 0, speed.z) * dt + Vector3(0, -0.01f - 9.81f * dt * dt, 0));
    return grounded_;
}

CollisionFlags CharacterMover::move(const Vector3& delta) {
    if (!isActiveAndEnabled()) return kCollisionNone;
    auto* world = engine().system<PhysicsWorld>();
    if (!finite(delta)) {
        engine().log().warn("physics: CharacterMover on '" + object().path() + "' was asked to move by " +
                            toString(delta) + "; ignored");
        return kCollisionNone;
    }
    Transform& t = transform();
    const Vector3 start = t.position();
    const Vector3 scale = t.lossyScale();
    if (!insideWorld(start + delta)) {
        if (!warnedEdge_)
            engine().log().warn("physics: CharacterMover on '" + object().path() + "' was asked to move to " +
                                toString(start + delta) + ", beyond the edges of the world; ignored");
        warnedEdge_ = true;
        return kCollisionNone;
    }
    if (!world) {
        t.setPosition(start + delta);
        return kCollisionNone;
    }
    float r, h;
    scaledSize(*this, scale, r, h);
    r = std::max(std::abs(r), kMinExtent);
    const float cyl = std::isfinite(h) ? std::max(0.0f, std::abs(h) - 2 * r) : 0.0f;
    const btCapsuleShape capsule(r, cyl);
    const float skin = std::max(0.0f, skinWidth);
    const float minWalkY = std::cos(std::max(0.0f, std::min(90.0f, slopeLimit)) * kDegToRad);

    Vector3 pos = start + center * scale;
    const Vector3 offset = pos - start;
    // Something moved into us (a door swinging shut): step out of it first.
    for (int i = 0; i < 2; ++i) {
        const Vector3 push = world->penetration(capsule, pos, &object());
        if (glm::length(push) < 1e-4f) break;
        pos += push;
    }
    int flags = kCollisionNone;
    bool grounded = false;

    // Sweeps `step` from pos; moves as far as it can and returns whether something stopped it.
    auto sweepTo = [&](const Vector3& step, float& moved, Vector3& normal) {
        const float len = glm::length(step);
        moved = len;
        if (len < 1e-6f) return false;
        const Vector3 dir = step / len;
        const float probe = len + skin;
        float fraction;
        if (!world->sweep(capsule, pos, pos + dir * probe, &object(), fraction, normal)) {
            pos += step;
            return false;
        }
        const float hitDist = fraction * probe;
        moved = std::max(0.0f, std::min(len, hitDist - skin - kContactOffset));
        pos += dir * moved;
        // Within the skin but short of the full step counts as touching.
        return hitDist < len + skin;
    };

    const Vector3 horizontal(delta.x, 0, delta.z);
    const float up = std::max(0.0f, delta.y);
    const float down = std::max(0.0f, -delta.y);
    const bool walking = glm::length(horizontal) > 1e-6f;
    const Vector3 base = pos;

    // One try at the move; a step lift that lands on something too steep (the rim of a block taller
    // than the step) is a failed step, and the move is made again without it.
    auto attempt = [&](bool useStep) {
        pos = base;
        flags = kCollisionNone;
        grounded = false;
        // 1. Up: the asked-for rise, plus the step height when walking.
        const float lift = up + (useStep ? std::max(0.0f, stepOffset) : 0.0f);
        float lifted = 0;
        if (lift > 0) {
            Vector3 n;
            if (sweepTo(Vector3(0, lift, 0), lifted, n) && lifted < up) flags |= kCollisionAbove;
        }
        const float stepLifted = std::max(0.0f, lifted - up);

        // 2. Across, sliding along what is hit.
        Vector3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > 1e-6f; ++i) {
            float moved;
            Vector3 n;
            const Vector3 dir = glm::normalize(remaining);
            if (!sweepTo(remaining, moved, n)) break;
            Vector3 rest = remaining - dir * moved;
            if (n.y >= minWalkY) {
                // A walkable slope or a low edge: carry on along its surface, upward.
                rest -= n * glm::dot(rest, n);
            } else {
                flags |= kCollisionSides;
                const Vector3 wall = normalizedOrZero(Vector3(n.x, 0, n.z));
                rest -= wall * glm::dot(rest, wall);
                rest.y = 0;
            }
            if (glm::dot(rest, horizontal) <= 0) break;  // would turn back: stuck in a corner
            remaining = rest;
        }

        // 3. Down: undo the step lift, then the asked-for fall; look a little further to know the ground.
        const float drop = stepLifted + down;
        const float probe = drop + 2 * skin;
        float fraction;
        Vector3 n;
        if (probe > 1e-6f && world->sweep(capsule, pos, pos - Vector3(0, probe, 0), &object(), fraction, n)) {
            if (stepLifted > 0 && n.y < minWalkY) return false;
            const float hitDist = fraction * probe;
            pos.y -= std::max(0.0f, std::min(drop, hitDist - skin - kContactOffset));
            if (n.y > 0.0f && (delta.y <= 0 || stepLifted > 0)) {
                flags |= kCollisionBelow;
                grounded = true;
            }
        } else {
            pos.y -= drop;
        }
        return true;
    };
    if (!attempt(walking && stepOffset > 0)) attempt(false);

    t.setPosition(pos - offset);
    flags_ = static_cast<CollisionFlags>(flags);
    grounded_ = grounded;
    const float dt = engine().time().deltaTime;
    velocity_ = dt > 0 ? (pos - offset - start) / dt : Vector3(0);
    return flags_;
}

}  // namespace hex
