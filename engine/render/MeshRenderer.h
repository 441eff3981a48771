#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace hex {

template <class T>
class TypeBuilder;

/// Draws a mesh with its own material: colour (alpha used when transparent), main texture with offset
/// and scale, emission. Transparent ones are drawn after the opaque ones, farthest first.
class MeshRenderer : public Component {
public:
    Asset<Mesh> mesh;
    Color color{1, 1, 1, 1};
    Asset<Texture> mainTexture;
    Vector2 textureOffset{0, 0};
    Vector2 textureScale{1, 1};
    Color emission{0, 0, 0, 1};
    bool transparent = false;

    static void reflect(TypeBuilder<MeshRenderer>& t);

private:
    friend class RenderSystem;
    // A missing mesh or texture is reported once per name, not every frame.
    std::string reportedMesh_, reportedTexture_;
};

}  // namespace hex
