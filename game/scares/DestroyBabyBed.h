#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On the baby lying in the nursery cot: it sleeps ("Idle", slowed), and half a second after it starts
/// any of its leaps out of the cot, whoever started it, this object is gone.
class DestroyBabyBed : public hex::Behaviour {
public:
    static constexpr float kIdleSpeed = 0.4f;
    static constexpr float kGoneAfter = 0.5f;

    HEX_FIELD(hex::Ref<hex::SceneObject>, babyInBed);
    HEX_FIELD(bool, babyIsDead) = false;

    void start() override;
    void update() override;

private:
    hex::Routine destroyBaby();
};

}  // namespace game
