// The settings store: round trip, restart, damaged and unreadable files, atomic replacement, kills in
// the middle of a write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <random>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <functional>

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
    static std::string readRaw(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Names in the settings folder other than prefs.json.
    std::vector<std::string> strayFiles(const fs::path& folder) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename() != "prefs.json") out.push_back(e.path().filename().string());
        return out;
    }
    /// A store opened with its log going to a file; returns the log's text.
    std::string openAndLog(const std::string& file, const std::function<void(Prefs&)>& use = nullptr) {
        const std::string logPath = (dir / "log.txt").string();
        Log own;
        own.setEcho(false);
        own.openFile(logPath);
        Prefs p(file, own);
        if (use) use(p);
        return readRaw(logPath);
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

// Integers past the int range, and past the signed 64-bit range, are skipped by name, never wrapped.
TEST_F(PrefsFixture, IntegersOutsideTheIntRangeAreSkippedNotWrapped) {
    struct Case {
        const char* value;
        bool kept;
        int read;
    };
    const std::vector<Case> cases = {
        {"2147483647", true, INT_MAX},           {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},                {"-2147483649", false, 0},
        {"18446744073709551615", false, 0},      {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},      {"1e30", false, 0},
        {"12.0", true, 12},                      {"4294967296", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        writeRaw(std::string("{\"SensSlideData\": 90, \"odd\": ") + c.value + "}");
        int odd = -7;
        const std::string log = openAndLog(path, [&](Prefs& p) {
            EXPECT_EQ(p.getInt("SensSlideData"), 90);
            EXPECT_EQ(p.hasKey("odd"), c.kept);
            odd = p.getInt("odd");
        });
        EXPECT_EQ(odd, c.read);
        EXPECT_EQ(log.find("\"odd\"") != std::string::npos, !c.kept) << log;
        EXPECT_EQ(log.find("damaged"), std::string::npos) << "a bad value is no damaged file: " << log;
    }
}

TEST(PrefsValues, StoredIntsAcceptOnlyIntegralValuesOfTheIntRange) {
    using nlohmann::json;
    EXPECT_EQ(Prefs::storedInt(json(18446744073709551615ull)), std::nullopt);
    EXPECT_EQ(Prefs::storedInt(json(-1)), -1);
    EXPECT_EQ(Prefs::storedInt(json(2147483647u)), INT_MAX);
    EXPECT_EQ(Prefs::storedInt(json(2.5)), std::nullopt);
    EXPECT_EQ(Prefs::storedInt(json("3")), std::nullopt);
    EXPECT_EQ(Prefs::storedInt(json(true)), std::nullopt);
}

// Floats stored as integers are truncated toward zero, clamped to the int range first.
TEST_F(PrefsFixture, FloatsAreStoredTruncatedAndClampedToTheIntRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<float, int>> cases = {
        {75.9f, 75}, {-75.9f, -75}, {0.5f, 0}, {1e30f, INT_MAX}, {-1e30f, INT_MIN}, {inf, INT_MAX},
        {-inf, INT_MIN}, {2147483520.0f, 2147483520}, {2147483648.0f, INT_MAX}, {-2147483648.0f, INT_MIN}};
    for (const auto& [value, stored] : cases) {
        SCOPED_TRACE(value);
        {
            Prefs p(path, log);
            p.setIntTruncated("SensSlideData", value);
        }
        EXPECT_EQ(Prefs(path, log).getInt("SensSlideData"), stored);
    }
    EXPECT_EQ(log.problems(), 0);
    Prefs p(path, log);
    p.setIntTruncated("SensSlideData", std::nanf(""));
    EXPECT_EQ(p.getInt("SensSlideData"), INT_MIN) << "NaN stores nothing";
    EXPECT_EQ(log.problems(), 1);
}

// What cannot be read is no damage: the file stays as it is, nothing overwrites it, and the log says so.
TEST_F(PrefsFixture, UnreadableFilesAreKeptAndNeverCalledDamaged) {
    fs::create_directories(dir);
    struct Case {
        std::string name;
        std::function<std::string()> make;  // returns the settings path
    };
    const std::vector<Case> cases = {
        {"a folder",
         [&] {
             fs::create_directories(dir / "folder");
             return (dir / "folder").string();
         }},
        {"a FIFO",
         [&] {
             const std::string f = (dir / "fifo.json").string();
             EXPECT_EQ(::mkfifo(f.c_str(), 0600), 0);
             return f;
         }},
        {"too large",
         [&] {
             const std::string f = (dir / "large.json").string();
             std::ofstream(f) << "{\"SensSlideData\": 75, \"pad\": \"" << std::string(Prefs::kMaxFileBytes, 'x') << "\"}";
             return f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = c.make();
        struct stat before {};
        ::lstat(file.c_str(), &before);
        const std::string beforeText = fs::is_regular_file(file) ? readRaw(file) : "";
        const std::string logText = openAndLog(file, [](Prefs& p) {
            EXPECT_EQ(p.fileState(), Prefs::FileState::Unreadable);
            EXPECT_EQ(p.getInt("SensSlideData"), 0);
            p.setInt("SensSlideData", 120);
            p.setInt("musicStatus", 1);
            EXPECT_EQ(p.getInt("SensSlideData"), 120) << "the run goes on with its changes in memory";
        });
        EXPECT_NE(logText.find("cannot be read"), std::string::npos) << logText;
        EXPECT_EQ(logText.find("damaged"), std::string::npos) << logText;
        struct stat after {};
        ::lstat(file.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (!beforeText.empty()) {
            EXPECT_EQ(readRaw(file), beforeText);
        }
    }
    // Devices are refused without reading a byte (and are never written: only read here).
    for (const char* device : {"/dev/zero", "/dev/full", "/dev/urandom"}) {
        SCOPED_TRACE(device);
        const std::string logText = openAndLog(device, [](Prefs& p) {
            EXPECT_EQ(p.fileState(), Prefs::FileState::Unreadable);
        });
        EXPECT_NE(logText.find("not a regular file"), std::string::npos) << logText;
    }
}

TEST_F(PrefsFixture, DamageIsNamedAsSuch) {
    writeRaw("{\"SensSlideData\": 7");
    const std::string logText = openAndLog(path, [](Prefs& p) { EXPECT_EQ(p.fileState(), Prefs::FileState::Damaged); });
    EXPECT_NE(logText.find("is damaged"), std::string::npos) << logText;
}

// A writer killed between creating its temporary and renaming it leaves "prefs.json.XXXXXX"; the next
// store to open or write the file removes it. Files that only look alike, and a temporary a live
// writer still holds, stay.
TEST_F(PrefsFixture, StaleTemporariesOfOurOwnAreRemovedOnOpenAndWrite) {
    writeRaw("{\"SensSlideData\": 75}");
    const fs::path folder = fs::path(path).parent_path();
    for (const char* name : {"prefs.json.Ab3dE9", "prefs.json.zzzzzz", "prefs.json.keep", "prefs.json.Ab3dE9x",
                             "other.json.Ab3dE9", "prefs.json.live01"})
        std::ofstream(folder / name) << "{\"SensSlideData\": 1";
    const int live = ::open((folder / "prefs.json.live01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    {
        Prefs p(path, log);
        EXPECT_EQ(p.getInt("SensSlideData"), 75);
        auto left = strayFiles(folder);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"other.json.Ab3dE9", "prefs.json.Ab3dE9x", "prefs.json.keep",
                                                  "prefs.json.live01"}));
        std::ofstream(folder / "prefs.json.Qq7Qq7") << "";  // another writer died while this one ran
        p.setInt("SensSlideData", 80);
        EXPECT_FALSE(fs::exists(folder / "prefs.json.Qq7Qq7"));
    }
    ::close(live);
    EXPECT_EQ(log.problems(), 0);
}

TEST_F(PrefsFixture, ASymlinkedFileIsWrittenThroughToItsTarget) {
    fs::create_directories(dir / "real");
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(dir / "real" / "settings.json") << "{\"SensSlideData\": 75}";
    fs::create_symlink("../real/settings.json", path);
    {
        Prefs p(path, log);
        EXPECT_EQ(p.getInt("SensSlideData"), 75);
        p.setInt("SensSlideData", 90);
    }
    EXPECT_TRUE(fs::is_symlink(path)) << "the link stays a link";
    EXPECT_EQ(Prefs(path, log).getInt("SensSlideData"), 90);
    EXPECT_EQ(Prefs((dir / "real" / "settings.json").string(), log).getInt("SensSlideData"), 90);
    // A link whose target is not there yet: the first save makes the target.
    const std::string dangling = (dir / "dangling.json").string();
    fs::create_symlink("real/later.json", dangling);
    Prefs(dangling, log).setInt("musicStatus", 1);
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(Prefs((dir / "real" / "later.json").string(), log).getInt("musicStatus"), 1);
    EXPECT_EQ(log.problems(), 0);
}

// A write that fails (here the file size limit of the process) keeps the old file whole.
TEST_F(PrefsFixture, AFailedWriteKeepsTheOldFile) {
    {
        Prefs p(path, log);
        p.setInt("SensSlideData", 75);
    }
    const std::string before = readRaw(path);
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old;
    tiny.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    {
        Prefs p(path, log);
        p.setInt("SensSlideData", 1234567);
        EXPECT_EQ(p.getInt("SensSlideData"), 1234567);
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_GE(log.problems(), 1);
    EXPECT_EQ(readRaw(path), before);
    EXPECT_TRUE(strayFiles(fs::path(path).parent_path()).empty());
}

// Kills at random moments of a stream of writes: each time the file reads cleanly with the value last
// written whole or the one being written, and no temporary is left once a store has opened it.
TEST_F(PrefsFixture, KillsAtRandomMomentsOfAWriteLeaveTheOldOrTheNewValue) {
    constexpr int kKills = 300;
    std::mt19937 rng(20261224);
    const fs::path folder = fs::path(path).parent_path();
    int midWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Log quiet;
            quiet.setEcho(false);
            Prefs p(path, quiet);
            for (int v = p.getInt("counter");;) {
                p.setInt("counter", ++v);
                p.setInt("echo", v);
                if (::write(fds[1], &v, sizeof v) != sizeof v) ::_exit(1);
            }
        }
        ::close(fds[1]);
        int done = -1, v = 0;
        ASSERT_EQ(::read(fds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done));
        ::usleep(static_cast<useconds_t>(rng() % 4000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) done = v;
        ::close(fds[0]);
        if (!strayFiles(folder).empty()) ++midWrite;

        Log reader;
        reader.setEcho(false);
        Prefs after(path, reader);
        ASSERT_EQ(reader.problems(), 0) << "kill " << kill;
        ASSERT_EQ(after.fileState(), Prefs::FileState::Read);
        const int counter = after.getInt("counter"), echo = after.getInt("echo");
        // Each key is written by its own save: counter runs at most one ahead of echo.
        ASSERT_TRUE(counter == done || counter == done + 1) << "kill " << kill << ": " << counter << " after " << done;
        ASSERT_TRUE(echo == counter || echo == counter - 1) << "kill " << kill;
        ASSERT_TRUE(strayFiles(folder).empty()) << "kill " << kill;
    }
    std::printf("%d kills, %d of them left a temporary file behind (removed by the next open)\n", kKills, midWrite);
    EXPECT_GT(midWrite, 0) << "no kill landed inside a write: the test lost its point";
}

}  // namespace
