// The settings store: round trip, restart, damaged files, atomic replacement.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hexhouse-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = (dir / "nested" / "prefs.json").string();
        log.setEcho(false);
    }
    void TearDown() override { fs::remove_all(dir); }
    void writeRaw(const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path dir;
    std::string path;
    Log log;
};

TEST_F(PrefsFixture, AbsentKeysReadZeroOrTheCallersDefault) {
    Prefs p(path, log);
    EXPECT_EQ(p.getInt("SensSlideData"), 0);
    EXPECT_EQ(p.getInt("BestScoreLevel_2", 7), 7);
    EXPECT_FALSE(fs::exists(path)) << "reading alone writes nothing";
    EXPECT_EQ(log.problems(), 0) << "a missing file is a first run, not a problem";
}

TEST_F(PrefsFixture, ValuesSurviveARestart) {
    {
        Prefs p(path, log);
        p.setInt("SensSlideData", 75);
        p.setInt("musicStatus", 1);
        p.setInt("negative", -3);
    }
    Prefs again(path, log);
    EXPECT_EQ(again.getInt("SensSlideData"), 75);
    EXPECT_EQ(again.getInt("musicStatus"), 1);
    EXPECT_EQ(again.getInt("negative"), -3);
    EXPECT_FALSE(fs::exists(path + ".tmp")) << "the temporary file is renamed away";
}

TEST_F(PrefsFixture, DamagedFilesReadAsEmptyWithOneWarningAndAreReplaced) {
    const char* damaged[] = {"{\"SensSlideData\": 75", "", "[1,2,3]", "\x00\x01garbage", "{\"a\": \"text\"}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        writeRaw(text);
        Log quiet;
        quiet.setEcho(false);
        Prefs p(path, quiet);
        EXPECT_EQ(p.getInt("SensSlideData"), 0);
        EXPECT_EQ(quiet.problems(), 1);
        p.setInt("GDPRoption", 1);
        Prefs reread(path, quiet);
        EXPECT_EQ(reread.getInt("GDPRoption"), 1);
        EXPECT_EQ(quiet.problems(), 1) << "the replaced file reads cleanly";
    }
}

TEST_F(PrefsFixture, GoodKeysSurviveBesideABadValue) {
    writeRaw("{\"SensSlideData\": 90, \"odd\": 1.5}");
    Prefs p(path, log);
    EXPECT_EQ(p.getInt("SensSlideData"), 90);
    EXPECT_EQ(p.getInt("odd"), 0);
}

TEST_F(PrefsFixture, AnUnwritableLocationKeepsValuesInMemory) {
    writeRaw("{}");
    const std::string blocked = (fs::path(path) / "under-a-file.json").string();  // parent is a file
    Prefs p(blocked, log);
    p.setInt("SensSlideData", 120);
    EXPECT_EQ(p.getInt("SensSlideData"), 120);
    EXPECT_GE(log.problems(), 1);
}

// Two copies of the game (or a second store in this one) saving at the same time: each save is whole,
// so a reader never meets a torn file, and no temporary file is left behind.
TEST_F(PrefsFixture, ConcurrentWritersNeverLeaveATornFile) {
    constexpr int kWriters = 4;
    constexpr int kSaves = 150;
    writeRaw("{}");
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const auto j = nlohmann::json::parse(text.str(), nullptr, false);
            if (!j.is_object()) ++torn;
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            Log own;
            own.setEcho(false);
            Prefs p(path, own);
            for (int i = 0; i < kSaves; ++i) {
                p.setInt("SensSlideData", 1000 * w + i);
                p.setInt("writer" + std::to_string(w), i);
            }
        });
    for (auto& t : writers) t.join();
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);

    Prefs last(path, log);
    EXPECT_EQ(log.problems(), 0);
    EXPECT_EQ(last.getInt("SensSlideData") % 1000, kSaves - 1) << "the file is one writer's last save";
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        EXPECT_EQ(e.path().filename(), "prefs.json") << "left behind: " << e.path();
}

}  // namespace
