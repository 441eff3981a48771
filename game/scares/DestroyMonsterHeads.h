#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// On heads shown for a moment: two seconds after they first start, they are gone.
class DestroyMonsterHeads : public hex::Behaviour {
public:
    static constexpr float kGoneAfter = 2;

    void start() override;

private:
    hex::Routine destroyHeads();
};

}  // namespace game
