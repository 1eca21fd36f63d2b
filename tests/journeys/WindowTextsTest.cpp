#include <cctype>

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "game/store/StoreModel.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "support/game/Languages.h"
#include "support/game/LayoutRects.h"
#include "support/game/PlayTest.h"
#include "support/game/TextFit.h"
#include "widgets/Button.h"
#include "widgets/Container.h"

namespace tarnwick {
namespace {

// The windows of the modes, the offers, the passes, the daily rewards and the shops, whose badges,
// prices, counts and titles are written by code as they open, and the taps that lead on from each:
// a window opened directly, or none for the home page.
struct Visit {
    const char* window;
    std::vector<const char*> taps;
};
const Visit VISITS[] = {
    // The expedition.
    {"ExpeditionWindow"},
    {"ExpeditionHeroSelectWindow"},
    {"ExpeditionUseHornWindow"},
    {"ExpeditionSkillWindow"},
    {"ExpeditionGoToBattleWindow"},
    {"ExpeditionGoToLimitTimeSurviveWindow"},
    {"ExpeditionGoToNpcWindow"},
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
    {"TexasHoldemPokerWindow"},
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
    // The daily windows, with the quest pages, and the growth quest.
    {"SignInWindow", {"lstPageBtn.2", "lstPageBtn.3"}},
    {"MainQuestWindow"},
    {"DailyGiftWindow"},
    {"TimeRewardWindow"},
    {"FastTimeRewardWindow"},
    // The shops.
    {"MainShopWindow", {"btnPageSourlStone", "btnPageChip", "btnExpedition2"}},
    {"MainShopTipWindow"},
    {"BuyDiamondWindow"},
    {"DiamondToCoinWindow"},
    {"StoreEquipChestShowWindow"},
    // The pages of the home page: the store, and the activities with the second expedition's card.
    {"", {"frmBottomBar.btnShop"}},
    {"", {"frmBottomBar.btnActivity", "btnTimeLimitChallenge"}},
    // A hand of poker, dealt.
    {"", {"btnPoker", "frmStart1.btnStart"}}};

// The struck-out old prices, by the names the windows give them. Each stands wholly on its button's
// face, clear of the top edge and of the lip, or wholly off the button.
const std::string_view OLD_PRICES[] = {"lblInvalidPrice", "txtInvalidPrice", "txtPriceInvalid",
                                       "frmInvalidPrice", "frmPriceInvalid", "txtCostInvalid"};
// At the design size: the edge's ink and a little air, and the thickest lip of any button.
constexpr float EDGE_CLEARANCE = 10;
constexpr float THICKEST_LIP = 20;

// Where each shown old price under `widget` lies against its button, if it is wrong, one a line.
void GatherOldPriceFaults(const Widget& widget, std::string& faults) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    const bool isOldPrice = std::ranges::find(OLD_PRICES, widget.name) != std::end(OLD_PRICES);
    if (const Button* button = isOldPrice ? ButtonAround(widget) : nullptr) {
        const Rect price = widget.RectIn(button);
        const Vec2 size = button->size();
        const float faceBottom = size.y - THICKEST_LIP - EDGE_CLEARANCE;
        const bool off = price.x + price.width <= 0 || price.x >= size.x ||
                         price.y + price.height <= 0 || price.y >= size.y;
        const bool onFace = price.x >= 0 && price.x + price.width <= size.x &&
                            price.y >= EDGE_CLEARANCE && price.y + price.height <= faceBottom;
        if (!off && !onFace) {
            faults += Format("\n{0} lies from {1} to {2} in a button whose face is {3} to {4} high",
                             widget.Describe(), price.y, price.y + price.height, EDGE_CLEARANCE,
                             faceBottom);
        }
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children()) GatherOldPriceFaults(*child, faults);
    }
}

// Counts read one way everywhere, "x500": a shown text with "X500" or "×500" anywhere in it, at
// the start of a word, is named.
void GatherCountFormFaults(const Widget& widget, std::string& faults) {
    if (!widget.IsShownOnStage() || widget.alpha() <= 0) return;
    const std::string text = widget.text();
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (const std::string_view other : {"X", "×"}) {
        for (size_t at = text.find(other); at != std::string::npos;
             at = text.find(other, at + other.size())) {
            const size_t count = at + other.size();
            const bool wordStart =
                at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
            if (!wordStart || count >= text.size() || !isDigit(text[count])) continue;
            size_t end = count;
            while (end < text.size() && isDigit(text[end])) ++end;
            faults += Format("\n{0} reads \"{1}\", where a count reads x{2}", widget.Describe(),
                             text, text.substr(count, end - count));
        }
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Ref<Widget>& child : container->children())
            GatherCountFormFaults(*child, faults);
    }
}

// A rich player in each language opens each of these windows over the home page; every text that
// it shows, whoever wrote it, fits its box without shrinking below the smallest type; nothing lies
// off the screen, over a close button or over the items of a list; no old price sits on its
// button's edge, and every count is written as the others are.
class WindowTextsTest : public PlayTest, public testing::WithParamInterface<LangueConfig> {};

TEST_P(WindowTextsTest, EveryShownTextFitsItsBoxAndStandsClear) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    Prefs::SetString(PrefsKey::LANGUE_CODE, std::string(GetParam().langueCode));
    driver.Start();
    // The gem shop opens with the hero page, which this save has not yet seen.
    if (!StoreModel::inst()->mainShopUnlocked) StoreModel::inst()->UnlockMainShop();
    std::string faults;
    const auto look = [&](const std::string& where) {
        driver.Wait(2);
        std::string found = TextFitFaultsUnder(driver.Find(""), GetParam());
        GatherOldPriceFaults(driver.Find(""), found);
        GatherCountFormFaults(driver.Find(""), found);
        found += LayoutFaultsUnder(driver.Find(""));
        for (const std::string& line : Text::Split(found, '\n')) {
            if (!line.empty() && !Text::Contains(faults, line))
                faults += Format("\n{0}: {1}", where, line);
        }
    };
    // Back on the home page, with whatever pops up there answered.
    const auto home = [&] {
        WindowManager::CloseAllWindow();
        driver.RunFrames(1);
        if (driver.scene() != "MainScene") {
            driver.Stop();
            driver.Start();
        }
        if (driver.CanTap("frmBottomBar.btnHome")) {
            driver.Tap("frmBottomBar.btnHome");
            driver.Wait(1);
        }
        ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    };
    home();
    for (const Visit& visit : VISITS) {
        const std::string name = *visit.window ? visit.window : "home";
        try {
            if (*visit.window) {
                driver.Open(visit.window);
                look(name);
            }
            for (const char* tap : visit.taps) {
                driver.Tap(tap);
                look(Format("{0}.{1}", name, tap));
            }
        } catch (const Fault& fault) {
            faults += Format("\n{0}: {1} (over {2})", name, fault.what(),
                             Text::Join(driver.windows(), ", "));
        }
        home();
    }
    // Each of the home page's ways into its modes, offers and daily windows, as a player finds it.
    for (const std::string& button : Driver::ModeButtons()) {
        // A battle is not one of them.
        if (button == "btnStart" || !driver.CanTap(button)) continue;
        driver.Tap(button);
        look(button);
        home();
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(, WindowTextsTest, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
