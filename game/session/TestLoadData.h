#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Reads the old best score key into `data`; nothing uses it.
class TestLoadData : public hex::Behaviour {
public:
    int data = 0;
    void start() override;
    static void reflect(hex::TypeBuilder<TestLoadData>& t);
};

}  // namespace game
