#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "game/store/StoreModel.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "support/game/Languages.h"
#include "support/game/PlayTest.h"
#include "support/game/TextFit.h"

namespace tarnwick {
namespace {

// The windows of the modes, the offers, the passes, the daily rewards and the shops, whose badges,
// prices, counts and titles are written by code as they open; and the tabs that each shows in turn.
struct Visit {
    const char* window;
    std::vector<const char*> tabs;
};
const Visit VISITS[] = {
    // The expedition.
    {"ExpeditionWindow"},
    {"ExpeditionHeroSelectWindow"},
    {"ExpeditionUseHornWindow"},
    {"ExpeditionSkillWindow"},
    {"ExpeditionGoToBattleWindow"},
    {"ExpeditionGoToLimitTimeSurviveWindow"},
    {"ExpeditionGoToSurpriseChestWindow"},
    {"ExpeditionRestoreHpWindow"},
    {"ExpeditionGoToNextFloorWindow"},
    {"ExpeditionReviveWindow"},
    {"ExpeditionRankWindow"},
    {"ExpeditionResetWindow"},
    {"ExpeditionRewardWindow"},
    {"ExpeditionSelectSkillWindow"},
    {"ExpeditionFloorPassWindow"},
    {"ExpeditionRewardTimeWindow"},
    // The activities and the second expedition.
    {"ActivitySectionSelectDifficultyWindow"},
    {"ActivitySectionBuyEnterCountWindow"},
    {"ActivitySweepWindow"},
    {"Expedition2SeasonRewardWindow"},
    {"Expedition2SeasonRewardPreviewWindow"},
    {"Expedition2ResultWindow"},
    // The bar.
    {"BarDialogUniversalWindow"},
    {"BarDialogPokerWindow"},
    {"BarDialogRouletteWindow"},
    {"BarDialogMysteryShopWindow"},
    {"TexasHoldemPokerRulesWindow"},
    {"SuperRouletteWindow"},
    {"SuperRouletteShowItemWindow"},
    {"SuperRouletteConfirmCloseWindow"},
    {"SuperRouletteItemPackageWindow"},
    // The offers and the passes.
    {"PurchaseThemeGiftWindow"},
    {"PurchaseStoreSaleWindow"},
    {"PurchaseEquipChestGoldenWindow"},
    {"PurchaseWindowGoldWindow"},
    {"PurchaseWindowEquipWindow"},
    {"PurchaseWindowMaterialWindow"},
    {"PurchaseWindowHeroUpgradeWindow"},
    {"PurchaseWindowHeroAwakeWindow"},
    {"PurchaseHeroGiftWindow"},
    {"SecondDayGiftWindow"},
    {"PurchaseWindowPetGiftWindow"},
    {"PurchaseWindowPetUpWindow"},
    {"PurchaseWindowEquipGiftWindow"},
    {"MatchTokenWindow"},
    {"BuyMatchTokenWindow"},
    {"BuyMatchToken2Window"},
    {"BountyTokenWindow"},
    {"MemberSubscriptionWindow"},
    // The daily windows.
    {"SignInWindow"},
    {"DailyGiftWindow"},
    {"TimeRewardWindow"},
    {"FastTimeRewardWindow"},
    // The shops.
    {"MainShopWindow", {"btnPageSourlStone", "btnPageChip", "btnExpedition2"}},
    {"MainShopTipWindow"},
    {"BuyDiamondWindow"},
    {"DiamondToCoinWindow"},
    {"StoreEquipChestShowWindow"}};

// A rich player in each language opens each of these windows over the home page; every text that
// it shows, whoever wrote it, fits its box without shrinking below the smallest type.
class WindowTextsTest : public PlayTest, public testing::WithParamInterface<LangueConfig> {};

TEST_P(WindowTextsTest, EveryShownTextFitsItsBox) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    Prefs::SetString(PrefsKey::LANGUE_CODE, std::string(GetParam().langueCode));
    driver.Start();
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    // The gem shop opens with the hero page, which this save has not yet seen.
    if (!StoreModel::inst()->mainShopUnlocked) StoreModel::inst()->UnlockMainShop();
    std::string faults;
    const auto look = [&](const std::string& where) {
        driver.Wait(1);
        for (const std::string& line :
             Text::Split(TextFitFaultsUnder(driver.Find(""), GetParam()), '\n')) {
            if (!line.empty() && !Text::Contains(faults, line))
                faults += Format("\n{0}: {1}", where, line);
        }
    };
    for (const Visit& visit : VISITS) {
        try {
            driver.Open(visit.window);
            look(visit.window);
            for (const char* tab : visit.tabs) {
                driver.Tap(tab);
                look(Format("{0}.{1}", visit.window, tab));
            }
        } catch (const Fault& fault) {
            faults += Format("\n{0}: {1}", visit.window, fault.what());
        }
        WindowManager::CloseAllWindow();
        driver.RunFrames(1);
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(, WindowTextsTest, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
