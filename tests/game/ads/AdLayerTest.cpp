/*
 * Tests the ad layer against a scripted kit that records what it is asked to load and show, while
 * the test sends the kit's answers. In DOCUMENT scenes name groups, groups list units and units
 * carry the kit's ids, so a scene's request goes down to a load by id, and an event by id comes
 * back up to the callback of the show. Two clocks matter: At moves the layer's own, which rules
 * cool-downs and waits after errors, and Clock::Advance moves the device clock, which limits how
 * often the game asks for loads. AdLaborTest adds the game's entry point on top, with its music,
 * touch lock, video count and user id.
 */
#include "engine/data/Prefs.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/ADTrader.h"
#include "game/ads/ADUnitBase.h"
#include "game/ads/ADUtil.h"
#include "game/ads/AdAgent.h"
#include "game/ads/AdLabor.h"
#include "game/ads/AdReqCenter.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/EventCenter.h"
#include "game/core/GameModel.h"
#include "game/data/PrefsKey.h"
#include "services/AdMediation.h"
#include "services/Service.h"
#include "support/game/ModelTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A mediation kit whose every event the test sends itself.
class ScriptedMediation : public AdMediation {
public:
    void SetUserId(const std::string& userId) override { this->userId = userId; }
    void SetSdkKey(const std::string& sdkKey) override { key = sdkKey; }
    void InitializeSdk() override { started = true; }
    // Videos and interstitials share the two lists, in the order they were asked for. Nothing is
    // answered here, so a load stays open until the test sends its event.
    void LoadRewardedAd(const std::string& id) override { loads.Add(id); }
    void ShowRewardedAd(const std::string& id) override { shows.Add(id); }
    void LoadInterstitial(const std::string& id) override { loads.Add(id); }
    void ShowInterstitial(const std::string& id) override { shows.Add(id); }
    // Banner calls are swallowed; DOCUMENT has no banner unit.
    void CreateBanner(const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}

    std::string userId;
    std::string key;
    bool started = false;
    List<std::string> loads;
    List<std::string> shows;
};

// Units are named after their ad-unit ids. Group "slow" waits 30 s between shows, "fast" not at
// all; "waterfall" lists A, B and C.
constexpr const char* DOCUMENT = R"({
"maxApplovinApp": "key",
"scenes": [
  {"code": "one", "groups": [{"group": "waterfall"}]},
  {"code": "slow", "groups": [{"group": "slow"}]},
  {"code": "either", "groups": [{"group": "slow"}, {"group": "fast"}]},
  {"code": "twin", "groups": [{"group": "slow2"}]},
  {"code": "scn_video_relive", "groups": [{"group": "fast"}]},
  {"code": "local", "groups": [{"group": "fast"}], "countries": [{"code": "FR", "groups": []}]}
],
"groups": [
  {"code": "waterfall", "units": [{"unit": "A"}, {"unit": "B"}, {"unit": "C"}]},
  {"code": "waterfall", "units": [{"unit": "S"}]},
  {"code": "slow", "cooldown": 30, "units": [{"unit": "S"}]},
  {"code": "slow2", "cooldown": 30, "units": [{"unit": "T"}]},
  {"code": "fast", "units": [{"unit": "F"}]}
],
"units": [
  {"code": "A", "unit": "A", "platform": "MaxAppLovin", "format": "reward.video", "reqcd": 5},
  {"code": "B", "unit": "B", "platform": "maxapplovin", "format": "reward.video", "reqcd": 5},
  {"code": "C", "unit": "C", "platform": "maxapplovin", "format": "reward.video", "reqcd": 5},
  {"code": "S", "unit": "S", "platform": "maxapplovin", "format": "reward.video"},
  {"code": "T", "unit": "T", "platform": "maxapplovin", "format": "reward.video"},
  {"code": "F", "unit": "F", "platform": "maxapplovin", "format": "reward.video"},
  {"code": "A", "unit": "other", "platform": "maxapplovin", "format": "interstitial"},
  {"code": "N", "unit": "N", "platform": "maxapplovin", "format": "native"},
  {"code": "G", "unit": "G", "platform": "facebook", "format": "reward.video"}
]})";

class AdLayerTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The kit has to be in place before Deploy, which hands it the key and starts it.
        kit = &Service<AdMediation>::Install<ScriptedMediation>();
        // First waits are measured from this 0: "slow" comes free after 60.
        At(0);
        ADUtil::Init({.countryCode = "FR",
                      .collect = [this](const std::string& event, const AdEventInfo& ad) {
                          reports.Add(event + " " + ad.unit);
                          if (event == "ad_paid") paid.Add(ad.paidValue);
                      }});
        ADTrader::inst()->Deploy(DOCUMENT, *ADTrader::Parse(DOCUMENT));
    }

    // The layer's clock, in seconds since the start.
    static void At(float seconds) { ADUtil::OnUpdate(seconds); }
    void Loaded(const std::string& id) {
        kit->rewarded.loaded.Send(id);
        RunFrames();
    }
    void LoadFailed(const std::string& id) {
        kit->rewarded.loadFailed.Send(id, "no fill");
        RunFrames();
    }
    // Ends a show with the kit's events in that order.
    void Close(const std::string& id, bool rewarded) {
        // The reward has to go first, because hiding settles the result and a reward after it no
        // longer counts.
        if (rewarded) kit->rewarded.rewardReceived.Send(id);
        kit->rewarded.hidden.Send(id);
        RunFrames();
    }
    // Shows the scene; what its callback was given, if anything yet.
    std::optional<bool>& Show(const std::string& scene) {
        // The slot is made before the call, because the callback may run inside Show when there is
        // nothing to show. The callback finds its slot by index, so later shows do not disturb it.
        closes.emplace_back();
        ADTrader::inst()->Show(
            scene, calleeBool2Void{&caller, [this, index = closes.size() - 1](bool rewarded) {
                                       // This tests whether the slot has been filled, not what it
                                       // holds, so a second close is caught even after a false.
                                       EXPECT_FALSE(closes[index]) << "closed twice";
                                       closes[index] = rewarded;
                                   }});
        return closes.back();
    }
    static bool Ready(const std::string& scene) { return ADTrader::inst()->IsAvaiable(scene); }

    ScriptedMediation* kit = nullptr;
    List<std::string> reports;
    List<double> paid;
    Owner caller;
    // A deque, because Show hands out references to its elements, and adding at the end of a deque
    // leaves those valid.
    std::deque<std::optional<bool>> closes;
};

TEST_F(AdLayerTest, OnlyTheKitsVideosInterstitialsAndBannersBecomeUnitsAndTheFirstCodeCounts) {
    // Three of the nine entries fall away: the second "A", the native "N" and the facebook "G".
    // The first "A" is kept although its platform is written in mixed case, and its key stays "A",
    // not "other".
    EXPECT_EQ(ADUnitBase::units().Keys(), (List<std::string>{"A", "B", "C", "S", "T", "F"}));
    EXPECT_EQ(ADUnitBase::FetchUnit("A")->key(), "A");
    EXPECT_TRUE(kit->started);
    EXPECT_EQ(kit->key, "key");
    ADTrader::inst()->Load("one");
    // One load for a group of three units: the later ones wait for a failure. It is "A" and not
    // "S", so the first of the two "waterfall" groups counts.
    EXPECT_THAT(kit->loads, ElementsAre("A"));
}

TEST_F(AdLayerTest, AVideoIsRewardedOnlyWhenTheRewardComesBeforeItCloses) {
    for (const bool rewardFirst : {true, false}) {
        ADTrader::inst()->Load("one");
        Loaded("A");
        ASSERT_TRUE(Ready("one"));
        std::optional<bool>& closed = Show("one");
        EXPECT_THAT(kit->shows, ElementsAre("A"));
        EXPECT_FALSE(closed);
        // In the second round the video is hidden before the reward and then hidden again. The
        // result must stay false, and the repeated event must not call the callback twice.
        if (!rewardFirst) kit->rewarded.hidden.Send("A");
        kit->rewarded.rewardReceived.Send("A");
        kit->rewarded.hidden.Send("A");
        RunFrames();
        EXPECT_EQ(closed, rewardFirst);
        // A shown video is used up, so the next round has to load again.
        EXPECT_FALSE(Ready("one"));
        kit->shows.clear();
    }
}

TEST_F(AdLayerTest, NothingToShowAnswersAtOnceWithoutAReward) {
    // An unfilled optional does not equal false, so this passes only if the callback has already
    // run inside Show, without a frame in between.
    EXPECT_EQ(Show("one"), false);
    EXPECT_EQ(Show("unknown"), false);
    ADTrader::inst()->Load("unknown");
    EXPECT_THAT(kit->loads, IsEmpty());
    // Outside France "local" would have a group.
    EXPECT_FALSE(Ready("local"));
}

