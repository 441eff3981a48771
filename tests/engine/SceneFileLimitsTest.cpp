// Hostile scene and prefab files: whatever a file holds, the load ends with a short list of one-line
// problems naming the file, and the current scene stays.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/core/SceneManager.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SceneLoader.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

// Loads scene and prefab files that break a limit on number range, nesting, file size, object
// count or path, and checks that each is refused in bounded time with bounded output. SetUp loads
// a valid Menu scene holding the object Keep, because expectRefused later looks for both to prove
// that a failed load left the current scene alone. Most tests build their text in code, write it
// as Scen.json and pass through expectRefused. LimitProbe supplies one float field and one vector
// field for bad values to land in.
class LimitProbe : public Behaviour {
public:
    float weight = 1;
    Vector3 offset{0};
    static void reflect(TypeBuilder<LimitProbe>& t) {
        t.field("weight", &LimitProbe::weight).field("offset", &LimitProbe::offset);
    }
};
HEX_REGISTER(LimitProbe, Behaviour)

std::string repeat(const std::string& s, size_t n) {
    std::string out;
    // Reserving the final length first spares the long strings built here, up to 100,000 repeats,
    // any reallocation on the way.
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

class SceneFileLimits : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hexhouse-limits-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes" / "prefabs");
        engine.log().setEcho(false);
        write("Menu.json", R"({"objects": [{"name": "Keep"}]})");
        LoadReport first;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // Menu scene it compares against.
        ASSERT_TRUE(load("Menu", first));
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / "scenes" / rel) << text; }
    // Each call installs a new lambda, since the previous one refers to a loader and perhaps a
    // report that no longer exist. The report comes from the caller and is not cleared, so
    // problems add up when it is passed in twice.
    bool load(const std::string& name, LoadReport& report) {
        SceneLoader loader(engine, (dir / "scenes").string());
        engine.scenes().setLoader([&](Scene& s) { return loader.loadScene(s, report); });
        return engine.scenes().loadNow(name);
    }
    // Loads Scen.json holding `text`: it must fail with short lines, the first containing `expected`.
    void expectRefused(const std::string& text, const std::string& expected, const std::string& file = "Scen.json") {
        write("Scen.json", text);
        LoadReport report;
        EXPECT_FALSE(load("Scen", report));
        ASSERT_FALSE(report.problems.empty());
        // The slash before and the colon after the name make this match the whole file name, not
        // the tail of a longer one.
        EXPECT_NE(report.problems[0].find("/" + file + ":"), std::string::npos) << report.problems[0];
        EXPECT_NE(report.problems[0].find(expected), std::string::npos) << report.problems[0];
        // The cases with a 3 MiB string value and a 1 MiB object name would break this bound if a
        // message quoted its input whole.
        for (const std::string& p : report.problems) EXPECT_LE(p.size(), LoadReport::kMaxProblemChars + 3);
        EXPECT_EQ(engine.scenes().current().name(), "Menu");
        EXPECT_NE(engine.scenes().find("Keep"), nullptr);
    }
    fs::path dir;
    Engine engine;
};

