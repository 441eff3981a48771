// --check-scenes catches what would only show at run time as a stand-in: a misspelt texture, sprite,
// mesh or clip name and an enum value outside its list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneLoader.h"
#include "engine/io/SceneValidator.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

// Runs small scene files with misspelt names through both the validator and the loader to show how
// differently the two treat them. The fixture gives each test a temporary folder of its own with
// an empty prefabs subfolder, and an Engine whose log echo is off. A test wraps one component's
// JSON in a one-object scene and writes it there. SceneValidator then has to report the
// misspelling as a problem, while a real load through the scene manager has to succeed and only
// log it.
class SceneCheckNames : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs apart, so the remove_all below
        // cannot delete the files of another running test.
        dir = fs::temp_directory_path() / ("hexhouse-names-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "prefabs");
        engine.log().setEcho(false);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a reader opens the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::string oneObject(const std::string& component) {
        return R"({"objects": [{"name": "Thing", "components": [)" + component + "]}]}";
    }
    fs::path dir;
    Engine engine;
};

TEST_F(SceneCheckNames, MisspeltAssetNamesAndEnumValuesAreProblems) {
    const struct {
        const char* component;
        const char* expected;  // empty: no problem
    } cases[] = {
        {R"({"type": "MeshRenderer", "mesh": "box", "mainTexture": "tiles_bathroom"})", ""},
        {R"({"type": "MeshRenderer", "mesh": "bx"})", "field 'MeshRenderer.mesh': no Mesh named 'bx'"},
        {R"({"type": "MeshRenderer", "mesh": "box", "mainTexture": "tiles_bathrom"})",
         "field 'MeshRenderer.mainTexture': no Texture named 'tiles_bathrom'"},
        {R"({"type": "Image", "sprite": "joystik_ring"})", "field 'Image.sprite': no Texture named 'joystik_ring'"},
        {R"({"type": "AudioSource", "clip": "footstep_wod_1"})", "no AudioClip named 'footstep_wod_1'"},
        {R"({"type": "Light", "lightType": "spot"})", ""},
        {R"({"type": "Light", "lightType": "spto"})", "field 'Light.lightType': \"spto\" is not one of spot, point or directional"},
        {R"({"type": "RenderSettings", "fogMode": "linear"})", ""},
        {R"({"type": "RenderSettings", "fogMode": "exp"})", "field 'RenderSettings.fogMode': \"exp\" is not one of exponential, exp2 or linear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        fs::remove(dir / "Check.json");
        write("Check.json", oneObject(c.component));
        // Check.json is the folder's only scene file, so each problem in the report belongs to the
        // current case.
        SceneValidator v(engine, dir.string());
        const ValidationReport r = v.run();
        if (!*c.expected) {
            EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems[0]);
            continue;
        }
        ASSERT_EQ(r.problems.size(), 1u);
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        EXPECT_EQ(r.problems[0].rfind("Check.json: object 'Thing': ", 0), 0u) << r.problems[0];
        EXPECT_NE(r.problems[0].find(c.expected), std::string::npos) << r.problems[0];
    }
}

TEST_F(SceneCheckNames, AtRunTimeAMisspeltAssetStillLoadsWithItsStandIn) {
    write("Menu.json", oneObject(R"({"type": "MeshRenderer", "mesh": "bx"})"));
    SceneLoader loader(engine, dir.string());
    LoadReport report;
    engine.scenes().setLoader([&](Scene& s) { return loader.loadScene(s, report); });
    EXPECT_TRUE(engine.scenes().loadNow("Menu")) << (report.problems.empty() ? "" : report.problems[0]);
    EXPECT_EQ(engine.log().problems(), 1) << "the stand-in is logged once";
}

}  // namespace