TEST_F(AdLayerTest, AFailedUnitHandsOnToTheNextOneNotWaitingOutItsError) {
    ADTrader::inst()->Load("one");
    LoadFailed("A");
    EXPECT_THAT(kit->loads, ElementsAre("A", "B"));
    LoadFailed("B");
    // A and B failed at 0 and wait 5 s, so neither can be loaded at 2. Once C has failed too,
    // there is nothing left to ask for until A comes free at 5, which the load at 6 finds.
    At(2);
    ADTrader::inst()->Load("one");
    LoadFailed("C");
    EXPECT_THAT(kit->loads, ElementsAre("A", "B", "C"));
    At(6);
    ADTrader::inst()->Load("one");
    EXPECT_THAT(kit->loads, ElementsAre("A", "B", "C", "A"));
}

TEST_F(AdLayerTest, ADisplayFailureClosesTheShowWithoutARewardOnce) {
    ADTrader::inst()->Load("one");
    Loaded("A");
    std::optional<bool>& closed = Show("one");
    kit->rewarded.displayFailed.Send("A", "broken");
    RunFrames(2);
    EXPECT_EQ(closed, false);
    EXPECT_EQ(ADUnitBase::FetchUnit("A")->lastGroupShown(), "");
    // B is asked for next, so failing to show hands on just as failing to load does.
    EXPECT_THAT(kit->loads, ElementsAre("A", "B"));
}

TEST_F(AdLayerTest, AGroupWaitsTwiceItsCooldownAtFirstAndItsCooldownAfterEachShow) {
    ADTrader::inst()->Load("either");
    Loaded("S");
    Loaded("F");
    // The cool-down of 30 makes a first wait of 60, so at 59.5 "slow" is still closed though S is
    // loaded. "either" is open through "fast", and F is shown although "slow" stands first in its
    // list.
    At(59.5f);
    EXPECT_FALSE(Ready("slow"));
    EXPECT_TRUE(Ready("either"));
    Show("either");
    EXPECT_THAT(kit->shows, ElementsAre("F"));
    Close("F", true);
    At(60.5f);
    EXPECT_TRUE(Ready("slow"));
    Show("slow");
    Close("S", true);
    // S was shown at 60.5, so the cool-down lasts until 90.5. S is loaded again first, so that the
    // cool-down is the one thing that can keep "slow" closed.
    At(80);
    ADTrader::inst()->Load("slow");
    Loaded("S");
    EXPECT_FALSE(Ready("slow"));
    // Groups of the same cool-down share it.
    ADTrader::inst()->Load("twin");
    Loaded("T");
    EXPECT_FALSE(Ready("twin"));
    // T has never been shown, yet "twin" was closed at 80 by the show of S and opens now, past
    // 90.5.
    At(90.6f);
    EXPECT_TRUE(Ready("twin"));
    // Marking restarts the wait at 90.6, so it ends at 120.6, just before the next check.
    AdAgent::MarkGroupsOnCD();
    EXPECT_FALSE(Ready("twin"));
    At(120.7f);
    EXPECT_TRUE(Ready("slow"));
}

TEST_F(AdLayerTest, TheQueueRunsSixLoadsAtOnceAndThenTheHeaviestFirst) {
    const std::string document = R"({"maxApplovinApp": "key", "units": [
        {"code": "u1", "unit": "u1", "platform": "maxapplovin", "format": "reward.video"},
        {"code": "u2", "unit": "u2", "platform": "maxapplovin", "format": "reward.video"},
        {"code": "u3", "unit": "u3", "platform": "maxapplovin", "format": "reward.video"},
        {"code": "u4", "unit": "u4", "platform": "maxapplovin", "format": "reward.video"},
        {"code": "u5", "unit": "u5", "platform": "maxapplovin", "format": "reward.video"},
        {"code": "u6", "unit": "u6", "platform": "maxapplovin", "format": "reward.video"},
        {"code": "light", "unit": "light", "platform": "maxapplovin", "format": "reward.video", "weight": 5},
        {"code": "heavy", "unit": "heavy", "platform": "maxapplovin", "format": "reward.video", "weight": 9}]})";
    ADTrader::inst()->Deploy(document, *ADTrader::Parse(document));
    // The first six fill the slots. "light" is asked for twice but queued once, and "heavy" with
    // weight 9 goes ahead of it with 5 although it was asked for last.
    for (const char* code : {"u1", "u2", "u3", "u4", "u5", "u6", "light", "light", "heavy"}) {
        ADUnitBase::FetchUnit(code)->Request(false, -1);
    }
    EXPECT_EQ(kit->loads.Count(), 6);
    EXPECT_THAT(AdReqCenter::inst()->pending(), ElementsAre("heavy", "light"));
    Loaded("u1");
    EXPECT_EQ(kit->loads.back(), "heavy");
    // A load that never answers gives way to one more after the time-out.
    At(61);
    ADUnitBase::FetchUnit("u1")->Request(false, -1);
    EXPECT_EQ(kit->loads.back(), "light");
    EXPECT_EQ(AdReqCenter::inst()->maxCnt(), 6);
}

