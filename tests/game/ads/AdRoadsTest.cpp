// The roads back to the menu through the interstitial: every mode of the local back-end on both roads,
// reports twice, late or out of order, a failure during the wait, the application's pauses and a bad key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdRoadsWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "game/ads/PlayAds.h"
#include "game/ads/StartTheApp.h"

using namespace hex;
using hextest::AdRoadsWorld;

namespace {

constexpr float kFrame = 1.0f / hex::test::BehaviourWorld::kFps;
constexpr double kSlack = 1e-4;

AudioSystem& audio(AdRoadsWorld& r) { return *r.w.engine().system<AudioSystem>(); }
Time& clock(AdRoadsWorld& r) { return r.w.engine().time(); }

int subscribersLeft(AdRoadsWorld& r) {
    int n = 0;
    for (int k = 0; k < kAdEventKinds; ++k) n += r.ads().subscribers(AdEventKind(k));
    return n;
}

/// After the menu: nothing more arrives, the clock runs and the sound is back at full volume.
void expectSettledInMenu(AdRoadsWorld& r) {
    r.w.advance(5);
    EXPECT_TRUE(r.inMenu());
    EXPECT_EQ(r.arrivals.size(), 1u);
    EXPECT_EQ(clock(r).timeScale, 1);
    EXPECT_FALSE(audio(r).paused());
    EXPECT_EQ(audio(r).listenerVolume(), 1);
    EXPECT_FALSE(r.ads().showing());
    EXPECT_EQ(subscribersLeft(r), 0) << "a handler of the level outlived it";
}

struct ModeCase {
    const char* mode;
    bool shows;          // an interstitial comes on screen
    double menuAfter;    // game seconds from the road's start to the menu (within two frames)
    bool pausedOnArrival;  // holder road: the sound as the road leaves it for the menu
};

TEST(AdRoads, TheLevelRoadEndsInTheMenuOnceInEveryMode) {
    const ModeCase cases[] = {
        {"fill", true, 2.0, false},
        {"nofill", false, 1.5, false},  // the load fails during the wait
        {"fail", false, 0.5, false},
        {"showfail", false, 2.0, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        AdRoadsWorld r(c.mode);
        r.buildLevel();
        const double t0 = clock(r).time;
        r.playAds().toMainMenu();
        EXPECT_TRUE(r.blackScreen().activeSelf());
        bool shown = false;
        for (int i = 0; i < 4 * 60 && !r.inMenu(); ++i) {
            r.w.frames(1);
            if (r.ads().showing()) {
                shown = true;
                break;
            }
        }
        EXPECT_EQ(shown, c.shows);
        if (shown) {
            EXPECT_GT(clock(r).time - t0, 2.0);
            // The game stands still behind it, and nothing of it is heard.
            EXPECT_EQ(clock(r).timeScale, 0);
            EXPECT_TRUE(audio(r).paused());
            const double stopped = clock(r).time;
            r.w.advance(3.5f);
            EXPECT_EQ(clock(r).time, stopped);
            EXPECT_FALSE(r.inMenu());
            r.backKey();
        }
        ASSERT_TRUE(r.runToMenu(1));
        ASSERT_EQ(r.arrivals.size(), 1u);
        const double after = r.arrivals[0].gameTime - t0;
        if (c.menuAfter == 2.0) {
            EXPECT_GT(after, 2.0);
        }
        EXPECT_GE(after, c.menuAfter - kSlack);
        EXPECT_LE(after, c.menuAfter + 2 * kFrame + kSlack);
        // This road brings the clock and the sound back itself.
        EXPECT_EQ(r.arrivals[0].timeScale, 1);
        EXPECT_FALSE(r.arrivals[0].soundPaused);
        expectSettledInMenu(r);
    }
}

TEST(AdRoads, TheHolderRoadEndsInTheMenuOnceInEveryMode) {
    const ModeCase cases[] = {
        {"fill", true, -1, true},  // after the close, whenever that is
        {"nofill", false, 0, false},
        {"fail", false, 0, false},
        {"showfail", false, 0, true},  // ready, then the show fails: the menu all the same
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        AdRoadsWorld r(c.mode);
        r.buildLevel();
        const double t0 = clock(r).time;
        r.holder().setActive(true);
        r.w.frames(1);
        EXPECT_EQ(r.ads().showing(), c.shows);
        if (c.shows) {
            // The game clock runs on behind it; the sound is paused.
            EXPECT_EQ(clock(r).timeScale, 1);
            EXPECT_TRUE(audio(r).paused());
            r.w.advance(3.5f);
            EXPECT_GT(clock(r).time - t0, 3.5);
            EXPECT_FALSE(r.inMenu());
            r.backKey();
        }
        ASSERT_TRUE(r.runToMenu(1));
        ASSERT_EQ(r.arrivals.size(), 1u);
        if (c.menuAfter >= 0) {
            EXPECT_LE(r.arrivals[0].gameTime - t0, c.menuAfter + kFrame + kSlack);
        }
        EXPECT_EQ(r.arrivals[0].timeScale, 1);
        // Left paused by the road; the menu brings it back.
        EXPECT_EQ(r.arrivals[0].soundPaused, c.pausedOnArrival);
        expectSettledInMenu(r);
    }
}

// ---- reports twice, late and out of order, from a back-end the test drives ----

using K = AdEventKind;

struct ReportsCase {
    bool holderRoad;
    const char* what;
    bool ready;                             // an interstitial is ready when the road decides
    std::vector<std::vector<K>> reports;    // posted after the decision, one batch a frame
    int menuAfterBatch;                     // the menu is there after this batch (-1: at the decision)
};

TEST(AdRoads, EachRoadLoadsTheMenuOnceWhateverTheReports) {
    const ReportsCase cases[] = {
        {false, "closed twice in one frame", true, {{K::Closed, K::Closed}}, 0},
        {false, "show failed, then closed", true, {{K::ShowFailed}, {K::Closed}}, 0},
        {false, "closed, show failed and load failed together", true, {{K::Closed, K::ShowFailed, K::LoadFailed}}, 0},
        {false, "a load failing while one is on screen waits for its close", true,
         {{K::LoadFailed}, {K::Opened, K::ShowSucceeded, K::Clicked, K::AdReady}, {K::Closed}}, 2},
        {false, "none ready: the menu at the decision, later reports reach nothing", false,
         {{K::Closed, K::LoadFailed, K::ShowFailed}, {K::Closed}}, -1},
        {true, "ready, then the show fails", true, {{K::ShowFailed}}, 0},
        {true, "closed twice, then show failed", true, {{K::Closed, K::Closed}, {K::ShowFailed}}, 0},
        {true, "a load failure or click on screen changes nothing until the close", true,
         {{K::LoadFailed, K::Clicked}, {K::Closed}}, 1},
        {true, "none ready: the menu at once, later reports reach nothing", false, {{K::Closed, K::ShowFailed}}, -1},
    };
    for (const ReportsCase& c : cases) {
        SCOPED_TRACE(std::string(c.holderRoad ? "holder road: " : "level road: ") + c.what);
        AdRoadsWorld r;
        r.buildLevel();
        r.driven().ready = c.ready;
        if (c.holderRoad) {
            r.holder().setActive(true);
            r.w.frames(1);
        } else {
            r.playAds().toMainMenu();
            r.w.advance(2.0f + 2 * kFrame);
        }
        EXPECT_EQ(r.driven().shows, c.ready ? 1 : 0);
        EXPECT_EQ(r.inMenu(), c.menuAfterBatch < 0);
        for (size_t b = 0; b < c.reports.size(); ++b) {
            for (K k : c.reports[b]) r.driven().post(k);
            r.w.frames(1);
            EXPECT_EQ(r.inMenu(), int(b) >= c.menuAfterBatch) << "after batch " << b;
        }
        expectSettledInMenu(r);
    }
}

/// Frames from the road's start to the one that decides (an interstitial ready).
int framesToTheDecision() {
    AdRoadsWorld r;
    r.buildLevel();
    r.driven().ready = true;
    r.playAds().toMainMenu();
    int n = 0;
    while (r.driven().shows == 0 && n < 600) {
        r.w.frames(1);
        ++n;
    }
    return n;
}

TEST(AdRoads, ALoadFailureDuringTheWaitEndsItThenAndShowsNothing) {
    const int decision = framesToTheDecision();
    ASSERT_GT(decision, 120);  // more than 2 s
    // Midway, and heard in the very frame that would decide.
    for (const int failAt : {60, decision}) {
        SCOPED_TRACE(failAt);
        AdRoadsWorld r;
        r.buildLevel();
        r.driven().ready = true;  // one would be ready at the decision
        const double t0 = clock(r).time;
        r.playAds().toMainMenu();
        r.w.frames(failAt - 1);
        EXPECT_FALSE(r.inMenu());
        r.driven().post(K::LoadFailed);
        r.w.frames(1);
        ASSERT_TRUE(r.inMenu());
        EXPECT_NEAR(r.arrivals[0].gameTime - t0, failAt * kFrame, kSlack);
        EXPECT_EQ(r.driven().shows, 0) << "an advertisement over the menu";
        expectSettledInMenu(r);
    }
}

TEST(AdRoads, ASecondCallOfTheRoadNeitherRestartsNorDoublesIt) {
    AdRoadsWorld r;
    r.buildLevel();
    const double t0 = clock(r).time;
    r.playAds().toMainMenu();
    r.w.advance(1.5f);
    r.playAds().toMainMenu();
    EXPECT_EQ(r.ads().subscribers(K::Closed), 1);
    EXPECT_EQ(r.driven().loads, 2);  // the level's start and the first call
    ASSERT_TRUE(r.runToMenu(1));
    EXPECT_GT(r.arrivals[0].gameTime - t0, 2.0);
    EXPECT_LE(r.arrivals[0].gameTime - t0, 2.0 + 2 * kFrame + kSlack);
    expectSettledInMenu(r);
}

// ---- the SDK's start-up ----

TEST(AdRoads, ABadKeyIsSaidOnceAndEveryRoadStillReachesTheMenu) {
    const std::string goodKey = game::StartTheApp::appKey;
    struct Case {
        const char* key;
        bool holderRoad;
    };
    for (const Case& c : {Case{"5E3A91C7", false}, Case{"5e3a91cg", true}}) {
        SCOPED_TRACE(c.holderRoad ? "holder road" : "level road");
        game::StartTheApp::appKey = c.key;
        AdRoadsWorld r("fill");
        r.buildLevel();
        EXPECT_FALSE(r.ads().initialised());
        const double t0 = clock(r).time;
        if (c.holderRoad) r.holder().setActive(true);
        else r.playAds().toMainMenu();
        ASSERT_TRUE(r.runToMenu(3));
        // The uninitialised layer fails the road's load at once: no 2 s wait for nothing.
        EXPECT_LE(r.arrivals[0].gameTime - t0, 2 * kFrame + kSlack);
        expectSettledInMenu(r);
        EXPECT_FALSE(r.ads().initialised());
        // One line, though the menu's start-up tried the same key again.
        const auto& lines = r.w.lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("application key") != std::string::npos; }),
                  1);
    }
    game::StartTheApp::appKey = goodKey;
}

TEST(AdRoads, TheApplicationsPausesAreLoggedAndPassedOn) {
    AdRoadsWorld r("fill");
    r.buildLevel();
    EXPECT_TRUE(r.ads().initialised());
    for (const bool paused : {true, false, true}) {
        r.w.engine().notifyPause(paused);
        EXPECT_EQ(r.ads().applicationPaused(), paused);
        EXPECT_EQ(r.w.lines().back(), std::string("application paused: ") + (paused ? "True" : "False"));
    }
}

}  // namespace
