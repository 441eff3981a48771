#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Where the door keys and the safe key's pieces lie this visit: one of three key placements and one
/// of four piece placements, drawn at level start. Every placement is a set of objects left inactive
/// in the scene; the drawn one is switched on.
class RandomKeyPlace : public hex::Behaviour {
public:
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPiecesPlace1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPiecesPlace1_1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPiecesPlace2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPiecesPlace3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPiecesPlace3_1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPiecesPlace4);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPlace1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPlace2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, keyPlace3);
    HEX_FIELD(hex::Ref<hex::SceneObject>, singlekeyPlace1_1);
    HEX_FIELD(hex::Ref<hex::SceneObject>, singlekeyPlace1_2);
    HEX_FIELD(hex::Ref<hex::SceneObject>, singlekeyPlace3_1);
    HEX_FIELD(int, number) = 0;          // the keys' placement, 1..3
    HEX_FIELD(int, numberkeyPiece) = 0;  // the pieces' placement, 1..4

    void start() override;
};

}  // namespace game
