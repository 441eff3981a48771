#include "engine/assets/MeshMaker.h"

#include <charconv>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/MeshBuilder.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Engine.h"

namespace hex::assets {
namespace {

std::shared_ptr<Mesh> named(Mesh m, const std::string& name) {
    m.name = name;
    return std::make_shared<Mesh>(std::move(m));
}

// "cylinder:12" -> base "cylinder", count 12; a missing count gives `fallback`; a bad one gives -1.
int countAfterColon(const std::string& name, std::string& base, int fallback, int lo, int hi) {
    const auto colon = name.find(':');
    // Set before any return, so callers can check it even when the count is bad; without a colon
    // it is the whole name.
    base = name.substr(0, colon);
    if (colon == std::string::npos) return fallback;
    int v = 0;
    const char* first = name.data() + colon + 1;
    const char* last = name.data() + name.size();
    auto [end, err] = std::from_chars(first, last, v);
    // The whole tail must be a number in range: "cylinder:" , "cylinder:12x" and "cylinder:2"
    // (below 3) all give -1.
    if (err != std::errc() || end != last || first == last || v < lo || v > hi) return -1;
    return v;
}

std::shared_ptr<Mesh> makeDoor() {
    MeshBuilder b;
    const Color wood(0.92f, 0.88f, 0.84f), panel(0.78f, 0.72f, 0.66f), brass(0.72f, 0.56f, 0.26f);
    // The slab runs from x = 0 to 0.9, so the origin sits at the foot of one upright edge and a
    // turn about y swings the door on it.
    b.box({0, 0, -0.025f}, {0.9f, 2.0f, 0.025f}, wood);
    // Raised panels on both faces, two tall and two short.
    for (float side : {-1.0f, 1.0f})
        for (auto [y0, y1] : {std::pair{0.12f, 0.9f}, std::pair{1.05f, 1.88f}})
            for (auto [x0, x1] : {std::pair{0.1f, 0.42f}, std::pair{0.48f, 0.8f}})
                b.box({x0, y0, side * 0.025f}, {x1, y1, side * 0.034f}, panel);
    for (float side : {-1.0f, 1.0f}) {
        b.rod({0.8f, 1.0f, side * 0.025f}, {0.8f, 1.0f, side * 0.065f}, 0.01f, brass);
        // Centred 0.075 out with radius 0.028, the knob starts at 0.047 and swallows the end of
        // the stem, which reaches 0.065.
        b.ellipsoid({0.8f, 1.0f, side * 0.075f}, Vector3(0.028f), brass, 12);
        b.box({0.78f, 0.86f, side * 0.025f}, {0.82f, 0.94f, side * 0.03f}, brass);  // keyhole plate
    }
    return named(b.take(""), "door");
}

}  // namespace

std::shared_ptr<Mesh> makeMesh(const std::string& name) {
    if (name == "box") return named(makeBox(), name);
    if (name == "plane") return named(makePlane(), name);
    if (name == "quad") return named(makeQuad(), name);
    if (name == "door") return makeDoor();
    std::string base;
    if (name.rfind("stairs", 0) == 0) {
        const int n = countAfterColon(name, base, 8, 1, 64);
        // The prefix test also lets in longer names such as "stairs_old"; the base check turns
        // them down here, so they never reach the makers below.
        if (base == "stairs" && n > 0) return named(makeStairs(n), name);
        return nullptr;
    }
    if (name.rfind("sphere", 0) == 0) {
        const int n = countAfterColon(name, base, 24, 4, 128);
        if (base == "sphere" && n > 0) return named(makeSphere(n), name);
        return nullptr;
    }
    for (const char* round : {"cylinder", "cone", "capsule"}) {
        if (name.rfind(round, 0) != 0) continue;
        const int n = countAfterColon(name, base, 24, 3, 128);
        if (base != round || n < 0) return nullptr;
        if (base == "cylinder") return named(makeCylinder(n), name);
        if (base == "cone") return named(makeCone(n), name);
        return named(makeCapsule(n), name);
    }
    if (auto item = makeItemMesh(name)) return item;
    if (auto spider = makeSpiderMesh(name)) return spider;
    if (auto prop = makeBabyScareMesh(name)) return prop;
    return makeFigureMesh(name);
}

std::shared_ptr<Mesh> makeMissingMesh(const std::string& name) {
    MeshBuilder b;
    b.add(makeBox(), glm::scale(glm::mat4(1), Vector3(0.25f)), Color(1, 0, 1));
    return named(b.take(""), name);
}

namespace {
std::shared_ptr<void> makeMeshAsset(Engine& engine, const std::string& name) {
    if (auto m = makeMesh(name)) return m;
    engine.log().warn("Mesh \"" + name + "\": no such mesh, showing a small magenta box instead");
    engine.assets().markStandIn("Mesh", name);
    return makeMissingMesh(name);
}
}  // namespace

}  // namespace hex::assets

HEX_REGISTER_ASSET_KIND("Mesh", ::hex::assets::makeMeshAsset)
