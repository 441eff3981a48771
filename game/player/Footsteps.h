#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTraits.h"

namespace game {

/// The head-bob clip walking plays; a string made once, as it is named every walking frame.
inline const std::string kHeadBobClip = "HeadBobAnimation";

/// The player's steps: starts and stops the head-bob, and at each footfall (an event of the head-bob
/// clip) plays a step sound of the surface under the player.
class Footsteps : public hex::Behaviour {
public:
    std::vector<hex::Asset<hex::AudioClip>> footstepSand;
    std::vector<hex::Asset<hex::AudioClip>> footstepWood;
    std::vector<hex::Asset<hex::AudioClip>> footstepConcrete;
    float walkAudioSpeed = 0;
    bool isWalking = false;
    bool sandWalk = false;
    bool woodWalk = false;
    bool concreteWalk = false;
    hex::Ref<hex::SceneObject> headBob;

    void walk();
    void stopwalk();
    void step();
    /// The player stands on the floor named `floorName`: its surface's flag is set and the others
    /// cleared. False, changing nothing, for a floor of no known surface.
    bool standOn(const std::string& floorName);
    static void reflect(hex::TypeBuilder<Footsteps>& t);
};

}  // namespace game
