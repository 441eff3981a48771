#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeUtil.h"

namespace hex {

HEX_REGISTER_SYSTEM(PhysicsWorld)

namespace {
// Broadphase groups: static colliders never pair with each other, so a house of walls costs nothing
// per step until something moves among them.
constexpr int kStaticGroup = 1 << 6;
constexpr int kMovingGroup = 1 << 7;
constexpr int kTriggerBit = 1;
// Contact points closer than this count as touching.
constexpr float kTouching = 0.01f;
constexpr float kMaxRay = 1e5f;

// A tree node still to visit by a ray, and where the ray enters its bounds.
struct RayStackEntry {
    const btDbvtNode* node;
    btScalar t;
};
}  // namespace

/// The Bullet side of one collider.
struct PhysicsBody {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    uint32_t serial = 0;
    size_t index = 0;  // in bodies_
    std::unique_ptr<PhysicsShape> shape;
    std::unique_ptr<btCollisionObject> co;  // a btRigidBody when a Rigidbody drives it
    Rigidbody* rigid = nullptr;
    bool inWorld = false;
    bool moving = false;  // kinematic: moved by its transform at least once, or a mover
    bool dirty = false;   // rebuild at the next step
    Vector3 pos{0}, scale{1};  // shape centre in the world, and the object's scale
    Quaternion rot;
    Vector3 origin{0};         // the object's own position when last synced
    int layer = 0;
    // The nearest object up the hierarchy (this one included) with a Rigidbody or a mover: colliders
    // of one body never meet each other.
    const SceneObject* owner = nullptr;
    Collider::ShapeKey key{};
    Vector3 writtenPos{0};  // pose a dynamic body last wrote to its transform
    Quaternion writtenRot;

    bool dynamic() const { return rigid && !rigid->isKinematic; }
};

struct OwnerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const PhysicsBody*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* b = static_cast<const PhysicsBody*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        return !(a && b && a->owner && a->owner == b->owner);
    }
};

struct BulletParts {
    OwnerFilter ownerFilter;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<RayStackEntry> rayStack;  // reused by every ray test
    int tidyLeaves[2] = {0, 0};           // size of each broadphase tree when it was last rebuilt

    // Bullet grows its trees one insertion at a time, and a house loaded that way takes about half as
    // long again per ray as one built top-down. Rebuild a tree once it has grown by a quarter
    // (a load, or statics settling into Bullet's fixed set), which keeps the cost per insert bounded.
    void tidyTrees() {
        for (int s = 0; s < 2; ++s) {
            btDbvt& set = broadphase.m_sets[s];
            if (set.m_leaves < tidyLeaves[s]) tidyLeaves[s] = set.m_leaves;
            if (set.m_leaves - tidyLeaves[s] < std::max(32, tidyLeaves[s] / 4)) continue;
            set.optimizeTopDown(16);  // small groups bottom-up: a tenth of the default's time, as good for rays
            tidyLeaves[s] = set.m_leaves;
        }
    }
};

struct PhysicsWorld::Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    uint32_t step = 0;
    Vector3 point{0}, normal{0, 1, 0};  // normal points from b toward a
    bool heard[2] = {false, false};     // side a / b was told of the entry (so it gets the exit)
};

struct PhysicsWorld::Contact {
    enum Phase { Enter, Stay, Exit } phase;
    uint64_t key;
    Ref<Collider> a, b;
    bool trigger;
    Vector3 point, normal, relativeVelocity;  // velocity of a minus b
    bool heard[2] = {true, true};             // exits go only to sides that heard the entry
};