TEST_F(SceneFileLimits, NumbersDepthAndSizeBeyondTheBoundsAreOneLineEach) {
    // The brackets balance, so depth is the only thing wrong with this value. A parser that
    // recursed once per bracket without a limit could run out of stack here.
    const std::string deepValue = repeat("[", 100000) + repeat("]", 100000);
    // 1e400 is too large even for a double and is refused at its first digit, column 41 counting
    // from one. 1e39 fits a double but not a float, whose largest value is about 3.4e38, so that
    // message can name the object or field. The 70 nested objects open only 2 + 2 * 70 = 142
    // brackets, under the 256 limit, so the 64-object limit is what they meet. The last case has
    // 100,000 + 1 empty objects, one too many.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", "Scen.json:1:41: number out of range: 1e400"},
        {R"({"objects": [{"name": "A", "position": [-1e400, 0, 0]}]})", "number out of range"},
        {R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
         "object 'A': 'position': number out of range for a float"},
        {R"({"objects": [{"name": "A", "components": [{"type": "LimitProbe", "weight": 1e39}]}]})",
         "field 'LimitProbe.weight': number out of range for a float"},
        {R"({"objects": [{"name": "A", "layer": 18446744073709551615}]})", "integer out of range"},
        {"{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"LimitProbe\", \"offset\": " + deepValue +
             "}]}]}",
         "nested more than 256 deep"},
        {"{\"objects\": [" + deepValue + "]}", "nested more than 256 deep"},
        {R"({"objects": [)" + repeat(R"({"children": [)", 70) + repeat("]}", 70) + "]}",
         "objects nested more than 64 deep"},
        {R"({"objects": [{"name": "A", "components": [{"type": "LimitProbe", "offset": ")" + std::string(3 << 20, 'x') +
             R"("}]}]})",
         "field 'LimitProbe.offset': expected [x, y, z], got \"xxx"},
        {R"({"objects": [{"name": ")" + std::string(1 << 20, 'n') + R"(", "bogus": 1}]})", "unknown key 'bogus'"},
        {R"({"objects": [)" + repeat("{},", 100000) + "{}]}", "more than 100000 objects"},
    };
    for (const auto& c : cases) {
        // Some texts are megabytes long, so only their start goes into the failure trace.
        SCOPED_TRACE(c.text.substr(0, 80));
        expectRefused(c.text, c.expected);
    }
}

TEST_F(SceneFileLimits, PrefabNamesStayInsideThePrefabsFolder) {
    // Real files wait where the escaping names lead: from scenes/prefabs, "../../outside/Evil"
    // reaches this folder and "../Evil" reaches scenes/Evil.json. A refusal therefore comes from
    // the name itself and not from a file that is absent.
    fs::create_directories(dir / "outside");
    std::ofstream(dir / "outside" / "Evil.json") << R"({"name": "Evil"})";
    std::ofstream(dir / "scenes" / "Evil.json") << R"({"name": "Evil"})";
    write("prefabs/Sub.json", R"({"name": "Sub"})");
    for (const char* name : {"../../outside/Evil", "../Evil", "/etc/passwd", "a//b", "./Sub", "Sub/..", "", "a\\b"}) {
        SCOPED_TRACE(name);
        // dump() quotes and escapes the name, so the backslash in a\b arrives as valid JSON and
        // the name check sees it, not the parser.
        expectRefused(std::string(R"({"objects": [{"prefab": )") + Json(name).dump() + "}]}",
                      "a name inside the prefabs folder");
    }
    // Only the spelling is judged here: kitchen/Sink passes although no such file exists.
    for (const char* name : {"Sub", "kitchen/Sink", "Sofa 2"}) EXPECT_TRUE(SceneLoader::isSafeName(name)) << name;

    // A scene name is held to the same rule.
    LoadReport report;
    // The loader is called directly on a separate Scene, without the scene manager. Joined to the
    // scenes folder, this name would reach the Evil.json written above.
    Scene outside(engine, "../outside/Evil", -1);
    SceneLoader loader(engine, (dir / "scenes").string());
    EXPECT_FALSE(loader.loadScene(outside, report));
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("a name inside the scenes folder"), std::string::npos) << report.problems[0];
}

TEST_F(SceneFileLimits, OnlyRegularFilesOfBoundedSizeAreRead) {
    const fs::path scenes = dir / "scenes";
    // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would wait for
    // ever.
    ASSERT_EQ(::mkfifo((scenes / "Fifo.json").c_str(), 0600), 0);
    // /dev/zero has no end, so reading until end of file would never finish. Reaching it through a
    // link shows that the target's type counts.
    fs::create_symlink("/dev/zero", scenes / "Zero.json");
    fs::create_directory(scenes / "Folder.json");
    {
        // The enclosing block closes the stream, so the whole file is flushed before the loads
        // below.
        std::ofstream big(scenes / "Big.json");
        big << R"({"objects": [)";
        // The blanks alone fill the limit, and the 13 characters before and 2 after them put the
        // file 15 bytes over. The JSON is valid, which leaves size as the only ground for refusal.
        big << std::string(kMaxJsonFileBytes, ' ');
        big << "]}";
    }
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Fifo", "not a regular file"},
        {"Zero", "not a regular file"},
        {"Folder", "not a regular file"},
        {"Big", "larger than 16 MiB"},
        {"Absent", "cannot open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        LoadReport report;
        EXPECT_FALSE(load(c.name, report));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "never waits on a FIFO";
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_NE(report.problems[0].find(std::string(c.name) + ".json"), std::string::npos) << report.problems[0];
        EXPECT_NE(report.problems[0].find(c.expected), std::string::npos) << report.problems[0];
    }
}

