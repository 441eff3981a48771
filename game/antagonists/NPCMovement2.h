#pragma once
#include "game/antagonists/NPCMovement.h"

namespace game {

/// The second ghost stalker: the ghost girl's rules to the letter, with a retreat of its own upstairs.
class NPCMovement2 : public NPCMovement {
public:
    hex::Vector3 retreatPoint() const override;
};

}  // namespace game
