/*
 * Drives the local ad mediation through loads and shows and compares the events it raises, in
 * order, with an expected list. The handlers added in SetUp append a line for each event to
 * `heard`; LoadAndShow clears that list, makes the requests and runs the frames in which the
 * events arrive. The tests differ in what decides the outcome: a scripted condition, a presenter
 * whose answer the test gives by hand, or a network that is down.
 */
#include "services/Service.h"
#include "services/ServicePresenter.h"
#include "services/local/LocalAdMediation.h"
#include "support/game/OnlineTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the card until the test plays the player.
class CardPresenter : public ServicePresenter {
public:
    void ChooseProfile(const List<std::string>&,
                       Callback<const std::optional<std::string>&> chosen) override {
        chosen(std::nullopt);
    }
    void ConfirmPurchase(const PurchaseOffer&, Callback<bool> confirmed) override {
        confirmed(false);
    }
    void ShowAd(float seconds, Callback<bool> watched) override {
        shownFor = seconds;
        finish = std::move(watched);
    }

    float shownFor = 0;
    // Filled by ShowAd, so a test may call it only after a show has reached the card.
    Callback<bool> finish;
};

// The house ads of the local services, as the kit's events tell them.
class LocalAdsTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        AdUnitEvents& events = kit().rewarded;
        events.loaded.Add(&listener, [this](const std::string& id) { heard.Add("loaded " + id); });
        events.loadFailed.Add(&listener, [this](const std::string& id, const std::string&) {
            heard.Add("load failed " + id);
        });
        events.displayFailed.Add(&listener, [this](const std::string& id, const std::string&) {
            heard.Add("display failed " + id);
        });
        events.rewardReceived.Add(&listener,
                                  [this](const std::string& id) { heard.Add("reward " + id); });
        events.hidden.Add(&listener, [this](const std::string& id) { heard.Add("hidden " + id); });
        events.revenuePaid.Add(&listener, [this](const std::string& id, double dollars) {
            heard.Add("paid " + id);
            // The amount is checked here because the list keeps only the id.
            EXPECT_GT(dollars, 0);
        });
        kit().SetSdkKey("key");
        kit().InitializeSdk();
        RunFrames();
    }
    static AdMediation& kit() { return Must(Service<AdMediation>::Find()); }
    // What the kit said about one load and one show, none of it inside the calls.
    List<std::string> LoadAndShow() {
        heard.clear();
        kit().LoadRewardedAd("unit");
        kit().ShowRewardedAd("early");
        EXPECT_THAT(heard, IsEmpty());
        RunFrames();
        kit().ShowRewardedAd("unit");
        // The two are the load's answer and the failure of "early", which was never loaded. That
        // it is still two right after the show of "unit" means that this show, too, reports
        // nothing inside its call.
        EXPECT_EQ(heard.Count(), 2);
        RunFrames(2);
        return heard;
    }

    Owner listener;
    List<std::string> heard;
};

TEST_F(LocalAdsTest, WithoutACardAShowIsSkippedAndScriptedOutcomesNeedNone) {
    EXPECT_THAT(LoadAndShow(), ElementsAre("loaded unit", "display failed early", "hidden unit"));
    // The scripted outcome goes to the show of the loaded unit alone: the load before it still
    // succeeds and "early" still fails, under SUCCEED and under FAIL.
    conditions->SetNext(LocalConditions::Request::AD, LocalConditions::Outcome::SUCCEED);
    EXPECT_THAT(LoadAndShow(), ElementsAre("loaded unit", "display failed early", "paid unit",
                                           "reward unit", "hidden unit"));
    conditions->SetNext(LocalConditions::Request::AD, LocalConditions::Outcome::FAIL);
    EXPECT_THAT(LoadAndShow(),
                ElementsAre("loaded unit", "display failed early", "display failed unit"));
}

TEST_F(LocalAdsTest, TheCardPaysOnlyWhenItRanOut) {
    CardPresenter& card = Service<ServicePresenter>::Install<CardPresenter>();
    for (const bool watched : {true, false}) {
        LoadAndShow();
        EXPECT_EQ(card.shownFor, LocalAdMediation::CARD_SECONDS);
        // Drops the load's events, so that the list compared below holds only what the answer
        // caused.
        heard.clear();
        card.finish(watched);
        EXPECT_THAT(heard, IsEmpty());
        RunFrames();
        const List<std::string> expected =
            watched ? List<std::string>{"paid unit", "reward unit", "hidden unit"}
                    : List<std::string>{"hidden unit"};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(LocalAdsTest, NothingFillsWhileTheNetworkIsDown) {
    // A failed load is one event just as a good one is, so the count of two inside LoadAndShow
    // holds here as well.
    conditions->networkUp = false;
    EXPECT_THAT(LoadAndShow(),
                ElementsAre("load failed unit", "display failed early", "display failed unit"));
}

}  // namespace
}  // namespace tarnwick
