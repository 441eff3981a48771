#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The maker's web page, from the consent panel's "read more".
class clickMoreInfo : public hex::Behaviour {
public:
    HEX_OP(void, openHemsida)();
};

}  // namespace game
