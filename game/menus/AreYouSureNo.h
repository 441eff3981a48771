#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The "no" of the leave question: back to the options, still paused. It hooks itself to its button.
class AreYouSureNo : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, AreYouSureText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, OptionMenu);
    HEX_FIELD(hex::Ref<hex::SceneObject>, btn1);  // carries the Button

    void start() override;
    HEX_OP(void, TaskOnClick)();
};

}  // namespace game
