/*
 * Moves an object across the navigation mesh towards a destination. setDestination records the
 * goal, plan turns it into a list of corners, and step steers along them once per call: it finds
 * the polygon underfoot, speeds up or brakes, pushes clear of obstacles, slides over the mesh and
 * writes the transform. foot_ and poly_ describe the same spot on the mesh and change together.
 * generation_ tells which state of the mesh poly_ belongs to; setting it to -1 forces a new
 * search.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavSystem.h"

namespace hex {

namespace {

// How far around the foot we look for the mesh, and around a destination before giving up on it.
constexpr float kFootExtents[3] = {1.0f, 2.0f, 1.0f};
// Half-extents, like kFootExtents: plan first searches a box of 4 by 8 by 4 m, then a cube of 20
// m.
constexpr float kDestExtents[3] = {2.0f, 4.0f, 2.0f};
constexpr float kFarDestExtents[3] = {10.0f, 10.0f, 10.0f};
// Measured in the xz plane, so a corner above or below the foot still counts as reached.
constexpr float kCornerReached = 0.05f;
// A chasing target moves every frame; replanning now and then keeps the agent on a fresh route.
constexpr float kReplanSeconds = 0.5f;

std::string fmt(const Vector3& v) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return b;
}

float flatLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

// The registry holds plain pointers, so the agent has to take itself off the list before it goes.
NavMeshAgent::~NavMeshAgent() { onDisable(); }

NavSystem* NavMeshAgent::system() const { return engine().system<NavSystem>(); }

void NavMeshAgent::onEnable() {
    auto* nav = system();
    if (!nav) return;
    // Kept as a weak reference, so onDisable can tell when the registry has already gone.
    registry_ = nav->registry();
    auto& list = nav->registry()->agents;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    generation_ = -1;  // re-find the polygon: the object may have moved while off
}

void NavMeshAgent::onDisable() {
    if (auto reg = registry_.lock()) std::erase(reg->agents, this);
    registry_.reset();
    velocity_ = Vector3(0);
}

// Makes poly_ and foot_ valid for the current mesh and returns at once if they already are. On
// failure poly_ stays 0, so the next call searches again.
bool NavMeshAgent::attach(NavSystem& nav) {
    if (generation_ == nav.generation() && poly_) return true;
    generation_ = nav.generation();
    poly_ = 0;
    const Vector3 foot = transform().position() - Vector3(0, baseOffset, 0);
    if (auto* q = nav.query()) {
        dtPolyRef ref = 0;
        float pt[3];
        // ref stays 0 when nothing is in reach, and pt must not be read then.
        q->findNearestPoly(&foot.x, kFootExtents, &nav.filter(), &ref, pt);
        if (ref) {
            poly_ = ref;
            foot_ = Vector3(pt[0], pt[1], pt[2]);
            loggedNoMesh_ = false;
            return true;
        }
    }
    // Warns once per loss of the mesh; finding a polygon arms the warning again.
    if (!loggedNoMesh_) {
        loggedNoMesh_ = true;
        nav.engine().log().warn("NavMeshAgent on '" + object().path() + "': no navigation mesh under " + fmt(foot) +
                                "; it stays put");
    }
    return false;
}

// The goal is kept even when this returns false, so a disabled agent or one off the mesh plans
// from step once it can. True also covers a partial route that ends short of the target.
bool NavMeshAgent::setDestination(const Vector3& target) {
    // Compared before destination_ is overwritten. Repeating a target to within 1 mm keeps the
    // present route instead of planning again on each call.
    const bool same = wantPath_ && glm::length(target - destination_) < 1e-3f;
    destination_ = target;
    wantPath_ = true;
    auto* nav = system();
    if (!nav || !isActiveAndEnabled()) return false;
    if (same && hasPath_ && generation_ == nav->generation()) return true;
    if (!attach(*nav)) {
        hasPath_ = false;
        return false;
    }
    return plan(*nav);
}

// Clearing wantPath_ stops step from planning again. The velocity is left alone, so the agent
// brakes to a halt instead of stopping dead.
void NavMeshAgent::resetPath() {
    wantPath_ = hasPath_ = partial_ = false;
    corners_.clear();
    next_ = 0;
}

// Needs a valid poly_, so attach or warp comes first. The old route is dropped at the start, so a
// failure leaves none, and step then tries again on its next call.
bool NavMeshAgent::plan(NavSystem& nav) {
    hasPath_ = partial_ = false;
    corners_.clear();
    next_ = 0;
    replanTimer_ = kReplanSeconds;
    dtNavMeshQuery* q = nav.query();
    if (!q || !poly_) return false;
    dtPolyRef endRef = 0;
    float endPt[3];
    q->findNearestPoly(&destination_.x, kDestExtents, &nav.filter(), &endRef, endPt);
    if (!endRef) q->findNearestPoly(&destination_.x, kFarDestExtents, &nav.filter(), &endRef, endPt);
    if (!endRef) {
        if (!loggedUnreachable_) {
            loggedUnreachable_ = true;
            nav.engine().log().warn("NavMeshAgent on '" + object().path() + "': destination " + fmt(destination_) +
                                    " is nowhere near the navigation mesh; no path");
        }
        return false;
    }
    dtPolyRef polys[512];
    int n = 0;
    const dtStatus st = q->findPath(poly_, endRef, &foot_.x, endPt, &nav.filter(), polys, &n, 512);
    if (dtStatusFailed(st) || n == 0) return false;
    // The route is partial too when it fills the 512 polygons before reaching the end.
    partial_ = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[n - 1] != endRef;
    if (partial_) {
        // Moves the end point onto the last polygon reached, so the corners lead to a spot the
        // agent can stand on.
        q->closestPointOnPoly(polys[n - 1], endPt, endPt, nullptr);
        if (!loggedUnreachable_) {
            loggedUnreachable_ = true;
            nav.engine().log().warn("NavMeshAgent on '" + object().path() + "': destination " + fmt(destination_) +
                                    " cannot be reached; going to the nearest point " +
                                    fmt(Vector3(endPt[0], endPt[1], endPt[2])));
        }
    } else {
        // A complete route arms the warning again.
        loggedUnreachable_ = false;
    }
    float pts[64 * 3];
    int nc = 0;
    q->findStraightPath(&foot_.x, endPt, polys, n, pts, nullptr, nullptr, &nc, 64);
    if (nc == 0) return false;
    // The last corner is the end even when the route had more corners than fit: then replanning
    // on the way fills in the rest.
    corners_.reserve(static_cast<size_t>(nc));
    for (int i = 0; i < nc; ++i) corners_.emplace_back(pts[i * 3], pts[i * 3 + 1], pts[i * 3 + 2]);
    // The first corner is the agent's own position, so walking starts with the second.
    next_ = corners_.size() > 1 ? 1 : 0;
    hasPath_ = true;
    return true;
}

// Changes nothing if there is no mesh near the new position. True means that the agent was moved,
// even if planning from there fails.
bool NavMeshAgent::warp(const Vector3& position) {
    auto* nav = system();
    if (!nav || !nav->query()) return false;
    const Vector3 foot = position - Vector3(0, baseOffset, 0);
    dtPolyRef ref = 0;
    float pt[3];
    nav->query()->findNearestPoly(&foot.x, kFootExtents, &nav->filter(), &ref, pt);
    if (!ref) return false;
    poly_ = ref;
    // Marks poly_ as current, and place records the new position, so step does not take the warp
    // for an outside move and search again.
    generation_ = nav->generation();
    foot_ = Vector3(pt[0], pt[1], pt[2]);
    velocity_ = Vector3(0);
    place();
    if (wantPath_) plan(*nav);
    return true;
}

// Length of the route still ahead: from (0,0,0) by (3,0,0) to (3,0,4) it is 3 + 4 = 7. It is also
// 0 without a path, so check hasPath before taking 0 as arrival.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || corners_.empty()) return 0;
    float d = 0;
    Vector3 at = foot_;
    for (size_t i = next_; i < corners_.size(); ++i) {
        d += glm::length(corners_[i] - at);
        at = corners_[i];
    }
    return d;
}

// Starts at the foot and leaves out corners already passed.
std::vector<Vector3> NavMeshAgent::pathCorners() const {
    std::vector<Vector3> out;
    if (!hasPath_) return out;
    out.push_back(foot_);
    for (size_t i = next_; i < corners_.size(); ++i) out.push_back(corners_[i]);
    return out;
}

void NavMeshAgent::place() {
    // Remembered so that step can notice when something else has moved the object.
    placed_ = foot_ + Vector3(0, baseOffset, 0);
    transform().setPosition(placed_);
}

// Treats the agent as a circle in each box's own frame and moves pos to the nearest spot outside.
// It also takes the inward part out of velocity_. Boxes are handled in list order, each starting
// from where the last one left pos.
void NavMeshAgent::pushOutOfObstacles(NavSystem& nav, Vector3& pos) {
    for (NavMeshObstacle* ob : nav.registry()->obstacles) {
        if (!ob->isActiveAndEnabled()) continue;
        const Transform& t = ob->transform();
        // abs keeps the half sizes positive under a mirrored scale.
        const Vector3 half = glm::abs(ob->size * t.lossyScale()) * 0.5f;
        const Vector3 c = t.transformPoint(ob->center);
        const Quaternion r = t.rotation();
        const Quaternion inv = r.inverse();
        Vector3 local = inv * (pos - c);
        // Vertical overlap of the agent's cylinder with the box.
        if (local.y + height < -half.y || local.y > half.y) continue;
        // The nearest point of the box to the agent. With half.x 1, radius 0.3 and the agent at
        // local x 1.1, it lies 0.1 away, so the agent is moved out to 1.3.
        const float cx = std::clamp(local.x, -half.x, half.x);
        const float cz = std::clamp(local.z, -half.z, half.z);
        float dx = local.x - cx, dz = local.z - cz;
        const float d2 = dx * dx + dz * dz;
        if (d2 >= radius * radius) continue;
        Vector3 normal;
        if (d2 > 1e-12f) {
            const float d = std::sqrt(d2);
            normal = Vector3(dx / d, 0, dz / d);
            local.x = cx + normal.x * radius;
            local.z = cz + normal.z * radius;
        } else {
            // Centre inside the box: leave by the nearest face.
            const float px = half.x - std::abs(local.x), pz = half.z - std::abs(local.z);
            // At local (0.8, 0.1) in a box with half sizes of 1, the x face is 0.2 away and the z
            // face 0.9, so the agent leaves along x.
            if (px < pz) {
                normal = Vector3(local.x < 0 ? -1.f : 1.f, 0, 0);
                local.x = normal.x * (half.x + radius);
            } else {
                normal = Vector3(0, 0, local.z < 0 ? -1.f : 1.f);
                local.z = normal.z * (half.z + radius);
            }
        }
        pos = c + r * local;
        Vector3 n = r * normal;
        n.y = 0;
        if (flatLength(n) > 1e-6f) {
            n /= flatLength(n);
            // Only motion into the face is removed: velocity (-2, 0, 1) against normal (1, 0, 0)
            // becomes (0, 0, 1), which slides along it.
            const float into = glm::dot(velocity_, n);
            if (into < 0) velocity_ -= n * into;
        }
    }
}

void NavMeshAgent::step(NavSystem& nav, float dt) {
    if (!isActiveAndEnabled()) return;
    // Something else moved the object (a teleport): continue from where it is now.
    if (poly_ && glm::length(transform().position() - placed_) > 1e-3f) generation_ = -1;
    // Read before attach, which brings generation_ up to date and would hide that the route is
    // stale.
    const bool fresh = generation_ != nav.generation() || !poly_;
    if (!attach(nav)) return;
    if (dt <= 0) return;
    if (wantPath_) {
        replanTimer_ -= dt;
        if (fresh || !hasPath_ || replanTimer_ <= 0) plan(nav);
    }

    Vector3 desired(0);
    const bool moving = hasPath_ && !isStopped && !corners_.empty();
    if (moving) {
        while (next_ + 1 < corners_.size() && flatLength(corners_[next_] - foot_) < kCornerReached) ++next_;
        const float remaining = remainingDistance();
        const Vector3 toCorner = corners_[next_] - foot_;
        const float flat = flatLength(toCorner);
        const bool last = next_ + 1 == corners_.size();
        // Within the stopping distance, or 1 mm if that is smaller, the agent has arrived and
        // drops its speed at once.
        if (remaining <= std::max(stoppingDistance, 1e-3f) || (last && flat < 1e-3f)) {
            velocity_ = Vector3(0);
        } else {
            float want = speed;
            // The highest speed that can still be braked off in the distance left: acceleration 8
            // with 1 m to go allows sqrt(16) = 4 m/s. It applies only on the last leg, so corners
            // are not slowed for.
            if (autoBraking && last) want = std::min(want, std::sqrt(2 * acceleration * std::max(0.f, remaining - stoppingDistance)));
            if (flat > 1e-6f) desired = Vector3(toCorner.x / flat, 0, toCorner.z / flat) * want;
        }
    }
    // An agent without a route, or one that is stopped, has a desired velocity of zero and brakes
    // through this same step.
    if (!moving || glm::length(desired) > 0 || glm::length(velocity_) > 0) {
        const Vector3 dv = desired - velocity_;
        // At acceleration 8 and dt 0.02 the velocity changes by at most 0.16 m/s. When dv is zero
        // the first branch is taken, so nothing is divided by zero.
        const float maxDv = acceleration * dt;
        velocity_ = glm::length(dv) <= maxDv ? desired : velocity_ + dv * (maxDv / glm::length(dv));
    }

    Vector3 target = foot_ + velocity_ * dt;
    if (moving && next_ + 1 == corners_.size()) {
        // Do not run past the end of the path in one step.
        const Vector3 toEnd = corners_[next_] - foot_;
        if (flatLength(toEnd) <= flatLength(velocity_ * dt) && stoppingDistance <= 1e-3f) target = corners_[next_];
    }
    // Runs for standing agents as well, so a moving obstacle pushes them aside. It must come
    // before the mesh move, which then keeps the pushed position on the walkable floor.
    pushOutOfObstacles(nav, target);

    dtNavMeshQuery* q = nav.query();
    float result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    if (dtStatusSucceed(q->moveAlongSurface(poly_, &foot_.x, &target.x, &nav.filter(), result, visited, &nvisited, 16)) &&
        nvisited > 0) {
        // The last polygon visited is the one that holds the result.
        poly_ = visited[nvisited - 1];
        float h = result[1];
        // The mesh move does not follow the floor's height, so y is taken from the height detail;
        // if that fails, the y from the move stays.
        if (dtStatusSucceed(q->getPolyHeight(poly_, result, &h))) result[1] = h;
        const Vector3 moved(result[0], result[1], result[2]);
        // Sliding along an edge: keep only the velocity that actually happened.
        if (dt > 0) {
            Vector3 actual = (moved - foot_) / dt;
            actual.y = 0;
            // Only ever slows the agent. Wanting (3, 0, 4) but sliding along a wall in x gives (3,
            // 0, 0), so speed does not build up against the wall.
            if (flatLength(actual) < flatLength(velocity_)) velocity_ = Vector3(actual.x, 0, actual.z);
        }
        foot_ = moved;
    }
    place();

    // Below 0.05 m/s the direction is mostly noise, so the object keeps its facing. Leaving y out
    // of the direction keeps it upright on slopes.
    if (updateRotation && flatLength(velocity_) > 0.05f) {
        const Quaternion want = Quaternion::lookRotation(Vector3(velocity_.x, 0, velocity_.z));
        transform().setRotation(Quaternion::rotateTowards(transform().rotation(), want, angularSpeed * dt));
    }
}

void NavMeshAgent::reflect(TypeBuilder<NavMeshAgent>& t) {
    // Writing "destination" goes through setDestination and can plan a route at once. The
    // properties given only a getter are computed state and have no setter here.
    t.field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("autoBraking", &NavMeshAgent::autoBraking)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .field("isStopped", &NavMeshAgent::isStopped)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .property<Vector3>(
            "destination", [](const NavMeshAgent& a) { return a.destination(); },
            [](NavMeshAgent& a, const Vector3& v) { a.setDestination(v); })
        .property<Vector3>(
            "velocity", [](const NavMeshAgent& a) { return a.velocity(); },
            [](NavMeshAgent& a, const Vector3& v) { a.setVelocity(v); })
        .property<float>("remainingDistance", [](const NavMeshAgent& a) { return a.remainingDistance(); })
        .property<bool>("hasPath", [](const NavMeshAgent& a) { return a.hasPath(); })
        .property<bool>("pathPending", [](const NavMeshAgent& a) { return a.pathPending(); })
        .property<bool>("isOnNavMesh", [](const NavMeshAgent& a) { return a.isOnNavMesh(); })
        .property<std::vector<Vector3>>("pathCorners", [](const NavMeshAgent& a) { return a.pathCorners(); })
        .op("resetPath", &NavMeshAgent::resetPath);
}

HEX_REGISTER(NavMeshAgent, Component)

}  // namespace hex
