#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace hex::assets {

/// Makes the texture of that name (see AssetNames.h); nullptr when the name is unknown.
std::shared_ptr<Texture> makeTexture(const std::string& name);
/// The magenta-black checker that stands in for an unknown name (64 x 64, nearest filtering).
std::shared_ptr<Texture> makeMissingTexture(const std::string& name);

// The makers, one group per file.
std::shared_ptr<Texture> makeSurfaceTexture(const std::string& name);
std::shared_ptr<Texture> makePictureTexture(const std::string& name);
std::shared_ptr<Texture> makeInterfaceTexture(const std::string& name);
std::shared_ptr<Texture> makeFurnitureTexture(const std::string& name);
std::shared_ptr<Texture> makeWindowTexture(const std::string& name);
std::shared_ptr<Texture> makeItemTexture(const std::string& name);
std::shared_ptr<Texture> makeSignTexture(const std::string& name);

}  // namespace hex::assets
