// The advertising layer as the game's behaviours use it: the application key, what each local mode
// reports and when, delivery between frames, subscriptions that end, and calls out of order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/ads/AdAppKey.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Registration.h"
#include "engine/core/Time.h"

using namespace hex;
using hextest::AdsFixture;

namespace {

// Null except while one test points it at its own vector, so probes in the other tests log
// nothing; that test resets it before the vector goes out of scope.
std::vector<std::string>* frameLog = nullptr;
std::function<void()> updateAction;  // run once by the next probe update

/// Writes "update@frame" from its update, to place the reports within a frame, and runs the action
/// given to it there, as a behaviour of the game would.
class AdsUpdateProbe : public Behaviour {
public:
    void update() override {
        if (frameLog) frameLog->push_back("update@" + std::to_string(engine().time().frameCount));
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly
        // or the action might run again next frame. Emptying it before the call also lets an
        // action set a new one.
        if (auto action = std::move(updateAction)) {
            updateAction = nullptr;
            action();
        }
    }
};
HEX_REGISTER(AdsUpdateProbe, Behaviour)

TEST(AdsAppKey, OnlyEightLowercaseHexCharactersInitialise) {
    struct Case {
        const char* key;
        bool good;
        const char* what;
    };
    const Case cases[] = {
        {"5e3a91c7", true, "lowercase hex"},
        {"00000000", true, "all digits"},
        {"abcdefab", true, "all letters"},
        {"5E3A91C7", false, "uppercase"},
        {"5e3a91C7", false, "one uppercase letter"},
        {"5e3a91c", false, "seven characters"},
        {"5e3a91c70", false, "nine characters"},
        {"", false, "empty"},
        {"5e3a91cg", false, "a letter past f"},
        {"5e3a 1c7", false, "a space"},
        {"0x3a91c7", false, "a hex prefix"},
        {"5e3a91c\n", false, "a line break"},
        {"5e3a91c\xc3", false, "a byte past ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isValidAdAppKey(c.key), c.good);
        // Each key gets a fresh fixture, since a good key accepted earlier would leave the layer
        // initialised and hide a later refusal.
        AdsFixture f;
        f.start();
        std::vector<std::string> log;
        // Copying starts after the fixture is up, so the lines counted below come from initialise
        // and not from the engine's own start.
        f.engine.log().copyTo(&log);
        EXPECT_EQ(f.ads().initialise(c.key), c.good);
        EXPECT_EQ(f.ads().initialised(), c.good);
        f.engine.log().copyTo(nullptr);
        const long complaints = std::count_if(log.begin(), log.end(), [](const std::string& l) {
            return l.find("application key") != std::string::npos;
        });
        EXPECT_EQ(complaints, c.good ? 0 : 1);
        // Nothing of the key reaches the log.
        if (std::string(c.key).size() >= 4) {
            // A very short key could turn up by chance inside an unrelated message, so keys under
            // four characters are left out of this search.
            for (const std::string& l : log) EXPECT_EQ(l.find(c.key), std::string::npos) << l;
        }
    }
}

TEST(AdsAppKey, WithoutTheSdkLoadsAndShowsFailAndNothingIsReady) {
    AdsFixture f;
    f.start();
    f.recordAll();
    EXPECT_FALSE(f.ads().initialise("5E3A91C7"));
    f.ads().loadInterstitial();
    // With no SDK there is no load time to wait for; the three seconds show that a single
    // loadFailed arrives and nothing becomes ready later.
    f.run(3);
    EXPECT_FALSE(f.ads().interstitialReady());
    f.ads().showInterstitial();
    f.frame();
    EXPECT_FALSE(f.ads().showing());
    EXPECT_EQ(f.names(), (std::vector<std::string>{"loadFailed", "showFailed"}));
    // A good key afterwards still brings it up.
    EXPECT_TRUE(f.ads().initialise(AdsFixture::kGoodKey));
    EXPECT_TRUE(f.ads().initialised());
}

TEST(AdsAppKey, TheBuildSettingIsWhatTheProgramGets) {
    // The cache variable's default is a good key, so a plain build has advertising.
    EXPECT_TRUE(isValidAdAppKey(buildAdAppKey()));
}

struct ModeCase {
    const char* mode;
    std::vector<std::string> afterLoad;  // reports up to the decision
    // Real seconds from the load call to its decision. The test looks 0.1 s before and 0.1 s after
    // it, so a value of 1.5 is checked at 1.4 and at 1.6.
    float loadSeconds;
    bool ready;
    std::vector<std::string> afterShow;  // reports of the show that follows
    int errorCode;                       // of the failure, 0 for none
};

// The parameter carries both the mode to run and the reports expected from it, so a new mode needs
// a new row and no new test body.
class AdsModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(AdsModes, EachModeReportsItsRoad) {
    const ModeCase& c = GetParam();
    AdsFixture f(c.mode);
    f.start();
    f.recordAll();
    int error = 0;
    for (AdEventKind k : {AdEventKind::LoadFailed, AdEventKind::ShowFailed})
        f.ads().subscribe(k, [&](const AdEvent& e) { error = e.error.code; });
    ASSERT_TRUE(f.ads().initialise(AdsFixture::kGoodKey));
    // The game clock stands still (an options menu, say); the load still finishes in real time.
    f.engine.time().timeScale = 0;
    f.ads().loadInterstitial();
    f.run(c.loadSeconds - 0.1f);
    EXPECT_EQ(f.names(), std::vector<std::string>{"initialised"}) << "nothing before the load time";
    f.run(0.2f);
    EXPECT_EQ(f.names(), c.afterLoad);
    EXPECT_EQ(f.ads().interstitialReady(), c.ready);
    // Cleared so that the next comparison sees the show's reports alone, without those of
    // initialising and loading.
    f.heard.clear();
    f.ads().showInterstitial();
    f.frame();
    EXPECT_EQ(f.names(), c.afterShow);
    // Both failure kinds write to the same variable, so it holds the last one heard. In "nofill"
    // and "fail" the load's own code has by now been replaced by the show's kErrorNotReady.
    EXPECT_EQ(error, c.errorCode);
    // Two reports, opened and showSucceeded, mean the interstitial is up; a failed show gives one.
    EXPECT_EQ(f.ads().showing(), c.afterShow.size() == 2);
    EXPECT_FALSE(f.ads().interstitialReady()) << "a shown or failed interstitial is used up";
}

// The last argument names each instance after its mode. GoogleTest needs such names unique and
// made of letters, digits and underscores, so a new mode's name must fit that too.
INSTANTIATE_TEST_SUITE_P(
    Local, AdsModes,
    ::testing::Values(
        ModeCase{"fill", {"initialised", "ready"}, 1.0f, true, {"opened", "showSucceeded"}, 0},
        ModeCase{"nofill", {"initialised", "loadFailed"}, 1.5f, false, {"showFailed"}, AdsSystem::kErrorNotReady},
        ModeCase{"fail", {"initialised", "loadFailed"}, 0.5f, false, {"showFailed"}, AdsSystem::kErrorNotReady},
        ModeCase{"showfail", {"initialised", "ready"}, 1.0f, true, {"showFailed"}, LocalAdBackend::kErrorShow}),
    [](const auto& info) { return std::string(info.param.mode); });

TEST(AdsFailures, SayWhyAndCarryTheirOwnCodes) {
    for (auto [mode, code] : {std::pair{"nofill", LocalAdBackend::kErrorNoFill}, std::pair{"fail", LocalAdBackend::kErrorNetwork}}) {
        SCOPED_TRACE(mode);
        AdsFixture f(mode);
        f.start();
        AdError got;
        // Subscribing before initialise is allowed, and the listener still hears what the backend
        // reports later.
        f.ads().subscribe(AdEventKind::LoadFailed, [&](const AdEvent& e) { got = e.error; });
        f.ads().initialise(AdsFixture::kGoodKey);
        f.ads().loadInterstitial();
        // Two seconds outlast both load times, 1.5 s for "nofill" and 0.5 s for "fail".
        f.run(2);
        EXPECT_EQ(got.code, code);
        EXPECT_FALSE(got.message.empty());
    }
}

TEST(AdsDelivery, ReportsComeAtTheStartOfTheNextFrameBeforeAnyUpdate) {
    AdsFixture f;
    f.start();
    f.engine.scenes().current().createObject("Probe").addComponent<AdsUpdateProbe>();
    f.ads().initialise(AdsFixture::kGoodKey);
    f.ads().loadInterstitial();
    ASSERT_TRUE(f.runUntil([&] { return f.ads().interstitialReady(); }));
    std::vector<std::string> order;
    // Subscribed once the load is over and to Opened alone, so the order below holds neither the
    // load's report nor showSucceeded.
    f.ads().subscribe(AdEventKind::Opened, [&](const AdEvent& e) { order.push_back(f.note(e)); });
    frameLog = &order;
    // The show has to be called from inside an update: by then this frame's reports have been
    // delivered, so the opening must wait for the next frame.
    updateAction = [&] {
        f.ads().showInterstitial();
        order.push_back("shown");
    };
    f.frame();
    f.frame();
    frameLog = nullptr;
    // After two frames the counter names the second one, so the first is one less: a count of 12
    // gives "update@11", "shown", "opened@12", "update@12".
    const std::string n = std::to_string(f.engine.time().frameCount - 1), next = std::to_string(f.engine.time().frameCount);
    EXPECT_EQ(order, (std::vector<std::string>{"update@" + n, "shown", "opened@" + next, "update@" + next}));
}

TEST(AdsDelivery, AListenerAddedDuringDeliveryHearsOnlyLaterReports) {
    AdsFixture f;
    f.start();
    f.ads().initialise(AdsFixture::kGoodKey);
    std::vector<std::string> late;
    // Every ready report adds one more inner listener, which tells apart a listener added during a
    // delivery from one that was there before it.
    f.ads().subscribe(AdEventKind::AdReady, [&](const AdEvent&) {
        f.ads().subscribe(AdEventKind::AdReady, [&](const AdEvent& e) { late.push_back(f.note(e)); });
    });
    f.ads().loadInterstitial();
    ASSERT_TRUE(f.runUntil([&] { return f.ads().interstitialReady(); }));
    EXPECT_TRUE(late.empty());
    f.ads().loadInterstitial();  // already ready: reported again at once
    f.frame();
    // The listener added in the first delivery hears this second one; the one added during the
    // second does not, otherwise the count would be 2.
    EXPECT_EQ(late.size(), 1u);
}

TEST(AdsDelivery, RemovalDuringDeliveryIsSafe) {
    AdsFixture f;
    f.start();
    f.ads().initialise(AdsFixture::kGoodKey);
    std::vector<std::string> calls;
    // The ids are declared first and captured by reference because the first callback needs both,
    // and `other` gets its value only after that callback is subscribed.
    AdSubscriptionId self = 0, other = 0;
    // The first removes itself and the one after it; neither hears anything again.
    self = f.ads().subscribe(AdEventKind::AdReady, [&](const AdEvent&) {
        calls.push_back("first");
        EXPECT_TRUE(f.ads().unsubscribe(self));
        EXPECT_TRUE(f.ads().unsubscribe(other));
    });
    other = f.ads().subscribe(AdEventKind::AdReady, [&](const AdEvent&) { calls.push_back("second"); });
    f.ads().subscribe(AdEventKind::AdReady, [&](const AdEvent&) { calls.push_back("third"); });
    for (int round = 0; round < 2; ++round) {
        f.ads().loadInterstitial();
        // Enough for the 1 s load of the first round; in the second the interstitial is still
        // ready and is reported again.
        f.run(1.2f);
    }
    // Round one calls the first and third listeners, round two the third alone. The second never
    // runs, although it was still subscribed when the first delivery began.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_FALSE(f.ads().unsubscribe(self)) << "gone already";
    EXPECT_EQ(f.ads().subscribers(AdEventKind::AdReady), 1);
}

TEST(AdsDelivery, SubscriptionsEndWithTheirOwnerAndWithItsScene) {
    AdsFixture f("nofill");
    f.start();
    f.ads().initialise(AdsFixture::kGoodKey);
    int byObject = 0, byBehaviour = 0, unsubscribed = 0, kept = 0;
    auto& holder = f.engine.scenes().current().createObject("PlayAdsHolder");
    auto* behaviour = holder.addComponent<AdsUpdateProbe>();
    auto& destroyed = f.engine.scenes().current().createObject("Gone");
    int byDestroyed = 0;
    // The last argument is the owner whose end also ends the subscription; it may be an object or
    // a behaviour, and without one the listener stays until it is unsubscribed.
    f.ads().subscribe(AdEventKind::LoadFailed, [&](const AdEvent&) { ++byObject; }, holder);
    f.ads().subscribe(AdEventKind::LoadFailed, [&](const AdEvent&) { ++byBehaviour; }, *behaviour);
    f.ads().subscribe(AdEventKind::LoadFailed, [&](const AdEvent&) { ++byDestroyed; }, destroyed);
    const AdSubscriptionId id = f.ads().subscribe(AdEventKind::LoadFailed, [&](const AdEvent&) { ++unsubscribed; });
    f.ads().subscribe(AdEventKind::LoadFailed, [&](const AdEvent&) { ++kept; });
    // Destroyed before the load starts, so the failure that follows finds this owner's listener
    // already gone.
    f.engine.scenes().current().destroy(destroyed);
    EXPECT_TRUE(f.ads().unsubscribe(id));
    f.ads().loadInterstitial();
    f.run(2);
    EXPECT_EQ(byObject, 1);
    EXPECT_EQ(byBehaviour, 1);
    EXPECT_EQ(byDestroyed, 0);
    EXPECT_EQ(unsubscribed, 0);
    // The scene goes while a report is on its way: only the unowned listener hears it.
    f.ads().loadInterstitial();
    // The "nofill" answer takes 1.5 s, so 0.05 s remain here and the report falls due within the
    // 0.2 s run after the scene change is asked for.
    f.run(1.45f);
    f.engine.scenes().setBuildList({"Menu", "Scen"});
    f.engine.scenes().loadScene("Scen");
    f.run(0.2f);
    EXPECT_EQ(f.engine.scenes().current().name(), "Scen");
    EXPECT_EQ(byObject, 1);
    EXPECT_EQ(byBehaviour, 1);
    EXPECT_EQ(kept, 2);
    // Of the five listeners one was unsubscribed, one went with its destroyed object and two with
    // the old scene, which leaves `kept`.
    EXPECT_EQ(f.ads().subscribers(AdEventKind::LoadFailed), 1);
}

TEST(AdsOrder, CallsTwiceOrOutOfOrderGiveOneAnswerEach) {
    AdsFixture f;
    f.start();
    f.recordAll();
    f.ads().initialise(AdsFixture::kGoodKey);
    f.ads().initialise(AdsFixture::kGoodKey);  // once is enough
    f.ads().showInterstitial();                // before any load
    f.frame();
    EXPECT_EQ(f.names(), (std::vector<std::string>{"initialised", "showFailed"}));
    f.heard.clear();
    f.ads().loadInterstitial();
    f.run(0.5f);
    // The second call joins the load already half done, so the 1.5 s in total bring one "ready"
    // and not two.
    f.ads().loadInterstitial();  // while the first runs: one answer for both
    f.run(1.0f);
    EXPECT_EQ(f.names(), std::vector<std::string>{"ready"});
    f.heard.clear();
    f.ads().showInterstitial();
    f.ads().showInterstitial();  // a second show while the first is up
    f.frame();
    // The reports keep the order of the calls: both from the first show come before the refusal of
    // the second, which leaves the first on screen.
    EXPECT_EQ(f.names(), (std::vector<std::string>{"opened", "showSucceeded", "showFailed"}));
    EXPECT_TRUE(f.ads().showing());
    f.heard.clear();
    // Loading while one shows goes on behind it; closing twice reports one close.
    f.ads().loadInterstitial();
    // The close delay has to pass before Escape is pressed, so that the key is tried once closing
    // is possible.
    f.run(InterstitialOverlay::kCloseDelay);
    f.engine.input().keyDown("Escape");
    f.frame();
    // The key is released first so that the later keyDown counts as a new press and not as the
    // same one held.
    f.engine.input().keyUp("Escape");
    f.frame();
    f.engine.input().keyDown("Escape");
    f.run(0.5f);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"ready", "closed"}));
    EXPECT_FALSE(f.ads().showing());
    // The interstitial loaded behind the open one is separate from it, so closing does not use it
    // up.
    EXPECT_TRUE(f.ads().interstitialReady());
}