namespace {

// Bitwise, so a NaN field compares equal to itself and is not rebuilt (and logged) every step.
bool sameKey(const Collider::ShapeKey& a, const Collider::ShapeKey& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

PhysicsBody* bodyOf(const btCollisionObject* co) { return static_cast<PhysicsBody*>(co->getUserPointer()); }

uint64_t pairKey(uint32_t x, uint32_t y) {
    if (x > y) std::swap(x, y);
    return (static_cast<uint64_t>(x) << 32) | y;
}

// The collider a Rigidbody moves: the first solid one in the world on its object.
bool drivesBody(const Collider& c) {
    return !c.isTrigger && !dynamic_cast<const MeshCollider*>(&c) && !dynamic_cast<const CharacterMover*>(&c);
}

Rigidbody* drivingRigidbody(const Collider& c) {
    if (!drivesBody(c)) return nullptr;
    Rigidbody* rb = c.attachedRigidbody();
    if (!rb) return nullptr;
    for (auto& comp : c.object().components()) {
        auto* other = dynamic_cast<Collider*>(comp.get());
        if (!other || other->destroyed() || !other->physicsBody() || !drivesBody(*other)) continue;
        return other == &c ? rb : nullptr;
    }
    return nullptr;
}

bool startsInside(const btCollisionObject* co, const btVector3& from) {
    const btCollisionShape* s = co->getCollisionShape();
    const btVector3 p = co->getWorldTransform().invXform(from);
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            return std::abs(p.x()) <= h.x() && std::abs(p.y()) <= h.y() && std::abs(p.z()) <= h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return p.length() <= static_cast<const btSphereShape*>(s)->getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(s);
            const int axis = c->getUpAxis();
            // The nearest point of the capsule's axis segment.
            btVector3 q(0, 0, 0);
            q[axis] = std::max(-c->getHalfHeight(), std::min(c->getHalfHeight(), p[axis]));
            return (p - q).length() <= c->getRadius();
        }
        default:
            return false;  // open meshes have no inside
    }
}

Vector3 velocityOf(const btCollisionObject* co) {
    if (auto* rb = btRigidBody::upcast(co)) return fromBt(rb->getLinearVelocity());
    return Vector3(0);
}

// Boxes and spheres are hit analytically while the broadphase walks its tree; that is several times
// quicker than Bullet's general convex ray test. Other shapes go the general way.
enum class Analytic { NotHandled, Hit, Miss };

Analytic analyticRay(const btCollisionObject* co, const btVector3& from, const btVector3& to, btScalar maxT,
                     btScalar& tOut, btVector3& normal) {
    const btCollisionShape* s = co->getCollisionShape();
    const int type = s->getShapeType();
    if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE) return Analytic::NotHandled;
    const btTransform& w = co->getWorldTransform();
    const btVector3 p = w.invXform(from);
    const btVector3 d = w.getBasis().transpose() * (to - from);
    if (type == BOX_SHAPE_PROXYTYPE) {
        const btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
        btScalar tmin = 0, tmax = maxT, sign = 0;
        int axis = -1;
        for (int k = 0; k < 3; ++k) {
            if (std::abs(d[k]) < btScalar(1e-12)) {
                if (p[k] < -h[k] || p[k] > h[k]) return Analytic::Miss;
                continue;
            }
            const btScalar inv = btScalar(1) / d[k];
            btScalar t1 = (-h[k] - p[k]) * inv, t2 = (h[k] - p[k]) * inv, face = -1;
            if (t1 > t2) std::swap(t1, t2), face = 1;
            if (t1 > tmin) tmin = t1, axis = k, sign = face;
            if (t2 < tmax) tmax = t2;
            if (tmin > tmax) return Analytic::Miss;
        }
        if (axis < 0) return Analytic::Miss;  // starts inside: not reported
        btVector3 n(0, 0, 0);
        n[axis] = sign;
        tOut = tmin;
        normal = w.getBasis() * n;
        return Analytic::Hit;
    }
    const btScalar r = static_cast<const btSphereShape*>(s)->getRadius();
    const btScalar c = p.length2() - r * r;
    if (c <= 0) return Analytic::Miss;  // starts inside
    const btScalar b = p.dot(d), a = d.length2();
    if (b >= 0 || a <= 0) return Analytic::Miss;
    const btScalar disc = b * b - a * c;
    if (disc < 0) return Analytic::Miss;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t >= maxT) return Analytic::Miss;
    tOut = t;
    normal = w.getBasis() * ((p + d * t) / r);
    return Analytic::Hit;
}

// The segment of a ray test, t running 0..1 from `from` to `to`.
struct RaySegment {
    btVector3 from, to;
    btScalar inv[3];  // 1 / (to - from), a huge value along an axis the ray does not move on
    RaySegment(const btVector3& f, const btVector3& t) : from(f), to(t) {
        const btVector3 d = t - f;
        for (int k = 0; k < 3; ++k) inv[k] = d[k] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / d[k];
    }
    // Where the segment enters `v`, if it does before `limit`. A little slack keeps rounding from
    // culling a box the exact test would graze.
    bool enters(const btDbvtVolume& v, btScalar limit, btScalar& tEnter) const {
        const btVector3& lo = v.Mins();
        const btVector3& hi = v.Maxs();
        btScalar t0 = 0, t1 = limit;
        for (int k = 0; k < 3; ++k) {
            const btScalar a = (lo[k] - from[k]) * inv[k], b = (hi[k] - from[k]) * inv[k];
            t0 = std::max(t0, std::min(a, b));
            t1 = std::min(t1, std::max(a, b));
        }
        tEnter = t0;
        return t0 <= t1 + btScalar(1e-5);
    }
};

