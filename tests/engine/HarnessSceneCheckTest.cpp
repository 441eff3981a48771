// --check-scenes: every scene and prefab of a data folder loaded without running game code, each
// problem listed as "file: object 'path': field 'X.y': problem".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SceneValidator.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

// Writes small scene and prefab files to a temporary folder, runs SceneValidator over it and
// compares the report's counts and problem texts. The counter rises whenever a CheckProbe wakes,
// which is how the tests tell loading from running. Each test starts from one good scene and one
// good prefab, adds its own broken files with write, then calls check. The validator borrows the
// fixture's engine, so one test also runs that engine after a check.
int checkProbeAwakes = 0;

class CheckProbe : public Behaviour {
public:
    float speed = 1;
    Ref<SceneObject> buddy;
    void awake() override { ++checkProbeAwakes; }
    // Only names registered here count as fields in a scene file, which is why "sped" is reported
    // as unknown.
    static void reflect(TypeBuilder<CheckProbe>& t) {
        t.field("speed", &CheckProbe::speed).field("buddy", &CheckProbe::buddy);
    }
};
HEX_REGISTER(CheckProbe, Behaviour)

class SceneCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together give each test its own folder, even when tests run in
        // parallel processes.
        dir = fs::temp_directory_path() / ("hexhouse-check-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "prefabs");
        // Player refers to Door, which comes later in the list, so references have to be resolved
        // after the objects exist.
        write("Good.json", R"({"objects": [
            {"name": "Player", "tag": "Player", "components": [{"type": "CheckProbe", "buddy": "Door"}]},
            {"name": "Door", "prefab": "Door"}]})");
        // Begins with a // line on purpose of the check: data files may hold comments, which plain
        // JSON does not allow.
        write("prefabs/Door.json", R"(// a door with a hinge
            {"name": "Door", "children": [{"name": "Hinge", "components": [{"type": "CheckProbe", "buddy": "."}]}]})");
        engine.log().setEcho(false);
        // The counter is shared by all tests in the process, so it must start from 0 here.
        checkProbeAwakes = 0;
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before check
    // reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // An empty set, the default, leaves tags unchecked.
    ValidationReport check(std::set<std::string> tags = {}) {
        SceneValidator v(engine, dir.string());
        v.setKnownTags(std::move(tags));
        return v.run();
    }
    static std::string joined(const ValidationReport& r) {
        std::string s;
        for (auto& p : r.problems) s += p + "\n";
        return s;
    }
    fs::path dir;
    Engine engine;
};

TEST_F(SceneCheck, CleanFolderHasNoProblemsAndRunsNoGameCode) {
    const ValidationReport r = check({"Player", "Untagged"});
    EXPECT_TRUE(r.ok()) << joined(r);
    EXPECT_EQ(r.scenesChecked, 1);
    EXPECT_EQ(r.prefabsChecked, 1);
    EXPECT_EQ(checkProbeAwakes, 0);
}

TEST_F(SceneCheck, BrokenSceneListsFileObjectAndField) {
    // One object carries several faults, and the prefab fault sits in another, so the test also
    // shows that the check goes on after the first problem.
    write("Broken.json", R"({"objects": [
        {"name": "Hall", "children": [
            {"name": "Lamp", "tag": "Plyer", "components": [
                {"type": "CheckProbe", "buddy": "Nowhere", "sped": 2},
                {"type": "CheckProbe", "speed": "fast"},
                {"type": "Flux"}]}]},
        {"name": "Gate", "prefab": "Missing"}]})");
    const ValidationReport r = check({"Player", "Untagged"});
    const std::string all = joined(r);
    ASSERT_FALSE(r.ok());
    for (const char* expected : {
             "Broken.json: object 'Hall/Lamp': field 'CheckProbe.buddy': reference to a missing object 'Nowhere'",
             "Broken.json: object 'Hall/Lamp': field 'CheckProbe.sped': CheckProbe has no such field",
             "Broken.json: object 'Hall/Lamp': field 'CheckProbe.speed':",
             "Broken.json: object 'Hall/Lamp': unknown component class 'Flux'",
             "Broken.json: object 'Hall/Lamp': 'tag': unknown tag 'Plyer'",
             "Broken.json: prefab 'Missing': cannot open"})
        EXPECT_NE(all.find(expected), std::string::npos) << "wanted: " << expected << "\ngot:\n" << all;
    // The good scene beside it stays clean.
    EXPECT_EQ(all.find("Good.json"), std::string::npos) << all;
    // Good.json and Broken.json: a scene with problems still counts as checked.
    EXPECT_EQ(r.scenesChecked, 2);
}

// The checked scenes are thrown away; the engine must carry on as if they had never been read.
TEST_F(SceneCheck, EngineKeepsRunningAfterACheck) {
    check();
    engine.scenes().setLoader([](Scene& s) {
        s.createObject("Live").addComponent("CheckProbe");
        return true;
    });
    ASSERT_TRUE(engine.scenes().loadNow("Menu"));
    engine.frame(0.02f);
    engine.notifyPause(true);
    // The one awake belongs to Live. The probes read during the check must not wake in the frame
    // or at the pause.
    EXPECT_EQ(checkProbeAwakes, 1);
}

TEST_F(SceneCheck, TagsAreOnlyCheckedWhenTheGameGivesThem) {
    write("Tagged.json", R"({"objects": [{"name": "X", "tag": "Whatever"}]})");
    EXPECT_TRUE(check().ok());
    EXPECT_FALSE(check({"Player", "Untagged"}).ok());
}

TEST_F(SceneCheck, MalformedFilesAreProblemsWithTheirPlace) {
    // The doubled comma stands on the file's second line, which is the line number expected after
    // the name.
    write("Torn.json", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}");
    write("prefabs/Bad.json", "[1, 2");
    // The prefab lists itself as a child; loading must notice this instead of recursing without
    // end.
    write("prefabs/Loop.json", R"({"name": "Loop", "children": [{"prefab": "Loop"}]})");
    const ValidationReport r = check();
    const std::string all = joined(r);
    EXPECT_NE(all.find("Torn.json:2:"), std::string::npos) << all;
    EXPECT_NE(all.find("prefabs/Bad.json:"), std::string::npos) << all;
    EXPECT_NE(all.find("prefab 'Loop' contains itself"), std::string::npos) << all;
    // Door, Bad and Loop: prefabs that fail to load are counted too.
    EXPECT_EQ(r.prefabsChecked, 3);
}

TEST_F(SceneCheck, MissingDataFolderIsOneProblem) {
    // Built by hand because check always uses the fixture's own folder, which exists.
    SceneValidator v(engine, (dir / "nope").string());
    const ValidationReport r = v.run();
    // Must be an ASSERT, since the next line reads the first entry.
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("no such folder"), std::string::npos);
}

}  // namespace
