/*
 * Registers the mesh and its material settings by name with the type builder.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Registration.h"

namespace hex {

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh)
        .field("color", &MeshRenderer::color)
        .field("mainTexture", &MeshRenderer::mainTexture)
        .field("textureOffset", &MeshRenderer::textureOffset)
        .field("textureScale", &MeshRenderer::textureScale)
        .field("emission", &MeshRenderer::emission)
        .field("transparent", &MeshRenderer::transparent);
}
// The reported names stay out of the registered fields, being notes on what was already logged,
// not settings.
HEX_REGISTER(MeshRenderer, Component)

}  // namespace hex
