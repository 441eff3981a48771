#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace hex {
class TouchJoystick;
}

namespace game {

class NewJoystickScript;

/// Self-play (--autoplay): walks the player through the house from waypoint to waypoint ("Nav1" to
/// "Nav7") along navmesh paths, steering with the same movement stick and look pad a player uses,
/// prints where it goes, and ends the program once every waypoint was tried.
class AutoPlayer : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<NewJoystickScript>, joystick);
    HEX_FIELD(hex::Ref<hex::TouchJoystick>, lookPad);
    HEX_FIELD(float, giveUpAfter) = 25;   // seconds without reaching the current waypoint
    HEX_FIELD(float, arriveWithin) = 1.0f;
    HEX_FIELD(bool, quitWhenDone) = true;
    HEX_FIELD(int, reached) = 0;          // waypoints reached so far
    HEX_FIELD(int, skipped) = 0;          // waypoints given up on
    HEX_FIELD(bool, done) = false;

    /// --autoplay: puts the self-player on the loaded level's "Player" (ends the run when there is none).
    static void startOn(hex::Engine& engine);

    void start() override;
    void update() override;

private:
    bool planPath();
    void nextWaypoint(bool arrived);
    void steer(const hex::Vector3& toward, bool lastCorner);

    std::vector<hex::Ref<hex::SceneObject>> waypoints_;
    size_t current_ = 0;
    std::vector<hex::Vector3> corners_;
    size_t corner_ = 0;
    float sinceWaypoint_ = 0;
    float sincePlan_ = 0;
};

}  // namespace game
