#pragma once
// Steps both navigation chasers take the same way: distances, the walk clip, the turn toward the
// player while attacking, and their waypoints "Nav1".."Nav7".
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace hex {
class Animation;
class Behaviour;
class Transform;
}  // namespace hex

namespace game::chaser {

using Waypoints = hex::Ref<hex::SceneObject>* const[7];

/// Straight-line distance to `to`; 0 when it is empty.
float distanceTo(const hex::Transform& from, const hex::Ref<hex::SceneObject>& to);
/// The walk clip at `clipSpeed`, faded in.
void walkAt(hex::Animation* anim, float clipSpeed);
/// Turns `self` about the vertical toward `target` by at most `maxDegrees` (snapping when nearer).
void turnTowards(hex::Transform& self, const hex::Ref<hex::SceneObject>& target, float maxDegrees);
/// The stand-and-turn nothing begins: after 3 s one turn step toward `target` and `flag` set, cleared
/// 6 s later. `self` owns the routine, so the references outlive it.
hex::Routine stopAndAttack(hex::Behaviour& self, const hex::Ref<hex::SceneObject>& target, bool& flag,
                           const float& degreesPerSecond);
/// A waypoint's wait: false while it runs (or when the timer is off); once it is over, true with the
/// next waypoint, any of the seven, drawn into `number`.
bool waitIsOver(const hex::Behaviour& self, bool timerOnOff, bool& waypointWaitTime, float timer, float waitSeconds,
                float& number);
/// Fills the seven waypoint fields with the scene's "Nav1".."Nav7" (empty where one is missing).
void findWaypoints(const hex::Behaviour& self, Waypoints& waypoints);
/// The waypoint a fresh patrol heads for, drawn from 1..10 in pairs: Nav1, Nav2, Nav4, Nav5, Nav7.
const char* freshPatrolWaypoint(int drawn);
/// Draws a fresh patrol's waypoint: `number` gets the drawn integer.
hex::SceneObject* drawFreshPatrol(const hex::Behaviour& self, float& number);
/// The waypoint `number` names (1..7), or empty.
hex::Ref<hex::SceneObject> waypoint(Waypoints& waypoints, float number);

}  // namespace game::chaser