TEST_F(AdLayerTest, RevenueIsReportedInWholeMillionthsOfADollar) {
    // 0.0012345 is 1234.5 millionths and is reported as 1234. The comparison below is exact,
    // without a tolerance.
    kit->rewarded.revenuePaid.Send("A", 0.0012345);
    // No unit has this id, so its dollar must not be reported.
    kit->rewarded.revenuePaid.Send("elsewhere", 1);
    EXPECT_THAT(paid, ElementsAre(0.001234));
}

TEST_F(AdLayerTest, AnUnreadableDocumentIsNoConfiguration) {
    // "[]" and the text with the number for "scenes" are valid JSON, so the shape is checked as
    // well as the syntax.
    for (const char* text : {"", "[]", "{\"scenes\": 3}", "{oops"}) {
        EXPECT_FALSE(ADTrader::Parse(text)) << text;
    }
}

// --- The game's door ---

class AdLaborTest : public AdLayerTest {
protected:
    void SetUp() override {
        AdLayerTest::SetUp();
        // The flag is true when the music is paused and false when it comes back, so a finished
        // show leaves the pair true, false.
        EventCenter::AddListener(SelfEventType::STOPBACKMUSIC, &caller,
                                 [this](bool pause) { music.Add(pause); });
    }
    // Runs the frames of the close, and the restart of the cool-downs after it.
    void Watch(const std::string& scene, bool rewarded, std::function<void(bool)> then = {}) {
        AdLabor::ShowVideoAd(scene, {&caller, [this, then](bool reward) {
                                         // The reward is noted before `then` runs, so it is on
                                         // record even when `then` fails.
                                         granted.Add(reward);
                                         if (then) then(reward);
                                     }});
        // Touch has to be locked as soon as the show is asked for, before the kit has answered.
        EXPECT_FALSE(UiRoot::inst()->touchable());
        // Closes the show the kit was asked for last, so the scene must have a loaded video when
        // Watch is called.
        Close(kit->shows.back(), rewarded);
    }

    List<bool> music;
    List<bool> granted;
};

TEST_F(AdLaborTest, LoadsAreAskedForAtMostOnceInTwoSecondsOfTheDeviceClock) {
    // With true, a scene that is not ready also asks for its loads; with false it is just a
    // question.
    const auto failedAsk = [](const char* scene) { return AdLabor::IsAvaiable(scene, true); };
    EXPECT_FALSE(failedAsk("one"));
    // Exactly two seconds are not enough; the thousandth below tips it.
    Clock::Advance(2.000);
    EXPECT_FALSE(failedAsk("slow"));
    EXPECT_THAT(kit->loads, ElementsAre("A"));
    Clock::Advance(0.001);
    EXPECT_FALSE(AdLabor::IsAvaiable("slow", false));
    EXPECT_FALSE(failedAsk("slow"));
    EXPECT_THAT(kit->loads, ElementsAre("A", "S"));
    // A clock set back waits until it has passed the last ask by as much.
    Clock::Advance(-10);
    EXPECT_FALSE(failedAsk("either"));
    // The last ask was at 2.001. Setting the clock back put it at -7.999, and this brings it to
    // 4.002, again 2.001 later. S is still loading, so F is the one new load.
    Clock::Advance(12.001);
    EXPECT_FALSE(failedAsk("either"));
    EXPECT_THAT(kit->loads, ElementsAre("A", "S", "F"));
}

// The switch alone makes every placement ready; only GM mode as well pays without a video.
TEST_F(AdLaborTest, FreeVideosNeedGmModeAsWellAsTheSwitch) {
    GameModel::inst()->gmFreeAd = true;
    EXPECT_TRUE(AdLabor::IsAvaiable("unknown", false));
    AdLabor::ShowVideoAd("unknown", {&caller, [this](bool reward) { granted.Add(reward); }});
    // The placement counts as ready, but the show takes the normal way, finds no video and answers
    // false.
    EXPECT_THAT(granted, ElementsAre(false));
    granted.clear();
    music.clear();
    // Read after the show above, which may have counted; the free video must add nothing to it.
    const int shown = game().totalVideos();
    GameManager::inst()->cheat = true;
    EXPECT_TRUE(AdLabor::IsAvaiable("unknown", false));
    AdLabor::ShowVideoAd("unknown", {&caller, [this](bool reward) { granted.Add(reward); }});
    EXPECT_THAT(granted, ElementsAre(true));
    EXPECT_THAT(music, IsEmpty());
    EXPECT_EQ(game().totalVideos(), shown);
}

