#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace hex {

/// Plain shapes made in code: the renderer's stand-ins, tests and benchmarks. The game's own meshes
/// and textures come from engine/assets.
std::shared_ptr<Mesh> makeBoxMesh(const Vector3& size = Vector3(1), const Color& color = Color());
/// A flat quad in the x-z plane facing +y (a floor); rotate it for walls.
std::shared_ptr<Mesh> makePlaneMesh(const Vector2& size = Vector2(1), const Color& color = Color());
/// A width x height two-colour checkerboard of `cells` squares per side.
std::shared_ptr<Texture> makeCheckerTexture(int size, int cells, const Color& a, const Color& b);

/// Shared stand-ins for a missing mesh or texture: a box and a magenta checker, impossible to miss.
std::shared_ptr<Mesh> standInMesh();
std::shared_ptr<Texture> standInTexture();

}  // namespace hex
