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
    hex::Ref<NewJoystickScript> joystick;
    hex::Ref<hex::TouchJoystick> lookPad;
    float giveUpAfter = 25;   // seconds without reaching the current waypoint
    float arriveWithin = 1.0f;
    bool quitWhenDone = true;
    int reached = 0;          // waypoints reached so far
    int skipped = 0;          // waypoints given up on
    bool done = false;

    /// --autoplay: puts the self-player on the loaded level's "Player" (ends the run when there is none).
    static void startOn(hex::Engine& engine);

    void start() override;
    void update() override;
    static void reflect(hex::TypeBuilder<AutoPlayer>& t);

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