// Nodes still to visit by one ray: a few dozen on the stack, more only for a badly skewed tree.
class RayStack {
public:
    explicit RayStack(std::vector<RayStackEntry>& spill) : spill_(spill) { spill_.clear(); }
    bool empty() const { return n_ == 0 && spill_.empty(); }
    void push(const btDbvtNode* node, btScalar t) {
        if (n_ < kInline) entries_[n_++] = {node, t};
        else spill_.push_back({node, t});
    }
    RayStackEntry pop() {
        if (!spill_.empty()) {
            const RayStackEntry e = spill_.back();
            spill_.pop_back();
            return e;
        }
        return entries_[--n_];
    }

private:
    static constexpr int kInline = 64;
    RayStackEntry entries_[kInline];
    int n_ = 0;
    std::vector<RayStackEntry>& spill_;
};

// Walks both broadphase trees along the segment, nearest bounds first, and calls visit(co, limit) for
// every collision object whose bounds the segment enters before `limit`. A visitor that finds a closer
// hit lowers `limit`, which prunes what is left. Bullet's own walk keeps going to the segment's end and
// makes virtual calls for every object on the way; that was most of a short ray's cost.
template <class Visit>
void walkRay(const btDbvtBroadphase& bp, const RaySegment& seg, btScalar& limit,
             std::vector<RayStackEntry>& spill, Visit&& visit) {
    constexpr btScalar kSlack = btScalar(1e-5);
    RayStack stack(spill);
    for (const btDbvt& set : bp.m_sets) {
        btScalar t;
        if (set.m_root && seg.enters(set.m_root->volume, limit, t)) stack.push(set.m_root, t);
    }
    while (!stack.empty()) {
        const RayStackEntry e = stack.pop();
        if (e.t > limit + kSlack) continue;
        // Down the near side, leaving the far side for later.
        const btDbvtNode* node = e.node;
        while (!node->isleaf()) {
            const btDbvtNode* a = node->childs[0];
            const btDbvtNode* b = node->childs[1];
            btScalar ta, tb;
            const bool ha = seg.enters(a->volume, limit, ta), hb = seg.enters(b->volume, limit, tb);
            if (ha && hb) {
                if (ta > tb) std::swap(a, b), std::swap(ta, tb);
                stack.push(b, tb);
                node = a;
            } else if (ha) {
                node = a;
            } else if (hb) {
                node = b;
            } else {
                node = nullptr;
                break;
            }
        }
        if (node) {
            auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
            visit(static_cast<const btCollisionObject*>(proxy->m_clientObject), limit);
        }
    }
}

// Bullet's general ray test, for shapes the analytic one does not know (capsules, meshes): closest hit,
// skipping a collider the ray starts in.
struct RayClosest : btCollisionWorld::RayResultCallback {
    btVector3 from;
    btVector3 normal{0, 0, 0};
    explicit RayClosest(const btVector3& f) : from(f) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        if (startsInside(r.m_collisionObject, from)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorld ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

struct RayAll : btCollisionWorld::RayResultCallback {
    btVector3 from;
    struct Hit {
        const btCollisionObject* co;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;
    explicit RayAll(const btVector3& f) : from(f) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (startsInside(r.m_collisionObject, from)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        hits.push_back({r.m_collisionObject, static_cast<float>(r.m_hitFraction),
                        normalInWorld ? r.m_hitNormalLocal
                                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal});
        return m_closestHitFraction;  // keep looking
    }
};

void rayTestGeneral(const RaySegment& seg, const btCollisionObject* co, btCollisionWorld::RayResultCallback& cb) {
    const btTransform fromT(btQuaternion::getIdentity(), seg.from), toT(btQuaternion::getIdentity(), seg.to);
    btCollisionWorld::rayTestSingle(fromT, toT, const_cast<btCollisionObject*>(co), co->getCollisionShape(),
                                    co->getWorldTransform(), cb);
}

struct SweepClosest : btCollisionWorld::ClosestConvexResultCallback {
    const SceneObject* self;
    btVector3 dir;
    SweepClosest(const btVector3& f, const btVector3& t, const SceneObject* s)
        : ClosestConvexResultCallback(f, t), self(s), dir(t - f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (co->getUserIndex2() & kTriggerBit) return false;
        auto* b = bodyOf(co);
        return b && b->object != self && b->owner != self;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface we are already leaving does not stop us (touching starts report fraction 0).
        if (n.dot(dir) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

// Sums the push-out of every overlapping solid.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    const SceneObject* self;
    const btCollisionObject* probe;
    btVector3 push{0, 0, 0};
    Overlaps(const SceneObject* s, const btCollisionObject* p) : self(s), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (co == probe || (co->getUserIndex2() & kTriggerBit)) return false;
        auto* b = bodyOf(co);
        return b && b->object != self && b->owner != self;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() >= 0) return 0;
        // normalWorldOnB points from B toward A; move the probe out along it.
        const btVector3 n = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        const btVector3 want = n * -cp.getDistance();
        // Several contacts along one normal should not add up.
        for (int k = 0; k < 3; ++k)
            if (std::abs(want[k]) > std::abs(push[k])) push[k] = want[k];
        return 0;
    }
};

}  // namespace

Vector3 PhysicsWorld::penetration(const btConvexShape& shape, const Vector3& position, const SceneObject* self) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(position)));
    Overlaps cb(self, &probe);
    bt_->tidyTrees();
    bt_->world.contactTest(&probe, cb);
    return fromBt(cb.push);
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), bt_(std::make_unique<BulletParts>()) {
    bt_->world.setGravity(toBt(gravity_));
    // Static colliders never need their bounds refreshed; moved ones are refreshed by hand.
    bt_->world.setForceUpdateAllAabbs(false);
    bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->ownerFilter);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies_) {
        unbuild(*b);
        b->collider->world_ = nullptr;
        b->collider->body_ = nullptr;
        if (b->rigid) b->rigid->world_ = nullptr;
    }
    bodies_.clear();
}

