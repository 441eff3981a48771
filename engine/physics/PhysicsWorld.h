#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;
class btConvexShape;

namespace hex {

/// The edges of the house's world. Bullet's broadphase breaks (heap corruption) on boxes far out in
/// float range, so a collider whose box reaches beyond kWorldLimit metres from the origin on any axis,
/// or is more than kMaxShapeSize metres across, stays out of the world with one warning, as does a
/// body that flies out, and a mover is not moved beyond the edge.
constexpr float kWorldLimit = 10000.0f;
constexpr float kMaxShapeSize = 1000.0f;
/// False for NaN too.
inline bool insideWorld(const Vector3& p) {
    return std::abs(p.x) <= kWorldLimit && std::abs(p.y) <= kWorldLimit && std::abs(p.z) <= kWorldLimit;
}

class Engine;
class Collider;
class Rigidbody;
struct PhysicsBody;
struct BulletParts;

/// The Bullet world of a run. Reach it with `engine.system<PhysicsWorld>()`, or use the `Physics`
/// helpers (engine/physics/Physics.h) that do nothing when there is no physics system.
///
/// Every fixed step (0.02 s): colliders whose transform moved (by script or clip) are moved in the
/// world, bodies step, moved bodies write their pose back, then trigger and collision reports go out:
/// enter once, stay every step, exit once (also when either side is disabled, deactivated or
/// destroyed; that exit is delivered right away).
///
/// Colliders of one body (an object with a Rigidbody or a CharacterMover, and its children) never
/// meet each other, and a mover's sweeps pass through them. Static colliders (never moved) meet only
/// moving ones: a trigger volume reports movers, rigid bodies and colliders moved by their transform.
///
/// Queries see the colliders where the last fixed step (or their creation) put them; call
/// syncTransforms() first when a query must see a move made in this frame.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    const char* name() const override { return "PhysicsWorld"; }
    int order() const override { return -100; }
    void fixedStep(float dt) override;

    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& g);

    /// First collider along the ray within `maxDistance`, among the layers in `layerMask`. A collider
    /// the ray starts inside is not reported. Trigger volumes count (put them on layer 2 to hide them).
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& out);
    bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& out, float maxDistance = 1e4f,
                 uint32_t layerMask = kDefaultRaycastLayers) {
        return raycast(origin, direction, maxDistance, layerMask, out);
    }
    /// The segment from `from` to `to`.
    bool linecast(const Vector3& from, const Vector3& to, RaycastHit& out,
                  uint32_t layerMask = kDefaultRaycastLayers);
    /// Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       uint32_t layerMask = kDefaultRaycastLayers);

    /// Brings every collider to its transform now (queries after a move in the same frame).
    void syncTransforms();

    // Used by colliders, rigid bodies and the mover.
    void addCollider(Collider& c);
    void removeCollider(Collider& c, bool report);
    void rigidbodyChanged(SceneObject& object);
    void forgetRigidbody(Rigidbody& r);
    /// Closest solid hit of `shape` swept from `from` to `to` (world space), skipping triggers and
    /// every collider of `self`. Returns false when the way is clear.
    bool sweep(const btConvexShape& shape, const Vector3& from, const Vector3& to, const SceneObject* self,
               float& fraction, Vector3& normal);
    /// How far `shape` at `position` must move to leave every solid it overlaps (other than `self`'s
    /// colliders); zero when it overlaps nothing.
    Vector3 penetration(const btConvexShape& shape, const Vector3& position, const SceneObject* self);
    btCollisionWorld& bulletWorld();
    Engine& engine() const { return engine_; }
    size_t colliderCount() const { return bodies_.size(); }

private:
    struct Pair;
    struct Contact;
    void build(PhysicsBody& b);
    void unbuild(PhysicsBody& b);
    bool syncBody(PhysicsBody& b);
    void writeBack();
    void gatherContacts();
    void deliver(std::vector<Contact>& events);
    void warnOnce(const void* what, const std::string& line);

    Engine& engine_;
    std::unique_ptr<BulletParts> bt_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<PhysicsBody*> moving_;  // bodies that are not static (checked every step)
    std::vector<PhysicsBody*> still_;   // static ones, checked for moves every step too
    std::unordered_map<uint64_t, std::unique_ptr<Pair>> pairs_;
    uint32_t nextSerial_ = 1;
    uint32_t stepNumber_ = 0;
    Vector3 gravity_{0, -9.81f, 0};
    std::vector<const void*> warned_;
    bool inReports_ = false;
};

}  // namespace hex
