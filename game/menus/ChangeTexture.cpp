/*
 * Sets the mesh's main texture again on each update, so a changed levelVald shows at the next one;
 * 1.5 matches neither branch.
 */
#include "game/menus/ChangeTexture.h"

#include "engine/core/Registration.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ChangeTexture::update() {
    auto* renderer = getComponent<hex::MeshRenderer>();
    if (!renderer) return;
    if (levelVald == 1)
        renderer->mainTexture = myTexture1;
    else if (levelVald == 2)
        renderer->mainTexture = myTexture2;
}

HEX_REGISTER(ChangeTexture, Behaviour)

}  // namespace game
