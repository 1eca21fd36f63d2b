/*
 * Plays the purchase, ad and profile sheets by touch and checks what each answers. A test shows a
 * sheet through the presenter with a callback that adds to a local list, runs frames or time,
 * taps, then compares that list. Most lists span several sheets, so a late or second answer from
 * an earlier sheet shows up as an extra entry.
 */
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "services/Service.h"
#include "services/ServicePresenter.h"
#include "support/game/PlayTest.h"
#include "widgets/UiRoot.h"

namespace tarnwick {
namespace {

// The sheets answer touches while the game is locked and paused, as it is during a purchase or an
// ad, and each answers once.
class ServiceSheetsTest : public PlayTest {
protected:
    void SetUp() override {
        driver.Start();
        UiRoot::inst()->SetTouchable(false);
        // With scaled time at a standstill, an ad that counted in it would never reach its end.
        Time::SetScale(0);
        driver.RunFrames(1);
    }

    // The pointer is followed unchecked, so a presenter must be registered before a test calls
    // this.
    static ServicePresenter& Sheets() { return *Service<ServicePresenter>::Find(); }

    // T may be a reference, as in the chooser's const Choice&; the decay makes the list hold plain
    // values. The callback keeps a reference to the list, so the list must outlive any answer.
    template <class T>
    Callback<T> Recorder(List<std::decay_t<T>>& answers) {
        return {&_owner, [&answers](T answer) { answers.Add(answer); }};
    }

private:
    Owner _owner;
};

TEST_F(ServiceSheetsTest, AnAdCountsDownInRealTimeAndMayBeSkipped) {
    List<bool> watched;
    Sheets().ShowAd(2, Recorder<bool>(watched));
    driver.Wait(1);
    EXPECT_EQ(TextOf("txtSeconds"), "1");
    EXPECT_TRUE(watched.empty());
    // 1 s and 1.2 s make 2.2 s, past the ad's 2 s, so it has been watched to its end.
    driver.Wait(1.2);
    EXPECT_EQ(watched, List<bool>{true});
    EXPECT_FALSE(driver.CanTap("btnSkip"));

    Sheets().ShowAd(5, Recorder<bool>(watched));
    driver.RunFrames(1);
    driver.Tap("btnSkip");
    // Longer than the whole 5 s ad: a countdown still running after the skip would add a third
    // answer.
    driver.Wait(6);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(watched, (List<bool>{true, false}));
}

TEST_F(ServiceSheetsTest, APurchaseSheetShowsThePriceAndAnswersOnce) {
    List<bool> confirmed;
    Sheets().ConfirmPurchase({"tarnwick.diamonds.1", "$0.99"}, Recorder<bool>(confirmed));
    driver.RunFrames(1);
    EXPECT_EQ(TextOf("txtPrice"), "$0.99");
    EXPECT_EQ(TextOf("txtName"), "Diamonds");
    // Find throws when no such widget is there, which is how absence is checked.
    EXPECT_THROW(driver.Find("txtRenews"), Fault) << "only a subscription renews";
    driver.Tap("btnConfirm");
    EXPECT_FALSE(driver.CanTap("btnConfirm"));

    Sheets().ConfirmPurchase({"tarnwick.member.supreme", "$19.99", 30, 0},
                             Recorder<bool>(confirmed));
    driver.RunFrames(1);
    EXPECT_EQ(TextOf("txtRenews"), "Lasts 30 days and does not renew by itself");
    EXPECT_THROW(driver.Find("txtTrial"), Fault) << "it has no trial";
    driver.Tap("btnCancel");
    EXPECT_EQ(confirmed, (List<bool>{true, false}));
}

// The sheet names each product as the window that sells it does, and no two products alike: the
// packs of the chapters, each at its own price, by their chapters.
TEST_F(ServiceSheetsTest, APurchaseSheetNamesTheProductAsItsWindowDoes) {
    List<bool> confirmed;
    for (const auto& [product, name] : {
             // Only the first entry names its type; the list's element type is deduced from it and
             // the bare braces convert to it.
             std::pair{"tarnwick.section.1", "Chapter 1 Adventure Pack"},
             {"tarnwick.section.3", "Chapter 3 Adventure Pack"},
             {"tarnwick.heromode.3", "Heroic Chapter 3 Adventure Pack"},
             {"tarnwick.hero.neve", "Hero Pack"},
             {"tarnwick.hero.marlo", "Hero Pack"},
             {"tarnwick.pet.lumen", "Pet Pack"},
             {"tarnwick.armoury.2", "Armory Pack"},
             {"tarnwick.offer.coins.1", "Coin Chest"},
             {"tarnwick.offer.medals.1", "Supply Pack"},
             {"tarnwick.daily.1", "Small Daily Pack"},
             {"tarnwick.daily.2", "Big Daily Pack"},
             {"tarnwick.daily.3", "Grand Daily Pack"},
             {"tarnwick.weekly.1", "Small Weekly Pack"},
             {"tarnwick.weekly.2", "Big Weekly Pack"},
             {"tarnwick.weekly.3", "Grand Weekly Pack"},
             {"tarnwick.diamonds.3", "Diamonds"},
             {"tarnwick.member.diamond", "Diamond Club"},
             {"tarnwick.member.diamond.subscription", "Diamond Member"},
             {"tarnwick.member.supreme", "Supreme Member"},
             {"tarnwick.pass", "Wild Pass"},
             {"tarnwick.pass.subscription", "Wild Pass"},
             {"tarnwick.bounty.1", "Bounty"},
             {"tarnwick.chest.golden", "Legend Chest"},
         }) {
        Sheets().ConfirmPurchase({product, "$0.99"}, Recorder<bool>(confirmed));
        driver.RunFrames(1);
        // Some names repeat, such as Hero Pack, so a failure also prints the product.
        EXPECT_EQ(TextOf("txtName"), name) << product;
        driver.Tap("btnCancel");
    }
}

TEST_F(ServiceSheetsTest, TheChooserGivesAProfileANewNameOrNothing) {
    using Choice = std::optional<std::string>;
    List<Choice> chosen;
    const auto choose = [&](List<std::string> names) {
        Sheets().ChooseProfile(names, Recorder<const Choice&>(chosen));
        driver.RunFrames(1);
    };
    choose({"Traveller", "Wren"});
    // Rows count from 0, so this is Wren.
    driver.Tap("lstProfile.1");
    choose({});
    EXPECT_FALSE(driver.CanTap("lstProfile"));
    // The refused tap leaves the sheet open, and the same sheet then takes the typed name.
    driver.Tap("btnNew");
    EXPECT_EQ(chosen.Count(), 1) << "a blank name is no profile";
    driver.Tap("inputName");
    // The answer expected is "Ash", without the spaces around it.
    driver.Type("  Ash ");
    driver.Tap("btnNew");
    choose({"Traveller"});
    // Cancelling answers with nullopt, so the caller still hears back once.
    driver.Tap("btnCancel");
    EXPECT_EQ(chosen, (List<Choice>{"Wren", "Ash", std::nullopt}));
}

}  // namespace
}  // namespace tarnwick
