#pragma once
// What the three triggers round the nursery cot share: whichever the player walks into first makes
// the baby leap out toward that side, thumps the bed, and takes the other two and itself away.
#include <string_view>

#include "engine/core/Ref.h"

namespace hex {
class Behaviour;
class SceneObject;
}  // namespace hex

namespace game {

/// The leaps out of the cot, one per side; the cot's watcher looks for any of them.
inline constexpr const char* kBedJumpClips[] = {"Jumpleft", "Jumpright", "Jumpforward"};
/// Leaps play at this speed, as the sleep does.
inline constexpr float kBedJumpSpeed = 0.4f;

struct BedJump {
    const hex::Ref<hex::SceneObject>& babyInBed;
    std::string_view clip;
    const hex::Ref<hex::SceneObject>& soundHolder;
    const hex::Ref<hex::SceneObject>& otherTrigger1;
    const hex::Ref<hex::SceneObject>& otherTrigger2;
};

/// The steps of a cot trigger once the player has walked in.
void jumpFromBed(hex::Behaviour& trigger, const BedJump& jump);

}  // namespace game