btCollisionWorld& PhysicsWorld::bulletWorld() { return bt_->world; }

void PhysicsWorld::setGravity(const Vector3& g) {
    if (!finite(g)) {
        engine_.log().warn("physics: gravity " + toString(g) + " is not finite; kept " + toString(gravity_));
        return;
    }
    gravity_ = g;
    bt_->world.setGravity(toBt(g));
    for (auto& b : bodies_)
        if (b->dynamic() && b->rigid->useGravity)
            if (auto* rb = btRigidBody::upcast(b->co.get())) rb->setGravity(toBt(g));
}

void PhysicsWorld::warnOnce(const void* what, const std::string& line) {
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    engine_.log().warn(line);
}

// ---- colliders in and out of the world ----

void PhysicsWorld::addCollider(Collider& c) {
    if (c.body_) return;
    auto body = std::make_unique<PhysicsBody>();
    body->collider = &c;
    body->object = &c.object();
    body->serial = nextSerial_++;
    body->index = bodies_.size();
    body->moving = dynamic_cast<CharacterMover*>(&c) != nullptr;
    c.body_ = body.get();
    c.world_ = this;
    bodies_.push_back(std::move(body));
    build(*c.body_);
    // A new solid collider may become (or stop being) what a Rigidbody moves.
    if (c.attachedRigidbody()) rigidbodyChanged(c.object());
}

void PhysicsWorld::removeCollider(Collider& c, bool report) {
    PhysicsBody* b = c.body_;
    if (!b) return;
    std::vector<Contact> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = *it->second;
        if (p.a.ptrUnchecked() == &c || p.b.ptrUnchecked() == &c) {
            if (report)
                exits.push_back({Contact::Exit, it->first, p.a, p.b, p.trigger, p.point, p.normal, Vector3(0),
                                 {p.heard[0], p.heard[1]}});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    unbuild(*b);
    const size_t i = b->index;
    SceneObject* object = b->object;
    const bool hadRigid = b->rigid != nullptr;
    if (i + 1 != bodies_.size()) {
        std::swap(bodies_[i], bodies_.back());
        bodies_[i]->index = i;
    }
    bodies_.pop_back();
    c.body_ = nullptr;
    if (report) {
        // Another collider on the object may take over the Rigidbody.
        if (hadRigid) rigidbodyChanged(*object);
        deliver(exits);
    }
}

void PhysicsWorld::rigidbodyChanged(SceneObject& object) {
    for (auto& comp : object.components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->body_) continue;
        PhysicsBody& b = *c->body_;
        if (drivingRigidbody(*c) != b.rigid || (b.rigid && !b.inWorld)) {
            unbuild(b);
            build(b);
        }
    }
}

void PhysicsWorld::forgetRigidbody(Rigidbody& r) {
    for (auto& b : bodies_)
        if (b->rigid == &r) {
            unbuild(*b);
            b->dirty = true;  // rebuilt without it at the next step
        }
    r.bullet_ = nullptr;
}

