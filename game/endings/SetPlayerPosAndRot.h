#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// The secret paper in the family room. Switched on, it brings the player to it, looking down at it,
/// shows the family standing round and asks for a tap. The tap's sequence (`clickPaperAnim`) is run by
/// whoever saw the tap, since its first second puts the paper itself away.
class SetPlayerPosAndRot : public hex::Behaviour {
public:
    static constexpr hex::TagList tags{"secretPaperClick", "null"};
    static constexpr hex::Vector3 kPlayerPosition{133.7577f, 1.461456f, 80.60207f};
    static constexpr hex::Vector3 kPlayerEuler{5.038225f, 146.7115f, 356.2935f};
    static constexpr float kLookDown = 50;  // degrees the head bends to the paper

    HEX_FIELD(hex::Ref<hex::SceneObject>, player);
    HEX_FIELD(hex::Ref<hex::SceneObject>, family);
    HEX_FIELD(hex::Ref<hex::SceneObject>, blackScreen);
    HEX_FIELD(hex::Ref<hex::SceneObject>, congratulationsText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, theEndText);
    HEX_FIELD(hex::Ref<hex::SceneObject>, touchText);
    HEX_FIELD(hex::Asset<hex::AudioClip>, seeFamilyLjud);
    HEX_FIELD(hex::Ref<hex::SceneObject>, optionButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, mapButton);
    HEX_FIELD(hex::Ref<hex::SceneObject>, scriptHolder);  // carries LookAtHexmorraFamily

    void start() override;
    hex::Routine placement();
    hex::Routine clickPaper();
    /// The tap on the paper, to the menu; run on a behaviour that stays active.
    hex::Routine clickPaperAnim();
};

}  // namespace game
