// Outward links: only the build's own addresses, checked, started without a shell, logged instead of
// opened in headless runs, and only our own opener processes reaped.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

using namespace hex;
namespace fs = std::filesystem;

namespace {

TEST(UrlCheck, OnlyHttpAddressesOfNamedHostsPass) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://hexhouse.example.org/", ""},
        {"http://www.example.com:8080/path/page?q=1&r=2#part", ""},
        {"https://apps.example.com/developer?id=Some+Maker", ""},
        {"http:///etc/passwd", "no host"},
        {"https:/example.com", "not an http or https address"},
        {"file:///etc/passwd", "not an http or https address"},
        {"javascript:alert(1)", "not an http or https address"},
        {"HTTP://EXAMPLE.COM/", "not an http or https address"},
        {"https://user:secret@example.com/", "a user name or password"},
        {"https://example.com@elsewhere.example.net/", "a user name or password"},
        {"http://127.0.0.1/", "an IP address, not a host name"},
        {"http://10.1.2.3:8000/", "an IP address, not a host name"},
        {"http://192.168.0.1/admin", "an IP address, not a host name"},
        {"http://172.16.0.9/", "an IP address, not a host name"},
        {"http://[::1]/", "an IP address, not a host name"},
        {"http://0x7f.1/", "an IP address, not a host name"},
        {"http://2130706433/", "a host without a domain"},
        {"http://localhost/", "a host without a domain"},
        {"http://game.localhost/", "a host of the local network"},
        {"http://printer.local/", "a host of the local network"},
        {"https://example.com:99999/", "a bad port"},
        {"https://example.com:/", "a bad port"},
        {"https://-bad.example.com/", "a host that is no name"},
        {"https://exa_mple.com/", "a host that is no name"},
        {"https://example.com/a b", "characters that do not belong in an address"},
        {"https://example.com\\@evil.example/", "characters that do not belong in an address"},
        {"https://example.com/\xc3\xa9", "characters that do not belong in an address"},
        {"https://example.com/" + std::string(2100, 'a'), "longer than 2048 characters"},
    };
    for (const auto& [url, why] : cases) EXPECT_EQ(Application::urlProblem(url), why) << url;
}

TEST(UrlCheck, TheBuildsOwnLinksPassTheCheck) {
    const Application::Links links = Application::Links::ofThisBuild();
    for (const std::string& url : {links.makerWebPage, links.makerStorePage, links.gameStorePage})
        if (!url.empty()) {
            EXPECT_EQ(Application::urlProblem(url), "") << url;
        }
}

const Application::Links kLinks = {"https://maker.example.org/", "https://store.example.com/dev?id=maker",
                                   "https://store.example.com/app?id=game&a=$(touch%20pwned);b"};

// A stand-in for the desktop's opener, first on PATH: it records its arguments and ends.
class LinkOpening : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hexhouse-links-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        record = (dir / "opened.txt").string();
        std::ofstream(dir / "xdg-open") << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record << "'\n";
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
        log.setEcho(false);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }
    /// The recorded openings once `lines` have arrived (or 5 s passed).
    std::vector<std::string> recorded(size_t lines) {
        std::vector<std::string> out;
        for (int i = 0; i < 500; ++i) {
            out.clear();
            std::ifstream in(record);
            for (std::string l; std::getline(in, l);) out.push_back(l);
            if (out.size() >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return out;
    }
    fs::path dir;
    std::string record, oldPath;
    Log log;
};

TEST_F(LinkOpening, EachLinkOpensAsOneArgumentWithoutAShell) {
    Application app(log, true, kLinks);
    EXPECT_TRUE(app.openLink(Application::Link::MakerWebPage));
    EXPECT_TRUE(app.openLink(Application::Link::GameStorePage));
    auto lines = recorded(2);
    std::sort(lines.begin(), lines.end());  // the two openers run side by side
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1|https://maker.example.org/");
    EXPECT_EQ(lines[1], "1|" + kLinks.gameStorePage) << "handed over as it is, nothing expanded";
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_EQ(log.problems(), 0);
}

TEST_F(LinkOpening, OnlyTheBuildsLinksOpen) {
    Application app(log, true, kLinks);
    EXPECT_TRUE(app.openURL("https://store.example.com/dev?id=maker"));
    EXPECT_FALSE(app.openURL("https://elsewhere.example.net/")) << "a safe address, but none of ours";
    EXPECT_FALSE(app.openURL("http:///etc/passwd"));
    Application unsafe(log, true, {"http://127.0.0.1:8080/", "", ""});
    EXPECT_FALSE(unsafe.openLink(Application::Link::MakerWebPage));
    EXPECT_FALSE(unsafe.openLink(Application::Link::GameStorePage)) << "not in this build";
    EXPECT_EQ(recorded(1), (std::vector<std::string>{"1|https://store.example.com/dev?id=maker"}));
    EXPECT_EQ(log.problems(), 4);
}

// A finger held on a link asks for it every frame: the browser opens once.
TEST_F(LinkOpening, ALinkAskedForEveryFrameOpensOnce) {
    Application app(log, true, kLinks);
    for (int frame = 0; frame < 60; ++frame) EXPECT_TRUE(app.openLink(Application::Link::MakerStorePage));
    EXPECT_EQ(app.openedUrls().size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(recorded(1).size(), 1u);
}

TEST_F(LinkOpening, HeadlessRunsLogLinksInsteadOfOpeningThem) {
    const std::string logFile = (dir / "log.txt").string();
    log.openFile(logFile);
    Application app(log, false, kLinks);
    EXPECT_TRUE(app.openLink(Application::Link::MakerWebPage));
    EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{"https://maker.example.org/"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(record));
    std::stringstream text;
    text << std::ifstream(logFile).rdbuf();
    EXPECT_NE(text.str().find("link (not opened in this run): https://maker.example.org/"), std::string::npos);
}

// The program's other children (a sound tool, a test's helper) are not ours to reap.
TEST_F(LinkOpening, OnlyItsOwnOpenersAreReaped) {
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) ::_exit(7);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // ended, waiting to be collected
    {
        Application app(log, true, kLinks);
        app.openLink(Application::Link::MakerWebPage);
        recorded(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        app.openLink(Application::Link::MakerStorePage);
        recorded(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other) << "someone else collected our child";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
