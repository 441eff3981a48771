#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace hex::assets {

/// Makes the mesh of that name (see AssetNames.h, including "cylinder:N" and the like); nullptr when
/// the name is unknown.
std::shared_ptr<Mesh> makeMesh(const std::string& name);
/// Stands in for an unknown name: a 0.25 m magenta box, so the gap is seen.
std::shared_ptr<Mesh> makeMissingMesh(const std::string& name);

/// Figures and furniture (Figures.cpp); nullptr when the name is not one of them.
std::shared_ptr<Mesh> makeFigureMesh(const std::string& name);
/// The jointed figures, a mesh per moving part (FigureMeshes.cpp); nullptr when the name is not one of them.
std::shared_ptr<Mesh> makeJointedFigureMesh(const std::string& name);
/// The cellar spiders' body and two leg sets (SpiderMeshes.cpp); nullptr when the name is not one of them.
std::shared_ptr<Mesh> makeSpiderMesh(const std::string& name);
/// The furniture (FurnitureMeshes.cpp), including "drawer:WxHxD"; nullptr when the name is not one of them.
std::shared_ptr<Mesh> makeFurnitureMesh(const std::string& name);
/// What the player picks up or searches (ItemMeshes.cpp), including "key_piece:1".."key_piece:8";
/// nullptr when the name is not one of them.
std::shared_ptr<Mesh> makeItemMesh(const std::string& name);
/// The house's doors (DoorMeshes.cpp): "room_door:WxHxSxP", "prison_door:WxHxS", "cellar_door:WxHxS";
/// nullptr when the name is not one of them.
std::shared_ptr<Mesh> makeDoorMesh(const std::string& name);
/// The props of the baby's scares (BabyScareMeshes.cpp); nullptr when the name is not one of them.
std::shared_ptr<Mesh> makeBabyScareMesh(const std::string& name);
/// The sizes after the colon of a name such as "drawer:0.96x0.26x0.44", with the part before it in
/// `base`; empty when they do not read as numbers within ±10.
std::vector<float> sizesAfterColon(const std::string& name, std::string& base);

}  // namespace hex::assets
