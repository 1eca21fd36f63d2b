/*
 * Turns a constant table, grouped by package, into one registry entry for each window.
 * WindowManager::Open looks a class up there by name before it makes anything, so a window without
 * a row cannot be opened: the caller gets null and a warning. The package of the row is what
 * WindowExtend::OnInit loads just before it creates the skin. RegisteWindows therefore has to run
 * before the first Open or Prepare.
 */
#include "game/ui/WinTool.h"

#include <initializer_list>

#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

// Lets a row say what its flag means. With it, the manager finds no single instance of the class,
// so two opens of FlyCoinWindow give two windows side by side. Without it, a second open of a
// window that is showing answers with the first one and a warning.
constexpr bool MULTI_OPEN = true;

struct WindowEntry {
    // Has to match the name that WindowManager derives from the type in Open<T>, letter for
    // letter. The compiler does not check this: after a class is renamed, an old name here shows
    // up only as a refused open at run time.
    const char* windowType;
    // A window with this set cannot be kept by a hide-only close: WindowExtend::OnHide logs an
    // error and disposes it all the same.
    bool multiOpen = false;
};

struct PackageEntry {
    const char* packageName;
    // A view of an array, not its owner. The arrays written inside the braces of PACKAGES live as
    // long as the table does, and a copied entry points to the same array. An entry given its list
    // by a later assignment would be left with a dangling view.
    std::initializer_list<WindowEntry> windows;
};

