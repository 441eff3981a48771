#pragma once
#include <string_view>

#include "engine/core/Ref.h"

namespace hex {
class Collider;
class SceneObject;
}  // namespace hex

namespace game {

/// The monster's body in a door's trigger volume. It remembers that it set the flag, so a volume
/// switched off or removed with the monster still inside lets go of the flag too (no exit reaches a
/// behaviour that is off).
class MonsterAtDoor {
public:
    static constexpr std::string_view kBody = "Enemy";

    void enter(const hex::Collider& other, const hex::Ref<hex::SceneObject>& monster);
    void exit(const hex::Collider& other, const hex::Ref<hex::SceneObject>& monster);
    /// The volume is going away: clears the flag if this volume set it.
    void release(const hex::Ref<hex::SceneObject>& monster);

private:
    bool holding_ = false;
};

}  // namespace game
