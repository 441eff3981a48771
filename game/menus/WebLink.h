#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// While its object is up, every touch asks for the maker's page in the app store (the opener does
/// not open a page again that it opened moments ago).
class WebLink : public hex::Behaviour {
public:
    void update() override;
};

}  // namespace game