void PhysicsWorld::build(PhysicsBody& b) {
    b.dirty = false;
    Collider& c = *b.collider;
    shapePose(c, c.center, b.pos, b.rot, b.scale);
    b.key = c.shapeKey();
    b.origin = b.object->transform().position();
    b.layer = b.object->layer();
    b.owner = nullptr;
    for (const Transform* up = &b.object->transform(); up && !b.owner; up = up->parent())
        if (up->object().getComponent<Rigidbody>() || up->object().getComponent<CharacterMover>())
            b.owner = &up->object();
    if (!finite(b.pos) || !finite(b.rot) || !finite(b.scale)) {
        warnOnce(&c, "physics: " + c.typeName() + " on '" + b.object->path() +
                         "' has a non-finite position, rotation or scale; it stays out of the world until fixed");
        b.dirty = true;
        return;
    }
    const std::string beyond = "physics: " + c.typeName() + " on '" + b.object->path() + "' ";
    const std::string edges = " (" + std::to_string(int(kWorldLimit / 1000)) + " km from the origin, " +
                              std::to_string(int(kMaxShapeSize / 1000)) +
                              " km across); it stays out of the world until fixed";
    if (!insideWorld(b.pos)) {
        warnOnce(&c, beyond + "lies beyond the edges of the world" + edges);
        b.dirty = true;
        return;
    }
    b.shape = c.makeShape(b.scale);
    if (!b.shape || !b.shape->shape) return;
    btTransform pose(toBt(b.rot), toBt(b.pos));
    btCollisionShape* shape = b.shape->shape.get();
    {
        btVector3 lo, hi;
        shape->getAabb(pose, lo, hi);
        const Vector3 size = fromBt(hi - lo);
        // A little slack for Bullet's margins around a shape of exactly the largest size.
        const float most = kMaxShapeSize + 0.1f;
        const bool tooBig = !(size.x <= most && size.y <= most && size.z <= most);
        if (tooBig || !insideWorld(fromBt(lo)) || !insideWorld(fromBt(hi))) {
            warnOnce(&c, beyond + (tooBig ? "is larger than the world allows" : "reaches beyond the edges of the world") +
                             edges);
            b.shape.reset();
            b.dirty = true;
            return;
        }
    }

    b.rigid = drivingRigidbody(c);
    int flags = 0;
    if (b.rigid) {
        Rigidbody& r = *b.rigid;
        float mass = r.mass;
        if (!(mass > 0) || !std::isfinite(mass)) {
            warnOnce(&r, "physics: Rigidbody on '" + b.object->path() + "' has mass " + std::to_string(r.mass) +
                             "; using 1");
            mass = 1;
        }
        btVector3 inertia(0, 0, 0);
        if (!r.isKinematic) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(r.isKinematic ? 0 : mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_linearDamping = std::max(0.0f, std::min(1.0f, r.drag));
        auto rb = std::make_unique<btRigidBody>(info);
        if (r.isKinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        } else {
            rb->setLinearVelocity(toBt(r.velocity_));
            rb->setAngularVelocity(toBt(r.angularVelocity_));
            if (r.freezeRotation) rb->setAngularFactor(0);
            if (!r.useGravity) {
                rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                rb->setGravity(btVector3(0, 0, 0));
            }
        }
        r.bullet_ = rb.get();
        r.appliedKinematic_ = r.isKinematic;
        r.appliedGravity_ = r.useGravity;
        r.appliedFreeze_ = r.freezeRotation;
        r.appliedMass_ = r.mass;
        r.appliedDrag_ = r.drag;
        b.co = std::move(rb);
        b.moving = true;
    } else {
        b.co = std::make_unique<btCollisionObject>();
        b.co->setWorldTransform(pose);
        b.co->setCollisionShape(shape);
        flags |= b.moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    }
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.co->setCollisionFlags(b.co->getCollisionFlags() | flags);
    b.co->setUserPointer(&b);
    b.co->setUserIndex(b.object->layer());
    b.co->setUserIndex2(c.isTrigger ? kTriggerBit : 0);
    b.co->setActivationState(b.moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const int group = b.moving ? kMovingGroup : kStaticGroup;
    const int mask = b.moving ? (kMovingGroup | kStaticGroup) : kMovingGroup;
    if (auto* rb = btRigidBody::upcast(b.co.get()))
        bt_->world.addRigidBody(rb, group, mask);
    else
        bt_->world.addCollisionObject(b.co.get(), group, mask);
    b.inWorld = true;
    b.writtenPos = b.object->transform().position();
    b.writtenRot = b.object->transform().rotation();
}

void PhysicsWorld::unbuild(PhysicsBody& b) {
    if (b.co) {
        if (b.inWorld) {
            if (auto* rb = btRigidBody::upcast(b.co.get()))
                bt_->world.removeRigidBody(rb);
            else
                bt_->world.removeCollisionObject(b.co.get());
        }
        if (b.rigid && b.rigid->bullet_ == b.co.get()) {
            b.rigid->velocity_ = b.rigid->velocity();
            b.rigid->angularVelocity_ = b.rigid->angularVelocity();
            b.rigid->bullet_ = nullptr;
        }
    }
    b.co.reset();
    b.shape.reset();
    b.rigid = nullptr;
    b.inWorld = false;
}

// ---- the step ----

bool PhysicsWorld::syncBody(PhysicsBody& b) {
    Collider& c = *b.collider;
    if (b.dirty || (b.rigid && (b.rigid->isKinematic != b.rigid->appliedKinematic_ ||
                                b.rigid->useGravity != b.rigid->appliedGravity_ ||
                                b.rigid->freezeRotation != b.rigid->appliedFreeze_ ||
                                b.rigid->mass != b.rigid->appliedMass_ || b.rigid->drag != b.rigid->appliedDrag_))) {
        unbuild(b);
        build(b);
        return true;
    }
    if (!b.co) return false;
    const Transform& t = b.object->transform();
    const int layer = b.object->layer();
    // Most colliders never move: a root object with the same pose, layer and shape costs one compare.
    if (!t.parent() && layer == b.layer && t.localPosition() == b.origin && t.localRotation() == b.rot &&
        t.localScale() == b.scale && sameKey(c.shapeKey(), b.key) && !b.dynamic())
        return false;
    if (layer != b.layer) {
        b.layer = layer;
        b.co->setUserIndex(layer);
    }
    Vector3 scale;
    Quaternion rot;
    Vector3 origin;
    if (!t.parent()) {
        origin = t.localPosition();
        rot = t.localRotation();
        scale = t.localScale();
    } else {
        origin = t.position();
        rot = t.rotation();
        scale = t.lossyScale();
    }
    const bool shapeChanged = scale != b.scale || !sameKey(c.shapeKey(), b.key);
    if (b.dynamic() && !shapeChanged) {
        // Moved only by its own simulation unless someone teleported it (then take the new pose).
        if (origin == b.writtenPos && rot == b.writtenRot) return false;
    }
    const Vector3 pos = origin + rot * (c.center * scale);
    const bool moved = pos != b.pos || rot != b.rot;
    if (!shapeChanged && !moved) return false;
    if (!finite(pos) || !finite(rot) || !finite(scale)) {
        warnOnce(&c, "physics: " + c.typeName() + " on '" + b.object->path() +
                         "' moved to a non-finite position; it stays where it was");
        return false;
    }
    if (!insideWorld(pos)) {
        warnOnce(&c, "physics: " + c.typeName() + " on '" + b.object->path() + "' moved to " + toString(pos) +
                         ", beyond the edges of the world (" + std::to_string(int(kWorldLimit / 1000)) +
                         " km from the origin); it stays where it was");
        return false;
    }
    if (moved && !b.moving) {
        // First move of a static collider: from now on it is kinematic.
        b.moving = true;
        unbuild(b);
        build(b);
        return true;
    }
    if (shapeChanged) {
        unbuild(b);
        build(b);
        return true;
    }
    b.pos = pos;
    b.rot = rot;
    b.origin = origin;
    b.co->setWorldTransform(btTransform(toBt(rot), toBt(pos)));
    if (b.dynamic()) {
        b.co->activate(true);
        b.writtenPos = origin;
        b.writtenRot = rot;
    }
    bt_->world.updateSingleAabb(b.co.get());
    return true;
}

void PhysicsWorld::syncTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
}

void PhysicsWorld::writeBack() {
    for (auto& bp : bodies_) {
        PhysicsBody& b = *bp;
        if (!b.dynamic() || !b.co) continue;
        const btTransform& w = b.co->getWorldTransform();
        const Quaternion rot = fromBt(w.getRotation());
        const Vector3 pos = fromBt(w.getOrigin());
        Transform& t = b.object->transform();
        t.setPositionAndRotation(pos - rot * (b.collider->center * b.scale), rot);
        b.pos = pos;
        b.rot = rot;
        b.origin = b.writtenPos = t.position();
        b.writtenRot = t.rotation();
        if (!insideWorld(pos)) {
            // Fell or was flung out of the house for good: out of the world before its box grows without end.
            warnOnce(b.collider, "physics: " + b.collider->typeName() + " on '" + b.object->path() +
                                     "' left the world at " + toString(pos) + "; it stays out of the world");
            unbuild(b);
            b.dirty = true;
        }
    }
}

void PhysicsWorld::fixedStep(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
    bt_->world.stepSimulation(dt, 0);
    bt_->tidyTrees();
    writeBack();
    gatherContacts();
}

void PhysicsWorld::gatherContacts() {
    ++stepNumber_;
    std::vector<Contact> events;
    btDispatcher& d = bt_->dispatcher;
    const int n = d.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        int deepest = -1;
        float depth = kTouching;
        for (int k = 0; k < points; ++k)
            if (m->getContactPoint(k).getDistance() < depth) {
                depth = m->getContactPoint(k).getDistance();
                deepest = k;
            }
        if (deepest < 0) continue;
        PhysicsBody* a = bodyOf(m->getBody0());
        PhysicsBody* b = bodyOf(m->getBody1());
        if (!a || !b) continue;
        const bool trigger = a->collider->isTrigger || b->collider->isTrigger;
        if (!trigger && !a->rigid && !b->rigid) continue;  // solid contacts are reported for bodies only
        const btManifoldPoint& cp = m->getContactPoint(deepest);
        const uint64_t key = pairKey(a->serial, b->serial);
        auto& slot = pairs_[key];
        const bool fresh = !slot;
        if (fresh) {
            slot = std::make_unique<Pair>();
            slot->a.reset(a->collider);
            slot->b.reset(b->collider);
            slot->trigger = trigger;
        }
        Pair& p = *slot;
        p.step = stepNumber_;
        // Keep the pair's own orientation (a, b) whichever way Bullet lists it this step.
        const bool flipped = p.a.ptrUnchecked() != a->collider;
        p.point = fromBt(cp.getPositionWorldOnB());
        p.normal = fromBt(cp.m_normalWorldOnB) * (flipped ? -1.0f : 1.0f);
        Vector3 rel = velocityOf(m->getBody0()) - velocityOf(m->getBody1());
        if (flipped) rel = -rel;
        events.push_back({fresh ? Contact::Enter : Contact::Stay, key, p.a, p.b, trigger, p.point, p.normal, rel});
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = *it->second;
        if (p.step != stepNumber_) {
            events.push_back({Contact::Exit, it->first, p.a, p.b, p.trigger, p.point, p.normal, Vector3(0),
                              {p.heard[0], p.heard[1]}});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    deliver(events);
}

void PhysicsWorld::deliver(std::vector<Contact>& events) {
    std::vector<std::pair<Behaviour*, LifetimeToken>> targets;
    for (Contact& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? e.a.get() : e.b.get();
            Collider* other = side == 0 ? e.b.get() : e.a.get();
            if (!self || !other) break;
            // An earlier callback may have ended this pair (exit already sent).
            if (e.phase != Contact::Exit && !pairs_.count(e.key)) break;
            if (e.phase == Contact::Exit && !e.heard[side]) continue;
            if (e.phase == Contact::Enter) pairs_[e.key]->heard[side] = true;
            targets.clear();
            for (auto& comp : self->object().components())
                if (auto* bh = dynamic_cast<Behaviour*>(comp.get())) targets.push_back({bh, bh->lifetime()});
            Collision col;
            col.collider = other;
            col.object = &other->object();
            col.point = e.point;
            col.normal = side == 0 ? e.normal : -e.normal;
            col.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
            for (auto& [bh, life] : targets) {
                // Both sides and the listener must still be there after every callback.
                if (!life->alive || !bh->isActiveAndEnabled()) continue;
                if (!(side == 0 ? e.a.get() : e.b.get()) || !(side == 0 ? e.b.get() : e.a.get())) break;
                if (e.phase != Contact::Exit && !pairs_.count(e.key)) break;
                if (e.trigger) {
                    if (e.phase == Contact::Enter) bh->onTriggerEnter(*other);
                    else if (e.phase == Contact::Stay) bh->onTriggerStay(*other);
                    else bh->onTriggerExit(*other);
                } else {
                    if (e.phase == Contact::Enter) bh->onCollisionEnter(col);
                    else if (e.phase == Contact::Stay) bh->onCollisionStay(col);
                    else bh->onCollisionExit(col);
                }
            }
        }
    }
}

// ---- queries ----

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& out) {
    const float len = glm::length(direction);
    if (!finite(origin) || !std::isfinite(len) || len < 1e-12f || std::isnan(maxDistance)) {
        warnOnce(&warned_, "physics: a ray with origin " + toString(origin) + " and direction " +
                               toString(direction) + " was ignored (further bad rays are ignored quietly)");
        return false;
    }
    if (maxDistance <= 0) return false;
    const float dist = std::min(maxDistance, kMaxRay);
    bt_->tidyTrees();
    const RaySegment seg(toBt(origin), toBt(origin + direction * (dist / len)));
    btScalar closest = 1;
    const btCollisionObject* hitObject = nullptr;
    btVector3 hitNormal(0, 0, 0);
    walkRay(bt_->broadphase, seg, closest, bt_->rayStack, [&](const btCollisionObject* co, btScalar& limit) {
        if (!((layerMask >> co->getUserIndex()) & 1u)) return;
        btScalar t;
        btVector3 n;
        switch (analyticRay(co, seg.from, seg.to, limit, t, n)) {
            case Analytic::Hit:
                limit = t;
                hitObject = co;
                hitNormal = n;
                return;
            case Analytic::Miss: return;
            case Analytic::NotHandled: break;
        }
        RayClosest cb(seg.from);
        cb.m_closestHitFraction = limit;
        rayTestGeneral(seg, co, cb);
        if (cb.m_collisionObject) {
            limit = cb.m_closestHitFraction;
            hitObject = co;
            hitNormal = cb.normal;
        }
    });
    if (!hitObject) return false;
    PhysicsBody* b = bodyOf(hitObject);
    if (!b) return false;
    out.collider = b->collider;
    out.object = b->object;
    out.distance = static_cast<float>(closest) * dist;
    out.point = origin + direction * (out.distance / len);
    out.normal = normalizedOrZero(fromBt(hitNormal));
    return true;
}