TEST_F(AdLaborTest, EveryCloseGivesTheUiAndTheMusicBack) {
    ADTrader::inst()->Load("one");
    Loaded("A");
    Watch("one", true);
    // Nothing ready: the answer comes at once.
    AdLabor::ShowVideoAd("one", {&caller, [this](bool reward) { granted.Add(reward); }});
    EXPECT_THAT(granted, ElementsAre(true, false));
    // The second pair belongs to the show that had no video: it too pauses the music and gives it
    // back.
    EXPECT_THAT(music, ElementsAre(true, false, true, false));
    EXPECT_TRUE(UiRoot::inst()->touchable());
    EXPECT_EQ(game().totalVideos(), 2);
    // Each close asks for the next video.
    EXPECT_THAT(kit->loads, ElementsAre("A", "A"));

    Loaded("A");
    // An error in the screen's own callback must end in the log and not leave touch locked or the
    // music paused.
    Watch("one", false, [](bool) { Fail("the screen broke"); });
    ExpectErrors("the screen broke");
    EXPECT_THAT(granted, ElementsAre(true, false, false));
    EXPECT_TRUE(UiRoot::inst()->touchable());
    EXPECT_EQ(music.back(), false);

    // A video that the kit cannot show closes as well.
    Loaded("A");
    // Not done with Watch, which would end the show by hiding it.
    AdLabor::ShowVideoAd("one", {&caller, [this](bool reward) { granted.Add(reward); }});
    ASSERT_FALSE(UiRoot::inst()->touchable());
    kit->rewarded.displayFailed.Send(kit->shows.back(), "broken");
    RunFrames(2);
    EXPECT_THAT(granted, ElementsAre(true, false, false, false));
    EXPECT_TRUE(UiRoot::inst()->touchable());
    EXPECT_EQ(music.back(), false);
}

TEST_F(AdLaborTest, AClosedVideoRestartsTheCooldownsATenthOfASecondLater) {
    ADTrader::inst()->Load("either");
    Loaded("S");
    Loaded("F");
    // Past the first wait of 60, so "slow" is open and its S is shown, being first in the list.
    At(100);
    Watch("either", true);
    EXPECT_THAT(kit->shows, ElementsAre("S"));
    ADTrader::inst()->Load("slow");
    Loaded("S");
    // The show at 100 alone closes "slow" until 130. The delayed restart has not run yet, as too
    // few frames have passed.
    At(130.05f);
    EXPECT_TRUE(Ready("slow"));
    At(140);
    // Now the restart runs, with the layer's clock at 140, and closes "slow" until 170.
    RunSeconds(0.2);
    EXPECT_FALSE(Ready("slow"));
    At(170.1f);
    EXPECT_TRUE(Ready("slow"));
}

TEST_F(AdLaborTest, TheAdUserIdIsMadeOnceAndARestoredOneTakesOver) {
    AdLabor::InitMaxSdkUserId();
    const std::string made = Prefs::GetString(PrefsKey::AD_MAXSDK_USER_ID);
    EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(kit->userId, made);
    AdLabor::InitMaxSdkUserId();
    EXPECT_EQ(kit->userId, made);

    Prefs::DeleteKey(PrefsKey::AD_MAXSDK_USER_ID);
    // With no id stored, the one in use is written back. When a different one is stored, as below,
    // that one wins and the kit is told.
    AdLabor::AdoptRestoredUserId();
    EXPECT_EQ(Prefs::GetString(PrefsKey::AD_MAXSDK_USER_ID), made);
    Prefs::SetString(PrefsKey::AD_MAXSDK_USER_ID, "restored");
    AdLabor::AdoptRestoredUserId();
    EXPECT_EQ(kit->userId, "restored");
    EXPECT_EQ(AdLabor::lastMaxUserId(), "restored");
}

TEST_F(AdLaborTest, PlacementsLoadOnlyOnceTheKitHasStarted) {
    const Ref<AdAgent> agent = SceneObject::Create("AdAgent")->Add<AdAgent>();
    RunFrames();
    // Deploy has already asked the kit to start, but that is not enough: the loads wait until the
    // agent hears that the start is complete.
    AdLabor::CheckAllAd();
    EXPECT_THAT(kit->loads, IsEmpty());
    agent->OnMaxAppLovinInitComplete({});
    // F is the unit of "scn_video_relive". Had "one" or "slow" been asked for as well, A or S
    // would be here too.
    EXPECT_THAT(kit->loads, ElementsAre("F"));
}

}  // namespace
}  // namespace tarnwick
