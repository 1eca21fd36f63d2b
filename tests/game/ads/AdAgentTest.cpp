/*
 * Takes the ad agent through a whole online start and checks what it leaves behind in the ad
 * layer, the saved counters, the warnings and the analytics file. Every test calls Start, which
 * goes online first and then starts the ads; remote values are set before it. The revenue tests
 * pay through Paid and read the outcome with RevenueEvents, which keeps a read position so that a
 * call returns just what was written since the last one.
 */
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "game/ads/ADTrader.h"
#include "game/ads/ADUnitBase.h"
#include "game/ads/ADUtil.h"
#include "game/ads/AdLabor.h"
#include "game/data/PrefsKey.h"
#include "support/game/Ads.h"
#include "support/game/OnlineTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdAgentTest : public OnlineTest {
protected:
    void Start() {
        GoOnline();
        agent = StartAds();
    }
    // The revenue events recorded since the last call.
    List<std::string> RevenueEvents() {
        // A missing file reads as empty text. `substr` accepts a position equal to the length but
        // throws beyond it, so the file may only grow between calls.
        const std::string text =
            Files::Read(folder.path() / "first/analytics.jsonl").value_or("").substr(_read);
        _read += text.size();
        List<std::string> events;
        // The result is grouped by this list, not by the order in the file, so expectations name
        // the revenue event first and then the stages from 50 down to 30.
        for (const char* name : {"Total_Ads_Revenue_001", "AdLTV_OneDay_Top50Percent",
                                 "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent"}) {
            for (size_t at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + 1)) {
                events.Add(name);
            }
        }
        return events;
    }
    void Paid(float dollars) {
        // The total is raised before the agent is told, so the agent finds the payment already in
        // it.
        game().SetTotalAdPaid(game().totalAdPaid() + dollars);
        AdAgent::OnAdPaid(dollars);
        RunFrames();
    }

    Ref<AdAgent> agent;

private:
    size_t _read = 0;
};

TEST_F(AdAgentTest, ThePackagedPlacementsLoadOnceTheKitHasStartedAndDeployOnce) {
    Start();
    for (const char* scene : AdSceneName::ALL) EXPECT_TRUE(ADTrader::inst()->IsAvaiable(scene));
    // Holding the unit keeps it alive, so a rebuilt one could not get the same address and pass as
    // the old one.
    const Shared<ADUnitBase> unit = ADUnitBase::units().Values().front();
    agent->InitAd();
    EXPECT_EQ(ADUnitBase::units().Values().front(), unit);
}

// Where no window is open, the screen is the logical one at the standard density.
TEST_F(AdAgentTest, TheLayerIsToldTheScreenAndWorksOutItsSizeForNativeLayouts) {
    EXPECT_EQ(ADUtil::host().standardDpi, 160);
    EXPECT_EQ(ADUtil::dipSize(), glm::ivec2(0));
    Start();
    EXPECT_EQ(ADUtil::host().screenSize, glm::ivec2(720, 1280));
    EXPECT_EQ(ADUtil::host().dpi, 160);
    EXPECT_EQ(ADUtil::dipSize(), glm::ivec2(720, 1280));
    ASSERT_TRUE(ADUtil::host().needTrapNativeInterstitial);
    ASSERT_TRUE(ADUtil::host().nativeInterstitialCaught);

    ADUtil::Host dense = ADUtil::host();
    // 1081 * 160 / 480 is 360.33 and comes out as 360; 2340 gives exactly 780.
    dense.screenSize = {1081, 2340};
    dense.dpi = 480;
    ADUtil::Init(dense);
    EXPECT_EQ(ADUtil::dipSize(), glm::ivec2(360, 780));
}

TEST_F(AdAgentTest, AnUnreadableRemoteDocumentGivesWayToThePackagedOne) {
    SetRemoteValue("Ad_Cfg_V1", "{\"scenes\": [{\"code\": ");
    Start();
    EXPECT_TRUE(WasWarned("the remote ad configuration is not readable"));
    EXPECT_TRUE(ADTrader::inst()->IsAvaiable(AdSceneName::SCN_VIDEO_RELIVE));
}

TEST_F(AdAgentTest, SmallRevenueWaitsForACent) {
    Start();
    // Called to move the read position past whatever the start wrote.
    RevenueEvents();
    Paid(0.0099f);
    EXPECT_THAT(RevenueEvents(), IsEmpty());
    // 0.0099 + 0.0002 passes 0.01. The saved remainder then goes to 0, not to 0.0001, and the next
    // payment of a cent is enough by itself.
    Paid(0.0002f);
    EXPECT_THAT(RevenueEvents(), testing::Contains("Total_Ads_Revenue_001"));
    EXPECT_EQ(AdAgent::saved().accumulateAdPaid001.Get(), 0);
    Paid(0.01f);
    EXPECT_THAT(RevenueEvents(), testing::Contains("Total_Ads_Revenue_001"));
}

TEST_F(AdAgentTest, LifetimeStagesAreReportedOnceEachUpToTheFirstMissingThreshold) {
    SetRemoteValue("AdsLTVThreshold", "[0.5, 1, 2]");
    Start();
    RevenueEvents();
    // 0.4 + 1.1 = 1.5 passes 0.5 and 1, hence stage 2. With 0.6 more it is 2.1 and passes 2, which
    // the payments alone, 1.7, would not.
    game().SetTotalAdPaid(0.4f);
    Paid(1.1f);
    EXPECT_THAT(RevenueEvents(), ElementsAre("Total_Ads_Revenue_001", "AdLTV_OneDay_Top50Percent",
                                             "AdLTV_OneDay_Top40Percent"));
    EXPECT_EQ(Prefs::GetInt(PrefsKey::ADLTV_ONEDAY_CURSTAGE), 2);
    Paid(0.6f);
    EXPECT_THAT(RevenueEvents(), ElementsAre("Total_Ads_Revenue_001", "AdLTV_OneDay_Top30Percent"));
    EXPECT_TRUE(WasWarned("lstLtvThresHold[3] = 0"));
    EXPECT_EQ(AdAgent::saved().curLtvStage.Get(), 3);
}

// A list with anything but numbers in it is no list: no stage is reported from it.
TEST_F(AdAgentTest, AThresholdListWithATextInItCountsAsEmpty) {
    SetRemoteValue("AdsLTVThreshold", "[0.5, \"1\", 2]");
    Start();
    RevenueEvents();
    // 1.1 would have passed 0.5 had the numbers in the list been kept.
    Paid(1.1f);
    EXPECT_THAT(RevenueEvents(), ElementsAre("Total_Ads_Revenue_001"));
    EXPECT_TRUE(WasWarned("lstLtvThresHold[0] = 0"));
    EXPECT_EQ(AdAgent::saved().curLtvStage.Get(), 0);
}

TEST_F(AdAgentTest, ASecondAgentLeavesTheFirstInCharge) {
    Start();
    const Ref<AdAgent> second = SceneObject::Create("AdAgent")->Add<AdAgent>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(AdAgent::inst(), agent);
}

}  // namespace
}  // namespace tarnwick
