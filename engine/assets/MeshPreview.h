#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace hex::assets {

/// A quick software picture of a mesh seen from the front (+z), turned by `yaw` degrees, flat shaded
/// with its vertex colours. Back faces (by winding) are culled, so a face wound the wrong way shows
/// as a hole. For looking the figures over without a renderer.
Texture renderMeshPreview(const Mesh& mesh, int size, float yaw = 25.0f);

/// All the named meshes side by side.
Texture makeMeshContactSheet(int cell = 200, int columns = 5);

}  // namespace hex::assets