TEST(AdsPlatform, PauseHoldsTheLoadAndConsentIsKept) {
    AdsFixture f;
    f.start();
    f.recordAll();
    f.ads().setConsent(false);  // answered before the SDK is up: handed over when it is
    EXPECT_EQ(f.ads().consent(), std::optional<bool>(false));
    f.ads().initialise(AdsFixture::kGoodKey);
    // The backend is asked as well as the ads layer, to show that the early answer was passed on
    // and not just remembered.
    EXPECT_EQ(f.local().consent(), std::optional<bool>(false));
    f.ads().setConsent(true);
    EXPECT_EQ(f.ads().consent(), std::optional<bool>(true));
    EXPECT_EQ(f.local().consent(), std::optional<bool>(true));

    f.ads().loadInterstitial();
    f.run(0.5f);
    f.ads().setApplicationPaused(true);
    EXPECT_TRUE(f.local().applicationPaused());
    f.run(2);
    EXPECT_FALSE(f.ads().interstitialReady()) << "no loading in the background";
    f.ads().setApplicationPaused(false);
    // With 0.5 s loaded before the pause this makes 1.1 s, past the 1 s needed. It would fall
    // short if the pause had started the load again, so the earlier progress must be kept.
    f.run(0.6f);
    EXPECT_TRUE(f.ads().interstitialReady());
    f.ads().requestAdvertiserId();
    // A placeholder of another length than the one expected below, so a report that never comes
    // fails the test. Subscribing after the request is soon enough because delivery waits for the
    // next frame.
    std::string id = "unset";
    f.ads().subscribe(AdEventKind::AdvertiserId, [&](const AdEvent& e) { id = e.advertiserId; });
    f.frame();
    EXPECT_EQ(id.size(), 36u);
}

}  // namespace
