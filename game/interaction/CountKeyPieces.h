#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Asset.h"
#include "engine/render/Texture.h"

namespace hex {
class Image;
}

namespace game {

/// The eight pieces of the safe key. The plate on the HUD shows how many are found; its picture is
/// the count, so a ninth piece (or a plate showing something else) changes nothing. The eighth piece
/// completes the key: the diary appears in the safe and the safe opens to the next tap.
class CountKeyPieces : public hex::Behaviour {
public:
    using Picture = hex::Asset<hex::Texture>;

    HEX_FIELD(bool, allKeyPiecesFound) = false;
    HEX_FIELD(hex::Ref<hex::SceneObject>, OkNowFindTheSafeText);
    HEX_FIELD(hex::Ref<hex::Image>, plate);
    HEX_FIELD(Picture, zero);
    HEX_FIELD(Picture, one);
    HEX_FIELD(Picture, two);
    HEX_FIELD(Picture, tree);
    HEX_FIELD(Picture, four);
    HEX_FIELD(Picture, five);
    HEX_FIELD(Picture, six);
    HEX_FIELD(Picture, seven);
    HEX_FIELD(Picture, eight);
    HEX_FIELD(int, keyPieces) = 0;
    HEX_FIELD(hex::Ref<hex::SceneObject>, OpenSafeOK);
    HEX_FIELD(hex::Ref<hex::SceneObject>, diary);

    void start() override;

    HEX_OP(void, countUpKeyPieces)();
    /// Completes the key at once, exactly as the eighth piece does.
    HEX_OP(void, test)();

private:
    void completeKey();
};

}  // namespace game
