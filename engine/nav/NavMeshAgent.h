#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hex {

template <class T>
class TypeBuilder;
struct NavRegistry;
class NavSystem;
class NavMeshObstacle;

/// Walks its object over the navigation mesh toward a destination. Moved by NavSystem after update
/// and routines; the foot point is the object's position minus baseOffset.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second of automatic rotation
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool updateRotation = true;
    bool isStopped = false;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;

    ~NavMeshAgent() override;
    void onEnable() override;
    void onDisable() override;

    /// Plans at once (pathPending is always false). Off-mesh points snap to the nearest reachable
    /// point; false when there is no mesh or nothing near the point.
    bool setDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    void resetPath();
    /// Puts the agent on the mesh at the nearest point to `position`; false (agent unmoved) if none.
    bool warp(const Vector3& position);

    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    /// The route was cut short because the destination is not reachable.
    bool pathPartial() const { return partial_; }
    /// Along the remaining corners; 0 without a path.
    float remainingDistance() const;
    /// Current position first, then the remaining corners up to the end of the path.
    std::vector<Vector3> pathCorners() const;
    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& v) { velocity_ = v; }
    bool isOnNavMesh() const { return poly_ != 0; }

    /// One movement step (NavSystem calls this for every live agent).
    void step(NavSystem& nav, float dt);

    static void reflect(TypeBuilder<NavMeshAgent>& t);

private:
    bool attach(NavSystem& nav);
    bool plan(NavSystem& nav);
    void pushOutOfObstacles(NavSystem& nav, Vector3& pos);
    void place();
    NavSystem* system() const;

    std::weak_ptr<NavRegistry> registry_;
    unsigned long long poly_ = 0;  // dtPolyRef of the polygon under the foot
    int generation_ = -1;          // mesh the poly belongs to
    Vector3 foot_{0};
    Vector3 placed_{0};            // object position we last wrote; anything else is a teleport
    Vector3 destination_{0};
    bool wantPath_ = false;
    bool hasPath_ = false;
    bool partial_ = false;
    std::vector<Vector3> corners_;
    size_t next_ = 0;
    Vector3 velocity_{0};
    float replanTimer_ = 0;
    bool loggedNoMesh_ = false;
    bool loggedUnreachable_ = false;
};

}  // namespace hex