// Every class of window, by name, under the package that holds its skin.
// clang-format off
const PackageEntry PACKAGES[] = {
    {"GameStartAnimation", {{"GameStartAnimationWindow"}}},
    {"Common", {{"GetItemWindow"}, {"ContinueBattleWindow"}, {"GameTipFrame2Window"},
        {"FlyDiamondWindow", MULTI_OPEN}, {"FlyCoinWindow", MULTI_OPEN},
        {"FlyPowerWindow", MULTI_OPEN}, {"FlyDailyQuestPointWindow", MULTI_OPEN},
        {"FlyChipWindow", MULTI_OPEN}, {"BuyPowerWindow"}, {"BattleGuideDialogWindow"},
        {"TexasHoldemPokerGuideDialogWindow"}, {"AskWindow"}, {"ItemInfoWindow"},
        {"GetItemWayWindow"}, {"ImproveAbilityWayWindow"}}},
    {"EnterSceneLoad", {{"EnterMainLoadWindow"}, {"EnterBattleLoadWindow"},
        {"EnterExpedition2NextFloorLoadWindow"}, {"EnterBarLoadWindow"}}},
    {"Main", {{"SectionSelectWindow"}}},
    {"Equip", {{"EquipInfoWindow"}, {"EquipCompoundWindow"}, {"EquipOnceCompoundWindow"},
        {"EquipCompoundSuccessWindow"}, {"EquipResetWindow"}}},
    {"TimeReward", {{"TimeRewardWindow"}, {"FastTimeRewardWindow"}}},
    {"Setting", {{"SettingWindow"}, {"LangueSelectWindow"}}},
    {"Hero", {{"HeroOnlineNotifyWindow"}, {"HeroSelectWindow"}, {"HeroUpgradeWindow"},
        {"NewHeroWindow"}, {"HeroFetterWindow"}, {"HeroStarUpSuccessWindow"}}},
    {"Talent", {{"TalentUpgradeCompleteWindow"}}},
    {"ActivitySection", {{"ActivitySectionBuyEnterCountWindow"},
        {"ActivitySectionSelectDifficultyWindow"}, {"ActivitySweepWindow"},
        {"Expedition2SeasonRewardWindow"}, {"Expedition2SeasonRewardPreviewWindow"}}},
    {"Store", {{"StoreEquipChestOpenOneWindow"}, {"StoreEquipChestOpenMultiWindow"},
        {"StoreOpenOnePetEggWindow"}, {"StoreOpenMultiPetEggWindow"}, {"StoreEquipChestShowWindow"},
        {"PurchaseThemeGiftWindow"}, {"PurchaseStoreSaleWindow"},
        {"PurchaseEquipChestGoldenWindow"}, {"BuyDiamondWindow"}, {"MemberSubscriptionWindow"}}},
    {"MainShop", {{"MainShopWindow"}, {"MainShopTipWindow"}}},
    {"GM", {{"InGameGMWindow"}, {"GMVerifyCodeWindow"}}},
    {"Battle", {{"SurpriseChestWindow"}, {"SurpriseChestWatchAdWindow"},
        {"BattleLuckyWheel1Window"}, {"BattleLuckyWheel2Window"}, {"BattlePauseWindow"},
        {"BattleMultipleHeroSelectHeroWindow"}, {"BattleSelectSkillWindow"},
        {"BattleSelect5SkillWindow"}, {"GoHomeWindow"}, {"BattleReliveWindow"},
        {"BattleAngelWindow"}, {"BattleDevilWindow"}, {"BattleMysteryManWindow"},
        {"BattleLuckyStarWindow"}, {"HeroSuperSkillTachieWindow"},
        {"TimeLimitSurvivePassMapEffectWindow"}, {"BattleForgingWindow"},
        {"ExpeditionRewardTimeWindow"}}},
    {"HandDirectionSelect", {{"HandDirectionSelectWindow"}}},
    {"Result", {{"ResultWinEffectWindow"}, {"ResultWindow"}, {"ResultChallengeWindow"},
        {"ResultPassiveSkillWindow"}, {"ResultPlayerUpgradeWindow"}, {"ExpeditionBattleFailWindow"},
        {"Expedition2ResultWindow"}}},
    {"DiamondToCoin", {{"DiamondToCoinWindow"}}},
    {"AchievementReward", {{"AchievementRewardWindow"}}},
    {"Evaluate", {{"EvaluateWindow"}, {"ContactUsWindow"}}},
    {"MatchToken", {{"MatchTokenWindow"}, {"BuyMatchTokenWindow"}, {"BuyMatchToken2Window"},
        {"MatchTokenSubscribeTipWindow"}}},
    {"DailyGift", {{"DailyGiftWindow"}}},
    {"PurchaseWindow", {{"PurchaseWindowGoldWindow"}, {"PurchaseWindowEquipWindow"},
        {"PurchaseWindowMaterialWindow"}, {"PurchaseWindowHeroUpgradeWindow"},
        {"PurchaseWindowHeroAwakeWindow"}, {"PurchaseHeroGiftWindow", MULTI_OPEN},
        {"SecondDayGiftWindow"}, {"PurchaseWindowPetGiftWindow", MULTI_OPEN},
        {"PurchaseWindowPetUpWindow"}, {"PurchaseWindowEquipGiftWindow", MULTI_OPEN}}},
    {"Roulette", {{"SuperRouletteWindow"}, {"SuperRouletteShowItemWindow"},
        {"SuperRouletteConfirmCloseWindow"}, {"SuperRouletteItemPackageWindow"}}},
    {"SignIn", {{"SignInWindow"}}},
    {"Bar", {{"BarDialogUniversalWindow"}, {"BarDialogPokerWindow"}, {"BarDialogRouletteWindow"},
        {"BarDialogMysteryShopWindow"}}},
    {"TexasHoldemPoker", {{"TexasHoldemPokerWindow"}, {"TexasHoldemPokerRulesWindow"}}},
    {"Expedition", {{"ExpeditionWindow"}, {"ExpeditionHeroSelectWindow"},
        {"ExpeditionUseHornWindow"}, {"ExpeditionSkillWindow"}, {"ExpeditionGoToBattleWindow"},
        {"ExpeditionGoToNpcWindow"}, {"ExpeditionGoToLimitTimeSurviveWindow"},
        {"ExpeditionGoToSurpriseChestWindow"}, {"ExpeditionRestoreHpWindow"},
        {"ExpeditionAngelWindow"}, {"ExpeditionDevilWindow"}, {"ExpeditionGoToNextFloorWindow"},
        {"ExpeditionReviveWindow"}, {"ExpeditionRankWindow"}, {"ExpeditionResetWindow"},
        {"ExpeditionRewardWindow"}, {"ExpeditionForgingWindow"}, {"ExpeditionSelectSkillWindow"},
        {"ExpeditionFloorPassWindow"}}},
    {"Pet", {{"SelectPetWindow"}, {"PetInfoWindow"}, {"PetResetWindow"}, {"NewPetWindow"},
        {"PetStarUpSuccessWindow"}}},
    {"PlayerInfo", {{"PlayerInfoWindow"}, {"OtherPlayerInfoWindow"}, {"PlayerNameChangeWindow"}}},
    {"MainQuest", {{"MainQuestWindow"}}},
    {"BountyToken", {{"BountyTokenWindow"}}},
};
// clang-format on

}  // namespace

// The registry keeps the first entry for a name. A second run would change nothing, but would log
// a warning for each row, and a class listed under two packages stays with the earlier one.
void WinTool::RegisteWindows() {
    for (const PackageEntry& package : PACKAGES) {
        for (const WindowEntry& window : package.windows) {
            // The order is that of the fields of WindowInfo. The first two are both strings, so
            // swapping them would still compile, and would register the package's name as a
            // window. The FlyCoinWindow row becomes {"Common", "FlyCoinWindow", true}, and
            // AskWindow, which gives no flag, becomes {"Common", "AskWindow", false}.
            WindowManager::Register({package.packageName, window.windowType, window.multiOpen});
        }
    }
}

}  // namespace tarnwick
