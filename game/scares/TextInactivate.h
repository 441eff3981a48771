#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On an on-screen notice: each time it is shown it starts a little above its place, sinks slowly for
/// three seconds and goes away, ready for the next time.
class TextInactivate : public hex::Behaviour {
public:
    static constexpr float kShowFor = 3.0f;
    static constexpr float kStartHeight = 120.0f;  // UI units above the parent's centre
    static constexpr float kSinkSpeed = 90.0f * 0.5f;  // UI units a second

    HEX_FIELD(bool, travelDown) = false;
    HEX_FIELD(float, timer) = kShowFor;

    void onEnable() override;
    void update() override;

private:
    void placeAt(float height);
};

}  // namespace game