bool PhysicsWorld::linecast(const Vector3& from, const Vector3& to, RaycastHit& out, uint32_t layerMask) {
    const Vector3 d = to - from;
    const float len = glm::length(d);
    if (std::isfinite(len) && len < 1e-7f) return false;
    return raycast(from, d, len, layerMask, out);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 uint32_t layerMask) {
    std::vector<RaycastHit> out;
    const float len = glm::length(direction);
    if (!finite(origin) || !std::isfinite(len) || len < 1e-12f || !(maxDistance > 0)) return out;
    const float dist = std::min(maxDistance, kMaxRay);
    const btVector3 from = toBt(origin), to = toBt(origin + direction * (dist / len));
    bt_->tidyTrees();
    const RaySegment seg(from, to);
    RayAll cb(from);
    btScalar whole = 1;
    walkRay(bt_->broadphase, seg, whole, bt_->rayStack, [&](const btCollisionObject* co, btScalar&) {
        if (!((layerMask >> co->getUserIndex()) & 1u)) return;
        btScalar t;
        btVector3 n;
        switch (analyticRay(co, seg.from, seg.to, 1, t, n)) {
            case Analytic::Hit: cb.hits.push_back({co, static_cast<float>(t), n}); return;
            case Analytic::Miss: return;
            case Analytic::NotHandled: rayTestGeneral(seg, co, cb); return;
        }
    });
    std::sort(cb.hits.begin(), cb.hits.end(), [](auto& x, auto& y) { return x.fraction < y.fraction; });
    for (auto& h : cb.hits) {
        PhysicsBody* b = bodyOf(h.co);
        RaycastHit r;
        r.collider = b->collider;
        r.object = b->object;
        r.distance = h.fraction * dist;
        r.point = origin + direction * (r.distance / len);
        r.normal = normalizedOrZero(fromBt(h.normal));
        out.push_back(r);
    }
    return out;
}

bool PhysicsWorld::sweep(const btConvexShape& shape, const Vector3& from, const Vector3& to, const SceneObject* self,
                         float& fraction, Vector3& normal) {
    if (from == to) return false;
    const btVector3 f = toBt(from), t = toBt(to);
    bt_->tidyTrees();
    SweepClosest cb(f, t, self);
    bt_->world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), f),
                               btTransform(btQuaternion::getIdentity(), t), cb, 0);
    if (!cb.hasHit()) return false;
    fraction = static_cast<float>(cb.m_closestHitFraction);
    normal = normalizedOrZero(fromBt(cb.m_hitNormalWorld));
    return true;
}

}  // namespace hex
