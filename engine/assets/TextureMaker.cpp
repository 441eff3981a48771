/*
 * Turns a texture name into an image by asking each group of makers in turn; the asset loader
 * swaps in a checker for an unknown name, while the prefetch passes on the null.
 */
#include "engine/assets/TextureMaker.h"

#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/Primitives.h"

namespace hex::assets {

std::shared_ptr<Texture> makeTexture(const std::string& name) {
    // The first non-null answer wins, so a name two groups share goes to the earlier one.
    if (auto t = makeSurfaceTexture(name)) return t;
    if (auto t = makePictureTexture(name)) return t;
    if (auto t = makeFurnitureTexture(name)) return t;
    if (auto t = makeWindowTexture(name)) return t;
    if (auto t = makeItemTexture(name)) return t;
    if (auto t = makeSignTexture(name)) return t;
    return makeInterfaceTexture(name);
}

std::shared_ptr<Texture> makeMissingTexture(const std::string& name) {
    auto t = makeCheckerTexture(64, 8, Color(1, 0, 1, 1), Color(0, 0, 0, 1));
    t->name = name;
    // Nearest filtering keeps the squares' edges hard when magnified.
    t->smooth = false;  // repeat stays on
    return t;
}

namespace {
std::shared_ptr<void> makeTextureAsset(Engine& engine, const std::string& name) {
    if (auto t = makeTexture(name)) return t;
    engine.log().warn("Texture \"" + name + "\": no such texture, showing the magenta checker instead");
    engine.assets().markStandIn("Texture", name);
    return makeMissingTexture(name);
}
}  // namespace

}  // namespace hex::assets

HEX_REGISTER_ASSET_KIND("Texture", ::hex::assets::makeTextureAsset)
HEX_REGISTER_ASSET_PREFETCH("Texture", [](const std::string& name) -> std::shared_ptr<void> {
    return ::hex::assets::makeTexture(name);
})
