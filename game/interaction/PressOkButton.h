#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The OK button of an old notice panel: pressing it does nothing.
class PressOkButton : public hex::Behaviour {};

}  // namespace game
