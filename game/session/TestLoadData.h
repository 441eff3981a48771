#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Reads the old best score key into `data`; nothing uses it.
class TestLoadData : public hex::Behaviour {
public:
    HEX_FIELD(int, data) = 0;
    void start() override;
};

}  // namespace game
