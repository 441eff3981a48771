// Writes the contact sheets for a person to look at: every named texture, and every named mesh drawn
// in software, as FOLDER/textures.png and FOLDER/meshes.png.
//   contact_sheets FOLDER
#include <cstdio>
#include <filesystem>

#include "engine/assets/MeshPreview.h"
#include "engine/assets/PngWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact_sheets FOLDER\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path textures = dir / "textures.png", meshes = dir / "meshes.png";
    if (!hex::assets::writePng(textures.string(), hex::assets::makeContactSheet()) ||
        !hex::assets::writePng(meshes.string(), hex::assets::makeMeshContactSheet())) {
        std::fprintf(stderr, "contact_sheets: cannot write into %s\n", dir.c_str());
        return 1;
    }
    std::printf("%s\n%s\n", textures.c_str(), meshes.c_str());
    return 0;
}
