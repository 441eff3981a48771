#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace hex {
class Text;
}

namespace game {

/// With captions switched on, says at the bottom of the screen what can be heard, and from where:
/// "[a door slams upstairs, behind]". Reads what the sound is doing and changes nothing of it.
class SoundCaptions : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::Text>, captionText);
    HEX_FIELD(float, audibleGain) = 0.02f;  // quieter than this at the ear is not heard
    HEX_FIELD(int, maxLines) = 3;

    void update() override;

    /// A caption with where it comes from worked in, from its direction in the listener's frame.
    static std::string placed(const std::string& caption, hex::Vector3 direction);
};

}  // namespace game