TEST_F(SceneFileLimits, AFloodOfProblemsIsCutWithACount) {
    std::string objects;
    for (int i = 0; i < 500; ++i) objects += std::string(i ? "," : "") + R"({"name": "A", "wrong": 1})";
    write("Scen.json", R"({"objects": [)" + objects + "]}");
    LoadReport report;
    EXPECT_FALSE(load("Scen", report));
    // 500 objects with two lines each make 1000 problems. The first 100 are kept, the extra last
    // line stands for the other 900, and count() still gives the full 1000.
    ASSERT_EQ(report.problems.size(), LoadReport::kMaxProblems + 1);
    // Each object gives two lines (the unknown key, and the same key refused as a value).
    EXPECT_EQ(report.problems.back(), "... and 900 more problems");
    EXPECT_EQ(report.count(), 1000u);
    // A report that is already full still tells a later failed load from a good one.
    write("Good.json", R"({"objects": [{"name": "Fine"}]})");
    EXPECT_TRUE(load("Good", report));
    // The list of lines can no longer grow, so success must not be judged by whether this load
    // added a line to it.
    EXPECT_FALSE(load("Scen", report));
}

TEST_F(SceneFileLimits, PrefabsMultiplyingOutOfBoundsStopAtTheObjectCount) {
    // Ten instances of ten instances ... six deep would be a million objects.
    for (int level = 0; level < 6; ++level) {
        // P0 to P4 each hold ten instances of the next prefab and P5 holds ten plain leaves. Fully
        // expanded that is 1 + 10 + 100 and so on up to 1,000,000, or 1,111,111 objects, from six
        // tiny files without a cycle and only seven levels deep. Of the limits tested here, only
        // the object count can stop it.
        const std::string child = level == 5 ? R"({"name": "Leaf"})" : R"({"prefab": "P)" + std::to_string(level + 1) + "\"}";
        std::string children;
        for (int i = 0; i < 10; ++i) children += std::string(i ? "," : "") + child;
        write("prefabs/P" + std::to_string(level) + ".json", R"({"name": "N", "children": [)" + children + "]}");
    }
    const auto start = std::chrono::steady_clock::now();
    // Named where the count ran out: the innermost prefab.
    expectRefused(R"({"objects": [{"prefab": "P0"}]})", "more than 100000 objects", "P5.json");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(SceneFileLimits, PrefabFilesReadPerLoadAreBounded) {
    // Five distinct prefabs of 15 MiB each (mostly blank) pass one by one but not together.
    const std::string padding(15u << 20, ' ');
    std::string objects;
    for (int i = 0; i < 5; ++i) {
        // Each file stays under the 16 MiB limit for one file. Four of them come to about 60 MiB
        // and still fit, and the fifth brings the total to about 75 MiB, past 64.
        write("prefabs/Big" + std::to_string(i) + ".json", R"({"name": "B")" + padding + "}");
        objects += std::string(i ? "," : "") + R"({"prefab": "Big)" + std::to_string(i) + "\"}";
    }
    expectRefused(R"({"objects": [)" + objects + "]}", "the prefabs of this load are over 64 MiB");
}

TEST_F(SceneFileLimits, UnloadingManyObjectsIsLinear) {
    // One release per object used to search the whole scene each time: 100,000 objects took seconds.
    Scene& menu = engine.scenes().current();
    for (int i = 0; i < 100000; ++i) menu.createObject("Crumb");
    write("Scen.json", R"({"objects": [{"name": "Next"}]})");
    // The clock starts after the objects are created, so the time covers only the load of Scen and
    // the release of the old scene.
    const auto start = std::chrono::steady_clock::now();
    LoadReport report;
    ASSERT_TRUE(load("Scen", report));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // All 100,000 crumbs and Keep must be gone, leaving only Next.
    EXPECT_EQ(engine.scenes().current().objectCount(), 1u);
}

}  // namespace
