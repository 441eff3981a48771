#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshObstacle.h"

namespace game {

/// Watches a room door's own clips. From the frame an opening clip starts the door carries no tag (it
/// is swinging), and a second later "doorOpen"; a closing clip takes it the same way to "doorClosed".
/// The doorway's carving navigation obstacle (`doorStop`) is switched off as the door starts to open and
/// on again as it starts to shut, so routes pass an open door only; at start it follows `doorOpen`.
class DoorOpenClosed : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"Untagged", "doorOpen", "doorClosed"};
    /// Clips that open a door: the monster's "dooropen", every opening clip a tap plays and the bedroom
    /// door flung open by the house ("DoorSlam").
    static constexpr const char* kOpeningClips[] = {"dooropen",       "HouseDoorAnimR", "HouseDoorAnimRWide",
                                                    "HouseDoorAnimL", "HouseDoorAnimLWide", "PrisonDoor",
                                                    "PrisonDoor2",    "CellarDoorWoodAnim", "DoorSlam"};
    /// Clips that shut one: "doorclosed" and the cellar door's slam.
    static constexpr const char* kClosingClips[] = {"doorclosed", "DoorCloseCellar"};

    HEX_FIELD(bool, doorOpen) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, doorTrigger);  // not used
    /// Carries the chaser whose door-battering ends once this door is open.
    HEX_FIELD(hex::Ref<hex::SceneObject>, monster);
    HEX_FIELD(hex::Ref<hex::NavMeshObstacle>, doorStop);
    /// The tag a door that shut by itself takes once shut, so the player can open it again (the cellar
    /// door slams behind them); empty: "doorClosed". A tag no class knows is logged and not used.
    HEX_FIELD(std::string, reopenTag);

    void start() override;
    void update() override;

private:
    hex::Routine timerDooropen();
    hex::Routine timerDoorclosed();
    void setStop(bool on);
};

}  // namespace game
