#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The privacy question on the menu's first start: its panel stays up, and the menu's buttons away,
/// until the player accepts or rejects. The answer goes to the advertising layer; that it was given
/// is kept, so the question is not asked again.
class CheckingGDPR : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, GDPRmenu);     // the consent panel
    HEX_FIELD(hex::Ref<hex::SceneObject>, menuButtons);  // the main menu's buttons

    void start() override;
    HEX_OP(void, AcceptGdprButton)();
    HEX_OP(void, RejectGdprButton)();

    /// Whether the consent panel is up (the back key asks).
    bool asking() const;

private:
    void answer(bool consent);
};

}  // namespace game
