#include "game/atmosphere/PitchStop.h"

#include <cmath>

#include "engine/core/Registration.h"

namespace game {

void PitchStop::readBody() {
    if (auto* body = player.get()) {
        const hex::Vector3 e = body->transform().localEulerAngles();
        y = e.y;
        z = e.z;
    }
}

void PitchStop::start() { readBody(); }

void PitchStop::lateUpdate() {
    readBody();
    auto* head = playerHead.get();
    if (!head) return;
    hex::Transform& t = head->transform();
    // Read to a thousandth of a degree: 80 set by the look code reads back as 80.00002, which must not
    // count as "above 80" and flip the view up.
    auto pitchOf = [&t] { return std::round(t.localEulerAngles().x * 1000.0f) / 1000.0f; };
    float pitch = pitchOf();
    if (pitch > 80 && pitch < 320) t.setRotation(hex::Quaternion::euler(320, y, 0));
    pitch = pitchOf();
    // 80 itself is clamped too: the look control parks the head at exactly 80 when the pad is held down.
    if (pitch > 30 && pitch <= 80) t.setRotation(hex::Quaternion::euler(30, y, 0));
}

HEX_REGISTER(PitchStop, Behaviour)

}  // namespace game
