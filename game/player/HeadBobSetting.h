#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

/// With the head bob switched off in the settings, holds the head where it rests while the head-bob
/// clip plays: the clip keeps running, so its footstep events still sound. Sits on the head-bob holder.
class HeadBobSetting : public hex::Behaviour {
public:
    void start() override;
    void lateUpdate() override;

private:
    hex::Vector3 rest_{0};
};

}  // namespace game
