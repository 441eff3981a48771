#include "engine/assets/TextureMaker.h"

#include "engine/assets/Painter.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"

namespace hex::assets {

std::shared_ptr<Texture> makeTexture(const std::string& name) {
    if (auto t = makeSurfaceTexture(name)) return t;
    if (auto t = makePictureTexture(name)) return t;
    return makeInterfaceTexture(name);
}

std::shared_ptr<Texture> makeMissingTexture(const std::string& name) {
    Painter p(64, 64);
    const Color magenta(1, 0, 1, 1), black(0, 0, 0, 1);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) p.at(x, y) = ((x / 8 + y / 8) % 2) ? black : magenta;
    return p.toTexture(name, true, false);
}

namespace {
std::shared_ptr<void> makeTextureAsset(Engine& engine, const std::string& name) {
    if (auto t = makeTexture(name)) return t;
    engine.log().warn("Texture \"" + name + "\": no such texture, showing the magenta checker instead");
    return makeMissingTexture(name);
}
}  // namespace

}  // namespace hex::assets

HEX_REGISTER_ASSET_KIND("Texture", ::hex::assets::makeTextureAsset)
HEX_REGISTER_ASSET_PREFETCH("Texture", [](const std::string& name) -> std::shared_ptr<void> {
    return ::hex::assets::makeTexture(name);
})
