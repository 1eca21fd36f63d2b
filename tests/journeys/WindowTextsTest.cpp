#include <cctype>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "game/battle/enemies/EnemyBehaviour.h"
#include "game/battle/enemies/MapCharacters.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/DropItemBehaviour.h"
#include "game/battle/screens/BattleBanners.h"
#include "game/battle/screens/SkillCards.h"
#include "game/battle/screens/UIBattleFrame.h"
#include "game/battle/screens/UIDropItem.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/equipment/EquipDefine.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/screens/EquipInfoWindow.h"
#include "game/equipment/screens/EquipOnceCompoundWindow.h"
#include "game/home/GuideModel.h"
#include "game/home/SectionChoice.h"
#include "game/items/TalentModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/modes/Expedition2Model.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/StoreEquipChestWindows.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "playtest/Bot.h"
#include "playtest/WidgetSearch.h"
#include "support/Rects.h"
#include "support/game/BattleOverlays.h"
#include "support/game/ChapterTitles.h"
#include "support/game/Drops.h"
#include "support/game/EmptyBands.h"
#include "support/game/Languages.h"
#include "support/game/LayoutRects.h"
#include "support/game/Marks.h"
#include "support/game/Overlaps.h"
#include "support/game/PlayTest.h"
#include "support/game/Spills.h"
#include "support/game/TextColour.h"
#include "support/game/TextFit.h"
#include "support/game/Tips.h"
#include "widgets/Button.h"
#include "widgets/Container.h"
#include "widgets/Graph.h"
#include "widgets/Placement.h"
#include "widgets/ScrollPane.h"
#include "widgets/Stage.h"
#include "widgets/TextField.h"
#include "widgets/UiRoot.h"
#include "widgets/WorldPanel.h"

namespace tarnwick {
namespace {

// The windows of the modes, the offers, the passes, the daily rewards and the shops, whose badges,
// prices, counts and titles are written by code as they open, and the taps that lead on from each:
// a window opened directly, or none for the home page.
struct Visit {
    const char* window;
    std::vector<const char*> taps;
    // Whether it shows a figure that hovers all the while, looked at through its loop.
    bool hovers = false;
    // How long it moves as it opens, and closes of itself, looked at all the while: its pieces
    // come in, fly, land and go.
    double animates = 0;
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
    {"Expedition2ResultWindow", {}, false, 5},
    // The bar.
    {"BarDialogUniversalWindow"},
    {"BarDialogPokerWindow"},
    {"BarDialogRouletteWindow"},
    {"BarDialogMysteryShopWindow"},
    {"TexasHoldemPokerWindow"},
    {"TexasHoldemPokerRulesWindow"},
    {"TexasHoldemPokerGuideDialogWindow", {}, false, 5},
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
    {"SignInWindow", {"lstPageBtn.2", "lstPageBtn.3"}, true},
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
    {"StoreEquipChestOpenMultiWindow", {}, false, 7},
    {"StoreOpenMultiPetEggWindow", {}, false, 7},
    // The hero page, with each hero not yet met and the way that it is unlocked.
    {"HeroSelectWindow", {"lstLockedHero.*"}},
    // The pages of the home page: the store, and the activities with the second expedition's card.
    {"", {"frmBottomBar.btnShop"}},
    {"", {"frmBottomBar.btnActivity", "btnTimeLimitChallenge"}},
    // A hand of poker, dealt.
    {"", {"btnPoker", "frmStart1.btnStart"}}};

// The struck-out old prices, by the names the windows give them. Each stands wholly on its button's
// face, clear of the top edge with the highlight under it and of the lip, or wholly off the button.
const std::string_view OLD_PRICES[] = {"lblInvalidPrice", "txtInvalidPrice", "txtPriceInvalid",
                                       "frmInvalidPrice", "frmPriceInvalid", "txtCostInvalid"};
// At the design size: the edge's ink and a little air; the ink, the highlight under it at its
// tallest and a little air; and the thickest lip of any button.
constexpr float EDGE_CLEARANCE = 10;
constexpr float FACE_TOP = 30;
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
                            price.y >= FACE_TOP && price.y + price.height <= faceBottom;
        if (!off && !onFace) {
            faults +=
                Format("\n{0} lies from {1} to {2} in a button whose face is {3} to {4} high",
                       widget.Describe(), price.y, price.y + price.height, FACE_TOP, faceBottom);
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

// A fault's line without its figures.
std::string Placeless(const std::string& line) {
    std::string shape;
    for (const char c : line) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') shape += c;
    }
    return shape;
}

// Long enough for the bot to meet the angel; looks a second while it is there; drops enough to
// lie under each part of the top bar.
constexpr int LONGEST_FIGHT = 120;
constexpr int MARK_LOOKS = 9;
// A player who walks away from the angel, down its map, as far as its door, sees it at the top of
// the screen: the stick held towards the screen's foot, looked at as often as the mark.
constexpr int WALK_AWAY_LOOKS = 3 * MARK_LOOKS;
constexpr Vec2 STICK{360, 900};
constexpr Vec2 STICK_DOWN{0, 28};
constexpr int FEW_DROPS = 4;
constexpr int WALK_FRAMES = 30;
constexpr const char* HERO_BAR = "the hero's bar";
constexpr Vec2 IN_THE_OPEN[] = {{340, 1100}, {740, 1100}};
// How far under a bar a drop lies whose name, over it, would stand on the bar.
constexpr float NAME_OVER_THING[] = {60, 85, 110};

// The longest that a window takes to come to rest, in seconds, as ten prizes fly out of a chest.
constexpr int LONGEST_SETTLING = 8;
// An Epic crossbow, and how long a purple chest takes to show it and bring up its buttons, less
// the look's own wait.
constexpr const char* EPIC_PIECE = "1004";
constexpr double CHEST_REVEAL_SECONDS = 3;

// Windows that only a battle shows, by their packages, and those that no player opens: the
// developers' tools behind their gate.
const std::string_view BATTLE_PACKAGES[] = {"Battle", "Result", "HandDirectionSelect"};
const std::string_view NOT_A_PLAYERS[] = {"InGameGMWindow", "GMVerifyCodeWindow"};

// The screens shown on the way into a battle, which read the battle that is set up.
const std::string_view INTO_BATTLE[] = {"EnterBattleLoadWindow",
                                        "EnterExpedition2NextFloorLoadWindow"};

bool InBattle(const std::string& window) {
    if (std::ranges::find(INTO_BATTLE, window) != std::end(INTO_BATTLE)) return true;
    const WindowInfo* info = WindowManager::GetWindowInfo(window);
    return info &&
           std::ranges::find(BATTLE_PACKAGES, info->packageName) != std::end(BATTLE_PACKAGES);
}

// How often, and how far apart, a tip is looked at as it rises and fades.
constexpr int TIP_LOOKS = 6;
constexpr double TIP_LOOK_SECONDS = 0.5;

// What a window brings in as it opens, by flights, stamps and slides a few tenths of a second long,
// is looked at every few frames.
constexpr int ANIMATION_LOOK_FRAMES = 3;

// A figure that hovers moves all the while: it is looked at through the longest of its loops.
constexpr int FIGURE_LOOKS = 8;
constexpr double FIGURE_LOOP_SECONDS = 1.6;

// What a purchase brings, over which its end shows a tip.
const char* const PURCHASE_REVEALS[] = {"NewPetWindow", "NewHeroWindow", "GetItemWindow"};

// The pages of the home page, by their buttons on the bottom bar and the frames they show.
const std::pair<const char*, const char*> PAGES[] = {
    {"frmBottomBar.btnShop", "frmStore"},
    {"frmBottomBar.btnChar", "frmEquip"},
    {"frmBottomBar.btnHome", "frmMain"},
    {"frmBottomBar.btnActivity", "frmActivitySection"},
    {"frmBottomBar.btnTalent", "frmTalent"}};

// A lesson hand's bob, and the looks taken through it.
constexpr double BOB_SECONDS = 1;
constexpr int BOB_LOOKS = 8;

// The steps of the lessons outside battles that a player meets, in their order, and the windows
// that point at a step of their own.
const char* const LESSONS[] = {GuideKey::OPEN_STORE_EQUIP_CHEST_BLUE,
                               GuideKey::EQUIP_FIRST_WEAPON,
                               GuideKey::PUT_ON_EQUIPMENT_TO_EMPTY_SLOT1,
                               GuideKey::ENTER_BATTLE,
                               GuideKey::CLICK_MAIN_QUEST,
                               GuideKey::GET_MATCH_TOKEN_REWARD,
                               GuideKey::GET_ACHIEVEMENT_REWARD,
                               GuideKey::TALENT_UPGRADE,
                               GuideKey::RECEIVE_FAST_TIME_REWARD,
                               GuideKey::UNLOCK_NEW_HERO,
                               GuideKey::HERO_CHANGE,
                               GuideKey::GO_TO_ACTIVITY_SECTION,
                               GuideKey::SELECT_ACTIVITY_DIFFICULTY,
                               GuideKey::GO_TO_HERO_MODE_SECTION,
                               GuideKey::EQUIP_UPGRADE,
                               GuideKey::EQUIP_COMPOUND,
                               GuideKey::HERO_UPGRADE,
                               GuideKey::GO_TO_BAR,
                               GuideKey::GO_TO_EXPEDITION,
                               GuideKey::HERO_AWAKE,
                               GuideKey::OPEN_PET_EGG_GREEN,
                               GuideKey::PET_GO_TO_BATTLE,
                               GuideKey::PET_UPGRADE,
                               GuideKey::OPEN_EQUIP_CHEST_PURPLE,
                               GuideKey::PUT_ON_NECKLACE_OR_RING};
const char* const LESSON_WINDOWS[] = {
    "AchievementRewardWindow", "FastTimeRewardWindow", "MatchTokenWindow",
    "MainQuestWindow",         "HeroSelectWindow",     "ActivitySectionSelectDifficultyWindow",
    "SelectPetWindow"};

// Looks each second at what comes and goes in a moment: the last seconds' count, the banners.
constexpr int QUICK_LOOKS = 4;
// A super skill's kills, praised as a skill just won is told of.
constexpr int SUPER_SKILL_KILLS = 3;
// The enemies' band, counting what is left of the last stretch in two figures, once it stands still
// and until it has gone; a surprise room's clock, looked at each second; the seconds of an
// expedition's battles, a minute and more.
constexpr int LAST_STRETCH_COUNT = 12;
constexpr double ALARM_SETTLES = 0.8;
constexpr double ALARM_GOES = 1.2;
constexpr int SURPRISE_LOOKS = 3;
constexpr float EXPEDITION_TIME_USED = 65;

// A rich player in each language, with the section of the widest title chosen, opens every window
// that a player can open, over the home page or in a battle, and every page of the home page;
// every text that it shows, whoever wrote it, fits its box without shrinking below the smallest
// type, and like cards shrink theirs alike; nothing lies off the screen, over a close button, over
// the items of a list or over another text; no list cuts an item that it cannot scroll to, nor
// holds one past its end, and no panel cuts what it holds; no text spills out of its card or
// panel; no old price sits on its button's edge, and every count is written as the others are;
// no text takes its plate's colour, and no effect takes a letter of a word that stands still.
class WindowTextsTest : public PlayTest, public testing::WithParamInterface<LangueConfig> {
protected:
    void Begin() {
        FaultPlay::Fill(FaultPlay::SaveKind::RICH);
        Prefs::SetString(PrefsKey::LANGUE_CODE, std::string(GetParam().langueCode));
        driver.Start();
        // The gem shop opens with the hero page, which this save has not yet seen, and the talents
        // with the second section's end.
        if (!StoreModel::inst()->mainShopUnlocked) StoreModel::inst()->UnlockMainShop();
        TalentModel::inst()->UnlockTalent();
    }
    // Once what moves in as the window opens has come to rest: the faults stay the same from one
    // look to the next.
    void Look(const std::string& where) {
        driver.Wait(2);
        std::string before = Placeless(Found());
        for (int second = 0; second < LONGEST_SETTLING; ++second) {
            driver.Wait(1);
            const std::string now = Placeless(Found());
            if (now == before) break;
            before = now;
        }
        // Drawn once it has come to rest: a text of its plate's colour; then, over a little
        // while, one whose letters an effect takes.
        LookNow(where, colours.Faults(driver));
        Note(during + where, effects.Faults(driver));
    }
    std::string Found() {
        std::string found = TextFitFaultsUnder(driver.Find(""), GetParam());
        GatherOldPriceFaults(driver.Find(""), found);
        GatherCountFormFaults(driver.Find(""), found);
        return found + StageLayoutFaults() + PieceOverlapFaults() + SliverFaults() +
               SpillFaultsUnder(driver.Find("")) + LessonLightFaults() + HomeEmptyBandFaults();
    }
    // Out of a battle, the windows over the home page and the expedition's map; a battle's are
    // looked at with the rest of its screen.
    static std::string HomeEmptyBandFaults() {
        return BattleManager::inst() ? "" : EmptyBandFaults();
    }
    void LookNow(const std::string& place, const std::string& drawn = "") {
        const std::string where = during + place;
        // With WINDOW_TEXTS_SHOTS set to a folder, a picture of each place looked at goes there.
        if (const char* shots = std::getenv("WINDOW_TEXTS_SHOTS")) {
            std::string file = where;
            for (char& c : file)
                if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
            driver.Shot(Format("{0}/{1}-{2}.png", shots, GetParam().langueCode, file));
        }
        Note(where, Found() + BattleFaults() + drawn);
    }
    // A look at the battle as it moves, drawn where it shows a text that the looks before have not.
    void LookInBattle(const std::string& place) { LookNow(place, colours.FaultsInMotion(driver)); }
    void Note(const std::string& where, const std::string& found) {
        for (const std::string& line : Text::Split(found, '\n')) {
            // Once for each place, where things move from frame to frame.
            const std::string place = Placeless(line);
            if (line.empty() || std::ranges::find(places, place) != places.end()) continue;
            places.push_back(place);
            faults += Format("\n{0}: {1}", where, line);
        }
    }
    // Each part of each list of the page, scrolled to in turn.
    void LookThroughPage(const std::string& where, const std::string& page) {
        if (!driver.CanTap(page)) return;
        const auto* frame = dynamic_cast<Container*>(&driver.Find(page));
        if (!frame || !frame->scrollPane()) return;
        ScrollPane& pane = *frame->scrollPane();
        const float step = std::max(pane.viewHeight() * 0.8f, 1.f);
        for (float y = step; y < pane.range().y + step; y += step) {
            pane.SetPosY(std::min(y, pane.range().y));
            driver.Wait(0.3);
            LookNow(Format("{0}, scrolled to {1:F0}", where, pane.posY()));
        }
        pane.ScrollToTop();
    }
    // Into a battle of the chapter, from the home page.
    void IntoBattle() {
        driver.Tap("btnStart");
        driver.WaitUntil([&] { return driver.scene() == "BattleScene" && BattleManager::inst(); },
                         30, "the battle");
    }
    // Back on the home page, with whatever pops up there answered.
    void Home() {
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
    }
    void Show(const std::string& window, const std::vector<const char*>& taps, bool hovers = false,
              double animates = 0) {
        const std::string name = window.empty() ? "home" : window;
        try {
            if (!window.empty()) {
                driver.Open(window);
                LookThroughAnimation(name, animates);
                if (animates > 0 && !driver.windows().Contains(window)) return;
                Look(name);
                if (hovers) LookThroughFigures(name);
                LookAtSkillTips(name);
            }
            for (const std::string tap : taps) {
                // Each row of a list in turn.
                if (tap.ends_with(".*")) {
                    const std::string list = tap.substr(0, tap.size() - 1);
                    for (int row = 0; BringIntoView(list + std::to_string(row)); ++row) {
                        driver.Tap(list + std::to_string(row));
                        Look(Format("{0}.{1}{2}", name, list, row));
                    }
                    continue;
                }
                driver.Tap(tap);
                Look(Format("{0}.{1}", name, tap));
                LookAtSkillTips(Format("{0}.{1}", name, tap));
            }
        } catch (const Fault& fault) {
            faults += Format("\n{0}: {1} (over {2})", name, fault.what(),
                             Text::Join(driver.windows(), ", "));
        }
    }
    // The tip of each skill card that the window shows, opened by its "i" in turn.
    void LookAtSkillTips(const std::string& where) {
        std::vector<Ref<Widget>> buttons;
        for (const Ref<Widget>& widget : VisibleWithin(Ref<Widget>(&driver.Find("")))) {
            if (widget->name == "frmTipBtn" && widget->IsShownOnStage()) buttons.push_back(widget);
        }
        for (const Ref<Widget>& button : buttons) {
            if (!button || !button->IsShownOnStage()) continue;
            driver.TapAt(Stage::ToScreen(button->RectOnStage().centre()));
            const std::string place =
                Format("{0}, with the tip of {1}", where, button->parent()->name);
            Look(place);
            // A tap that puts the tip away must not press what the tip hides.
            for (const Ref<Widget>& tip : VisibleWithin(Ref<Widget>(&driver.Find("")))) {
                if (tip->name != "frmToolTip" || !tip->IsShownOnStage()) continue;
                // Nor hide what the choice weighs: its price, its counts, the hit points.
                const std::string fault =
                    PressedThroughTipFault(*tip, *button->parent()) +
                    CoveredFiguresFault(*tip, *button->parent(), *tip->parent());
                if (!fault.empty()) faults += Format("\n{0}{1}: {2}", during, place, fault);
            }
        }
    }
    // Where the window shows a figure, as it hovers: looked at through the whole of its loop.
    void LookThroughFigures(const std::string& where) {
        const bool figures = std::ranges::any_of(
            VisibleWithin(Ref<Widget>(&driver.Find(""))), [](const Ref<Widget>& widget) {
                const auto* graph = dynamic_cast<const Graph*>(&*widget);
                return graph && widget->IsShownOnStage() && graph->ObjectDrawsModels();
            });
        for (int step = 1; figures && step <= FIGURE_LOOKS; ++step) {
            driver.Wait(FIGURE_LOOP_SECONDS / FIGURE_LOOKS);
            LookNow(Format("{0}, as its figure moves ({1}/{2})", where, step, FIGURE_LOOKS));
        }
    }
    // What moves as the window opens, looked at every few frames for so many seconds.
    void LookThroughAnimation(const std::string& where, double seconds) {
        for (int frame = ANIMATION_LOOK_FRAMES; frame <= seconds * Screen::FRAME_RATE;
             frame += ANIMATION_LOOK_FRAMES) {
            driver.RunFrames(ANIMATION_LOOK_FRAMES);
            LookNow(Format("{0}, as it moves ({1:F2} s)", where,
                           static_cast<double>(frame) / Screen::FRAME_RATE));
        }
    }
    // A tip, as it rises and fades.
    void LookThroughTip(const std::string& where) {
        for (int look = 0; look < TIP_LOOKS && GameTool::IsGameTipShowing(); ++look) {
            LookNow(where);
            driver.Wait(TIP_LOOK_SECONDS);
        }
    }
    // A lesson's hand bobs where it points: looked at through the whole of its bob.
    void LookThroughBob(const std::string& where) {
        for (int step = 0; step < BOB_LOOKS; ++step) {
            driver.Wait(BOB_SECONDS / BOB_LOOKS);
            LookNow(where);
        }
    }
    // Scrolls whatever holds it to its middle; whether it can be tapped there.
    bool BringIntoView(const std::string& path) {
        try {
            Widget& widget = driver.Find(path);
            for (Ref<Container> up = widget.parent(); up; up = up->parent()) {
                if (up->scrollPane())
                    up->scrollPane()->ScrollToView(Ref<Widget>(&widget), false,
                                                   ScrollAlign::CENTER);
            }
            driver.RunFrames(2);
        } catch (const Fault&) {
            return false;
        }
        return driver.CanTap(path);
    }
    // The marks over the figures that beckon, as the scene draws them.
    void LookAtMarks(const std::string& where) {
        std::string found;
        for (const Ref<SceneObject>& figure : World::inst()->FindByTag("Npc")) {
            const std::optional<DrawnMark> mark = MarkOf(*figure);
            if (!mark) continue;
            const std::string name = Format("the mark over {0}", figure->name);
            found += FaultsOver(mark->rect, name);
            if (mark->sunk)
                found +=
                    Format("{0} at {1} is sunk under the ground\n", name, Describe(mark->rect));
        }
        for (const std::string& line : Text::Split(found, '\n')) {
            const std::string place = Placeless(line);
            if (line.empty() || std::ranges::find(places, place) != places.end()) continue;
            places.push_back(place);
            faults += Format("\n{0}: {1}", where, line);
        }
    }
    // Walks the hero away from the angel whose mark has just come up, looking at the marks at each
    // step.
    void WalkAwayFromTheAngel(const std::string& where) {
        driver.Touch(InputEvent::Type::TOUCH_BEGIN, STICK);
        driver.Touch(InputEvent::Type::TOUCH_MOVE, STICK + STICK_DOWN);
        for (int step = 0; step < WALK_AWAY_LOOKS && BattleManager::inst(); ++step) {
            driver.Wait(1.0 / MARK_LOOKS);
            if (!driver.windows().empty()) break;
            LookAtMarks(where);
        }
        driver.Touch(InputEvent::Type::TOUCH_END, STICK);
        driver.RunFrames(1);
    }
    bool CanSee(const std::string& path) {
        try {
            return driver.Find(path).IsShownOnStage();
        } catch (const Fault&) {
            return false;
        }
    }
    // Lays every drop on the ground where the battle's screen shows each of these widgets, one
    // after another.
    void LayDropsUnder(const std::vector<std::string>& widgets) {
        std::vector<Vec2> spots;
        for (const std::string& path : widgets) {
            if (!CanSee(path)) continue;
            const Rect under = driver.Find(path).RectOnStage();
            spots.push_back(under.centre() + Vec2(0, under.height / 2));
        }
        LayDropsAt(spots);
    }
    // Lays every drop on the ground where the stage shows each of these points, one after another.
    void LayDropsAt(const std::vector<Vec2>& spots) {
        const List<Ref<DropItemBehaviour>> drops = World::inst()->FindAll<DropItemBehaviour>();
        if (!Camera::main()) return;
        for (int index = 0; index < drops.Count() && !spots.empty(); ++index)
            PutWhereSeen(drops[index]->object(), spots[index % spots.size()]);
        driver.RunFrames(2);
    }
    // Moves a thing, at its height, to where the stage shows this point.
    static void PutWhereSeen(SceneObject& thing, Vec2 stage) {
        const Vec2 screen{stage.x * Screen::WIDTH / DESIGN_WIDTH,
                          (DESIGN_HEIGHT - stage.y) * Screen::HEIGHT / DESIGN_HEIGHT};
        const Ray ray = Camera::main()->ScreenPointToRay(screen);
        const float along = (thing.position().y - ray.origin.y) / ray.direction.y;
        thing.SetPosition(ray.origin + ray.direction * along);
    }
    // The bars over the heads of the hero and of the enemies that are shown, by whose they are.
    static std::vector<std::pair<std::string, Ref<Container>>> HeadBars() {
        std::vector<std::pair<std::string, Ref<Container>>> bars;
        const Ref<BattleManager> manager = BattleManager::inst();
        if (!manager || !manager->hero) return bars;
        const auto add = [&](const std::string& whose, SceneObject& figure) {
            const Ref<SceneObject> head = figure.FindDescendant("HeadBar");
            if (!head || !head->IsActiveInHierarchy()) return;
            const Ref<Container> bar = head->Get<WorldPanel>()->ui();
            if (bar->IsShownOnStage()) bars.emplace_back(whose, bar);
        };
        add(HERO_BAR, *manager->hero);
        for (const Ref<EnemyBehaviour>& enemy : World::inst()->FindAll<EnemyBehaviour>())
            add(Format("the bar of {0}", enemy->object().name), enemy->object());
        return bars;
    }
    // The names of the drops keep off the health bars over the heads, and the hero's number.
    void LookAtNamesByTheBars(const std::string& where) {
        for (const auto& [whose, bar] : HeadBars()) {
            Rect held = bar->LocalRectToDrawn({0, 0, bar->width(), bar->height()});
            for (const Rect& number : WordsOnStage(*bar)) {
                const float left = std::min(held.x, number.x), top = std::min(held.y, number.y);
                held = {left, top, std::max(held.right(), number.right()) - left,
                        std::max(held.bottom(), number.bottom()) - top};
            }
            for (const Ref<DropItemBehaviour>& drop : World::inst()->FindAll<DropItemBehaviour>()) {
                const auto label = drop->object().FindInChildren<WorldPanel>()->uiAs<UIDropItem>();
                const TextField& name = *label->txtItemName;
                if (!name.IsShownOnStage()) continue;
                const Rect letters = name.LocalRectToDrawn(name.lettersRect());
                if (!Overlap(letters, held)) continue;
                const std::string line =
                    Format("the name \"{0}\" at {1} lies over {2} at {3}", name.text(),
                           Describe(letters), whose, Describe(held));
                const std::string place = Placeless(line);
                if (std::ranges::find(places, place) != places.end()) continue;
                places.push_back(place);
                faults += Format("\n{0}: {1}", where, line);
            }
        }
    }
    // Lays the drops under each enemy's bar in turn, where their names would stand on it, and
    // looks at the names; whether there were drops and enemies' bars to do so.
    bool LookAtNamesUnderTheEnemiesBars(const std::string& where) {
        const List<Ref<EnemyBehaviour>> enemies = World::inst()->FindAll<EnemyBehaviour>();
        if (World::inst()->FindAll<DropItemBehaviour>().empty() || enemies.empty() ||
            !Camera::main())
            return false;
        // In the open, clear of the top rows, where the names have room to stand over them.
        for (int index = 0; index < std::min(enemies.Count(), 2); ++index)
            PutWhereSeen(enemies[index]->object(), IN_THE_OPEN[index]);
        driver.RunFrames(1);
        bool laid = false;
        for (const auto& [whose, bar] : HeadBars()) {
            if (whose == HERO_BAR) continue;
            for (const float below : NAME_OVER_THING) {
                if (!bar || !bar->IsShownOnStage()) break;
                laid = true;
                LayDropsAt({bar->RectOnStage().centre() + Vec2(0, below)});
                LookAtNamesByTheBars(Format("{0}, with its drops laid under {1}", where, whose));
            }
        }
        return laid;
    }
    ChapterTitleWidths ChapterTitles() {
        return MeasureChapterTitles(dynamic_cast<TextField&>(driver.Find("txtCurrSection")));
    }
    // In a battle: where the drops' names stray from their things, what its screen's counts do
    // from one look to the next, and the empty bands of the windows over it.
    std::string BattleFaults() {
        const Ref<BattleManager> manager = BattleManager::inst();
        if (!manager || !manager->frmBattle()) return "";
        return DropNameFaults() + figures.Look(*manager->frmBattle()) + EmptyBandFaults();
    }
    // Whether the band that announces a map's enemies is sliding in or out, as it comes and goes;
    // it is looked at where it stands still.
    bool AlarmMoves() {
        const TextField& words = *BattleManager::inst()->frmBattle()->frmEnemyShowAlarm->txtAlarm;
        if (!words.IsShownOnStage()) return false;
        const Rect before = words.LocalRectToDrawn({0, 0, words.width(), words.height()});
        driver.RunFrames(1);
        return BattleManager::inst() &&
               words.LocalRectToDrawn({0, 0, words.width(), words.height()}) != before;
    }
    // What the battle's screen shows in battles that these are not, or in their last stretch, each
    // in turn: every page of the band that announces the enemies, with a count of two figures; a
    // surprise room's clock as it counts; the expedition's gauge of time, with the frenzy of its
    // last stretch.
    void LookAtTheScreensOtherStates(Bot& bot, const std::string& where) {
        UIBattleFrame& screen = *BattleManager::inst()->frmBattle();
        UIEnemyShowAlarmFrame& alarm = *screen.frmEnemyShowAlarm;
        // The bot answers the windows that the fight brings up; they are looked at on their own.
        const auto lookNow = [&](const std::string& what) {
            if (BattleManager::inst() && driver.windows().empty()) LookInBattle(where + what);
        };
        for (int page = 0; page < alarm.ctrlAlarm->pageCount() && BattleManager::inst(); ++page) {
            alarm.ctrlAlarm->SetSelectedIndex(page);
            alarm.txtAlarm->SetVar("Count", LAST_STRETCH_COUNT);
            alarm.SetVisible(true);
            alarm.tShow->Play({&alarm, [&alarm] { alarm.SetVisible(false); }});
            bot.Fight(ALARM_SETTLES);
            lookNow(Format("the enemies' band on its page {0}", page));
            bot.Fight(ALARM_GOES);
        }
        if (!BattleManager::inst()) return;
        // A surprise room's clock, counting on its own.
        BattleModel& battle = *BattleModel::inst();
        const SurprisePlayType room =
            std::exchange(battle.currMapSurpriseType, SurprisePlayType::SURPRISE_ENEMY);
        battle.currSurpriseMapStartTime = Time::Now();
        for (int second = 1; second <= SURPRISE_LOOKS && BattleManager::inst(); ++second) {
            bot.Fight(1);
            lookNow(Format("a surprise room's clock, after {0} s", second));
        }
        if (!BattleManager::inst()) return;
        battle.currMapSurpriseType = room;
        // The expedition's gauge, with a minute and more used and then all of it, frenzied, on the
        // top row of an expedition's battle, which shows neither the strip nor the level bar.
        const std::vector<Ref<Widget>> notInAnExpedition = {screen.lstBattleProgress,
                                                            screen.frmBattleLevel, screen.frmCoin};
        std::vector<bool> shown;
        for (const Ref<Widget>& widget : notInAnExpedition) {
            shown.push_back(widget->visible());
            widget->SetVisible(false);
        }
        const float limit = GameConfig::inst()->expeditionTimeLimit;
        screen.frmExpeditionBattleTime->SetVisible(true);
        screen.frmExpeditionBattleTime->SetHasBattleTime(limit, limit);
        for (const float used : {EXPEDITION_TIME_USED, limit}) {
            screen.frmExpeditionBattleTime->SetUsedBattleTime(used, limit);
            screen.imgEnemyFrenzied->SetVisible(used >= limit);
            bot.Fight(1);
            lookNow(Format("the expedition's gauge, {0:F0} s used", used));
        }
        if (!BattleManager::inst()) return;
        screen.frmExpeditionBattleTime->SetVisible(false);
        screen.imgEnemyFrenzied->SetVisible(false);
        for (size_t at = 0; at < notInAnExpedition.size(); ++at)
            notInAnExpedition[at]->SetVisible(shown[at]);
    }
    void Report() { EXPECT_TRUE(faults.empty()) << faults; }

    std::string faults;
    std::vector<std::string> places;
    FigureWatch figures;
    TextColourWatch colours;
    EffectCoverWatch effects;
    // What the game is in the middle of, for the names of the places.
    std::string during;
};

TEST_P(WindowTextsTest, EveryWindowAndPageOfTheHomePage) {
    Begin();
    // The season's prize is shown only once a floor has earned one, with that prize.
    Expedition2Model& climb = *Expedition2Model::inst();
    if (!climb.lstSeasonRewardData.empty())
        climb.seasonInfo.bestFloor =
            std::max(climb.seasonInfo.bestFloor, climb.lstSeasonRewardData.front().bestFloor);
    Home();
    SectionChoice::SetIndex(ChapterTitles().widest);
    std::vector<std::string> visited;
    for (const Visit& visit : VISITS) {
        Show(visit.window, visit.taps, visit.hovers, visit.animates);
        visited.push_back(visit.window);
        Home();
    }
    // Every other window of the game that the home page can show.
    for (const std::string& window : WindowManager::RegisteredTypes()) {
        if (InBattle(window) || std::ranges::find(visited, window) != visited.end() ||
            std::ranges::find(NOT_A_PLAYERS, window) != std::end(NOT_A_PLAYERS))
            continue;
        Show(window, {});
        Home();
    }
    // The bar's chip shop as it stands before hero mode: empty, and naming the quest that opens it.
    StoreModel::inst()->mainShopUnlocked = false;
    Show("MainShopWindow", {"btnPageChip"});
    StoreModel::inst()->mainShopUnlocked = true;
    Home();
    // Merge All with three pieces to make of nine, the first of a row alone on the last row.
    try {
        const OnceCompoundPlan plan = EquipModel::inst()->GetOnceCompoundEquipInfo();
        EquipList results, sources;
        for (int index = 0; index < std::min(3, plan.results.Count()); ++index)
            results.Add(plan.results[index]);
        for (int index = 0; index < std::min(9, plan.sources.Count()); ++index)
            sources.Add(plan.sources[index]);
        WindowManager::Open<EquipOnceCompoundWindow>(results, sources);
        Look(Format("EquipOnceCompoundWindow, merging {0} of {1}", results.Count(),
                    sources.Count()));
    } catch (const Fault& fault) {
        faults += Format("\nEquipOnceCompoundWindow: {0}", fault.what());
    }
    Home();
    // An Epic piece from a purple chest, once its reveal has played to its end: its name and
    // quality take the quality's purple, over the night and the reveal's light.
    try {
        WindowManager::Open<StoreEquipChestOpenOneWindow>(
            EquipInfo::CreateDefaultEquipInfo(EPIC_PIECE, EPIC_PIECE), StoreChestType::PURPLE,
            false);
        driver.Wait(CHEST_REVEAL_SECONDS);
        Look("StoreEquipChestOpenOneWindow, revealing an Epic piece");
    } catch (const Fault& fault) {
        faults += Format("\nStoreEquipChestOpenOneWindow: {0}", fault.what());
    }
    Home();
    // A purchase ends with the cloud save's tip, over what the purchase brought.
    for (const char* window : PURCHASE_REVEALS) {
        try {
            driver.Open(window);
            driver.Wait(1);
            GameTool::ShowGameTip(GameText::SYNC_DATA_OK(), GameTipBgStyle::Light);
            driver.Wait(0.5);
            LookNow(Format("{0}, with the tip that the save is synced", window));
        } catch (const Fault& fault) {
            faults += Format("\n{0}: {1}", window, fault.what());
        }
        Home();
    }
    // A name refused for its letters: its tip, as it rises and fades, over the name typed.
    try {
        driver.Open("PlayerNameChangeWindow");
        driver.Wait(0.5);
        dynamic_cast<TextField&>(driver.Find("txtPlayerName")).SetText("");
        driver.Tap("txtPlayerName");
        driver.Type("Wren Fan");
        driver.Tap("btnChange");
        LookThroughTip("PlayerNameChangeWindow, refusing a name");
    } catch (const Fault& fault) {
        faults += Format("\nPlayerNameChangeWindow: {0}", fault.what());
    }
    Home();
    // Each page of the home page, and every part of it.
    for (const auto& [button, page] : PAGES) {
        Show("", {button});
        LookThroughPage(button, page);
    }
    Home();
    // Each of the home page's ways into its modes, offers and daily windows, as a player finds it.
    for (const std::string& button : Driver::ModeButtons()) {
        // A battle is not one of them.
        if (button == "btnStart" || !driver.CanTap(button)) continue;
        driver.Tap(button);
        Look(button);
        Home();
    }
    // The home page in hero mode, as its toggle shows it once the mode is open: the trophy button
    // names the heroic chapter whose reward comes next, as does the window that it opens.
    GameModel::inst()->UnlockHeroMode();
    Show("", {"btnSelectSectionGroup", "btnAchievement"});
    GameManager::inst()->SetSelectSectionGroup(SectionGroup::NORMAL_MODE);
    Home();
    // Last, as they change the equipment page: a new player's pieces, whose locked lines name the
    // rarities that they open at.
    for (const char* id : {"1011", "1012", "1013", "3011", "4021"}) {
        const Shared<EquipInfo> piece = EquipInfo::CreateDefaultEquipInfo(id, id);
        EquipModel::inst()->GetNewEquips({piece});
        WindowManager::Open<EquipInfoWindow>(piece, true);
        Look(Format("EquipInfoWindow, of a piece {0} at level 1", id));
        Home();
    }
    Report();
}

// What a player meets as rewards come: the tip that a level of the season pass is bought, over
// the pass's rewards; the cloud save's tip over the rewards that a purchase brings; and the merge
// list with a worn piece that can be merged, whose mark and word share a corner of its cell.
TEST_P(WindowTextsTest, TipsOverRewardsAndTheMergeListsMarks) {
    Begin();
    Home();
    try {
        driver.Open("MatchTokenWindow");
        driver.Wait(1);
        // The pass's own offer, on a first visit, is answered first.
        for (const std::string& window : driver.windows()) {
            if (window != "MatchTokenWindow")
                WindowManager::Close(WindowManager::GetWindow(window));
        }
        driver.RunFrames(2);
        BringIntoView("btnUnlock");
        driver.Tap("btnUnlock");
        LookThroughTip("MatchTokenWindow, with the tip that a level is bought");
    } catch (const Fault& fault) {
        faults += Format("\nMatchTokenWindow: {0}", fault.what());
    }
    Home();
    try {
        // The save is synced as the purchase ends, before its rewards come up.
        GameTool::ShowGameTip(GameText::SYNC_DATA_OK(), GameTipBgStyle::Light);
        WindowManager::Open<GetItemWindow>(Drops("200x3600 201x60 101x35"));
        LookThroughTip("GetItemWindow with three rewards, with the tip that the save is synced");
    } catch (const Fault& fault) {
        faults += Format("\nGetItemWindow: {0}", fault.what());
    }
    Home();
    try {
        // One of three pieces of a kind worn: its cell shows both that it is worn and that it can
        // be merged.
        EquipModel& equipment = *EquipModel::inst();
        Shared<EquipInfo> piece;
        for (const Shared<EquipInfo>& spare : equipment.lstUnequippedEquipInfo) {
            if (!piece && equipment.GetEquipCount(spare->equipId) >= 3) piece = spare;
        }
        equipment.EquipPutOn(piece, EquipDefine::LST_EQUIP_SLOT_PART.IndexOf(piece->part()));
        driver.Open("EquipCompoundWindow");
        Look("EquipCompoundWindow, with a worn piece that can be merged");
    } catch (const Fault& fault) {
        faults += Format("\nEquipCompoundWindow: {0}", fault.what());
    }
    Home();
    Report();
}

// Each step of the lessons outside battles, with its hand and its light where it points: on the
// home page, its pages, and the windows that show a step of their own.
TEST_P(WindowTextsTest, EveryLessonWhereItPoints) {
    Begin();
    Home();
    const ChapterTitleWidths titles = ChapterTitles();
    for (const char* step : LESSONS) {
        during = Format("lesson {0}: ", step);
        // The home page moves on to the step that the save has reached whenever it comes back.
        for (const auto& [button, page] : PAGES) {
            // What the page before offered on the way is closed.
            WindowManager::CloseAllWindow();
            driver.RunFrames(1);
            FaultPlay::LeaveOpenWindows(driver);
            // The player picks the section with the widest title while the lesson points at
            // the home page, under a narrower one.
            const bool home = std::string_view(page) == "frmMain";
            if (home) SectionChoice::SetIndex(titles.narrowest);
            GuideModel::inst()->SetCurrGuideKey(step);
            Show("", {button});
            if (home) SectionChoice::SetIndex(titles.widest);
            LookThroughBob(button);
        }
        Home();
        for (const char* window : LESSON_WINDOWS) {
            GuideModel::inst()->SetCurrGuideKey(step);
            Show(window, {});
            LookThroughBob(window);
            Home();
        }
        // On to the next, as a player who has taken this one.
        GuideModel::inst()->SetGuideComplete(step);
    }
    GuideModel::inst()->SetCurrGuideKey("");
    Report();
}

// In a battle: its screen as it is fought, with the drops' names on the ground, and each of its
// windows over it.
TEST_P(WindowTextsTest, TheBattleAndEveryWindowOverIt) {
    Begin();
    Home();
    IntoBattle();
    Look("the battle");
    // The bot answers the windows that come up as it fights; each is looked at below. Looked at
    // each second, with the marks over the figures that beckon, until the angel has come and gone.
    bool angelSeen = false;
    bool walkedAway = false;
    bool dropsLaid = false;
    for (int second = 1; second <= LONGEST_FIGHT && BattleManager::inst(); ++second) {
        const bool angel = !World::inst()->FindAll<AngelBehaviour>().empty();
        if (angelSeen && !angel) break;
        angelSeen = angelSeen || angel;
        const std::string where = Format("the battle, after {0} s", second);
        // The angel's mark is looked at in every few frames, as the camera moves; once it is up,
        // the hero first walks away, so that the angel stands at the top of the screen.
        for (int step = 0; step < (angel ? MARK_LOOKS : 1); ++step) {
            Bot(driver).Fight(1.0 / (angel ? MARK_LOOKS : 1));
            if (!BattleManager::inst() || !driver.windows().empty()) continue;
            LookAtMarks(where);
            const List<Ref<AngelBehaviour>> angels = World::inst()->FindAll<AngelBehaviour>();
            if (!walkedAway && !angels.empty() && MarkOf(angels[0]->object())) {
                walkedAway = true;
                WalkAwayFromTheAngel(where + ", walking away from the angel");
            }
        }
        if (!BattleManager::inst() || !driver.windows().empty()) continue;
        LookInBattle(where);
        // The drops lie where they fall, under the stage strip, the clock and the top bar too.
        if (!dropsLaid && World::inst()->FindAll<DropItemBehaviour>().Count() >= FEW_DROPS) {
            dropsLaid = true;
            LayDropsUnder({"lstBattleProgress", "frmCountDown", "frmBattleLevel", "frmCoin"});
            LookInBattle(Format("{0}, with its drops under its top bar", where));
            // Where the hero stands, and at the sides of the screen, half out of sight.
            const Vec2 hero = Stage::FromWorld(BattleManager::inst()->hero->position());
            for (const Vec2& spot : {hero, Vec2(0, hero.y), Vec2(DESIGN_WIDTH, hero.y)}) {
                LayDropsAt({spot});
                const std::string laid =
                    Format("{0}, with its drops laid at {1:F0}, {2:F0}", where, spot.x, spot.y);
                LookInBattle(laid);
                LookAtNamesByTheBars(laid);
            }
            // And as the hero walks away from the drops about him, looked at in every frame.
            LayDropsAt({hero});
            driver.Touch(InputEvent::Type::TOUCH_BEGIN, STICK);
            driver.Touch(InputEvent::Type::TOUCH_MOVE, STICK + STICK_DOWN);
            for (int frame = 0; frame < WALK_FRAMES && driver.windows().empty(); ++frame) {
                driver.RunFrames(1);
                LookAtNamesByTheBars(where + ", as the hero walks from its drops");
            }
            driver.Touch(InputEvent::Type::TOUCH_END, STICK);
            driver.RunFrames(1);
        }
    }
    // Each window is looked at as it opens, not as the fight may have left it; in a battle anew
    // where one of them, as the last of its results, has ended the battle.
    WindowManager::CloseAllWindow();
    driver.RunFrames(2);
    for (const std::string& window : WindowManager::RegisteredTypes()) {
        if (!InBattle(window)) continue;
        if (!BattleManager::inst()) {
            // The game resumes a battle that it left unfinished as it starts.
            Home();
            if (!BattleManager::inst()) IntoBattle();
            WindowManager::CloseAllWindow();
            driver.RunFrames(2);
        }
        if (window.starts_with("BattleSelect")) BattleModel::inst()->waitSelectSkillTimes = 1;
        // The angel's, also as it is once its skills have been drawn anew.
        Show(window, window == "BattleAngelWindow" ? std::vector<const char*>{"btnCostDiamond"}
                                                   : std::vector<const char*>{});
        WindowManager::CloseAllWindow();
        driver.RunFrames(2);
        // And as a holder of the pass meets it, with its free redraw, and once that is spent.
        if (window == "BattleAngelWindow" && BattleManager::inst()) {
            MatchTokenModel::inst()->UpdateBuyMatchToken(true);
            during = "with the pass, ";
            Show(window, {"btnFreeChange"});
            during = "";
            MatchTokenModel::inst()->UpdateBuyMatchToken(false);
            WindowManager::CloseAllWindow();
            driver.RunFrames(2);
        }
        if (!BattleManager::inst()) continue;
        // And as a later angel, or the first chapter's, meets the player: with no redraw.
        if (window == "BattleAngelWindow") {
            const int section = std::exchange(GameManager::inst()->Section, 1);
            during = "with no redraw, ";
            Show(window, {});
            during = "";
            GameManager::inst()->Section = section;
            WindowManager::CloseAllWindow();
            driver.RunFrames(2);
            if (!BattleManager::inst()) continue;
        }
        // And as the first pick, which offers its redraw, with each card's words.
        if (window == "BattleSelectSkillWindow") {
            const int level = std::exchange(BattleModel::inst()->currBattleLv, 1);
            BattleModel::inst()->waitSelectSkillTimes = 1;
            during = "the first pick, ";
            Show(window, {});
            during.clear();
            WindowManager::CloseAllWindow();
            driver.RunFrames(2);
            if (BattleManager::inst()) BattleModel::inst()->currBattleLv = level;
        }
    }
    Report();
}

// Every skill's name on a card as the level-up pick shows it, with its "i", and as the first pick
// shows it, with what the skill does under the name: the narrowest cards that show a name. Each
// fits, and keeps each of its phrases on one line.
TEST_P(WindowTextsTest, EverySkillsNameOnItsCard) {
    Begin();
    const Ref<UIPassiveSkillGrid> card = UIPassiveSkillGrid::CreateInstance();
    UiRoot::inst()->AddChild(card);
    card->SetVisible(true);
    for (const int page : {0, 1}) {
        card->ctrlHideTip->SetSelectedIndex(page);
        for (const auto& [id, skill] : SkillModel::inst()->dicSkillData) {
            card->ShowName(skill.skillName_t());
            driver.RunFrames(1);
            const std::string found = TextFitFaultsUnder(*card, GetParam());
            if (!found.empty())
                faults += Format("\nskill {0}, page {1} of its card:{2}", id, page, found);
        }
    }
    card->Dispose();
    Report();
}

// How long the chest room is looked at once its chests can be picked, and how often.
constexpr int CHEST_ROOM_LOOKS = 8;
constexpr double CHEST_ROOM_FIGHT = 8;
constexpr double CHEST_ROOM_LOOK_SECONDS = 0.5;

// The chest room, as the hero comes in through its portal and stands among the chests: its hint
// and pointers float over the room, the hero's bar among it.
TEST_P(WindowTextsTest, TheChestRoom) {
    Begin();
    Home();
    IntoBattle();
    // The first picks answered, as a player would, and the news of the skill won gone by.
    Bot(driver).Fight(CHEST_ROOM_FIGHT);
    for (int glance = 0; glance < 100 && !driver.windows().empty(); ++glance)
        Bot(driver).Fight(0.1);
    ASSERT_EQ(driver.windows(), List<std::string>{});
    // As its portal sends the hero in.
    ASSERT_TRUE(
        BattleModel::inst()->dicSurpriseBattleMapData.Contains(SurprisePlayType::SURPRISE_CHEST));
    BattleModel::inst()->currMapSurpriseType = SurprisePlayType::SURPRISE_CHEST;
    Message::Send(MsgType::ENTER_SURPRISE_PLAY, SurprisePlayType::SURPRISE_CHEST);
    driver.WaitUntil([&] { return driver.windows().Contains("SurpriseChestWindow"); }, 10,
                     "the chest room's chests");
    for (int look = 0; look < CHEST_ROOM_LOOKS && driver.windows().Contains("SurpriseChestWindow");
         ++look) {
        driver.Wait(CHEST_ROOM_LOOK_SECONDS);
        LookInBattle("the chest room");
    }
    Report();
}

// Battles of the kinds that a chapter's fight never shows, by their sections: a survival, with
// its clock and its last seconds counted out large, and a boss's challenge, with the boss's
// warning, its bar and its fall. Each is fought until a bot has cleared its first map; a survival
// on past its last seconds, as its drops are thrown out when its clock has run out. A second
// survival is made to show, in turn, what the battles of the other kinds show on the same screen.
struct OtherBattle {
    const char* what;
    int section;
    // Whether the screen is made to show what battles of other kinds show, once its windows are
    // answered, rather than left as its own fight has it.
    bool otherStates = false;
};
const OtherBattle OTHER_BATTLES[] = {{"a survival", 4},
                                     {"a boss's challenge", 7001},
                                     {"a survival, showing what others show", 4, true}};
constexpr int LONGEST_OTHER_FIGHT = 60;

// In battles of the other kinds: their screens as they are fought, with the boss's bar as it
// drains, and the praise of a super skill's kills as a skill just won is told of under it.
TEST_P(WindowTextsTest, TheBattlesOfOtherKinds) {
    Begin();
    for (const auto& [what, section, otherStates] : OTHER_BATTLES) {
        Home();
        during = Format("{0}, ", what);
        const SectionData* row = GameManager::inst()->GetSectionData(section);
        ASSERT_TRUE(row && GameTool::TryEnterBattle(*row)) << what;
        driver.WaitUntil([&] { return driver.scene() == "BattleScene" && BattleManager::inst(); },
                         30, what);
        Bot bot(driver);
        bool praised = false;
        // Once the windows of its start are answered.
        bool othersSeen = false;
        // Once drops lie among the enemies, they are laid under the enemies' bars.
        bool underBars = false;
        // A drop's name may stray for a frame only, as its thing falls: they are looked at after
        // every frame.
        std::string now;
        driver.afterFrame = [&] {
            if (BattleManager::inst() && driver.windows().empty())
                Note(during + now + ", in a frame", DropNameFaults());
        };
        // The first map that is fought, once it is passed.
        const auto firstMapPassed = [] {
            return BattleModel::inst()->currMapIndex >= 1 && BattleModel::inst()->currMapPassed;
        };
        for (int second = 1; second <= LONGEST_OTHER_FIGHT && BattleManager::inst(); ++second) {
            now = Format("after {0} s", second);
            for (int look = 0; look < QUICK_LOOKS && BattleManager::inst(); ++look) {
                bot.Fight(1.0 / QUICK_LOOKS);
                if (BattleManager::inst() && driver.windows().empty() && !AlarmMoves())
                    LookInBattle(Format("after {0} s", second));
            }
            if (!BattleManager::inst() || firstMapPassed()) break;
            UIBattleFrame& screen = *BattleManager::inst()->frmBattle();
            const List<Shared<SelectSkillInfo>>& skills =
                BattleModel::inst()->mainHeroInfo->lstBattleSkill;
            if (!underBars && driver.windows().empty())
                underBars = LookAtNamesUnderTheEnemiesBars(during + now);
            if (otherStates && !othersSeen && driver.windows().empty()) {
                othersSeen = true;
                LookAtTheScreensOtherStates(bot, Format("after {0} s, ", second));
                if (!BattleManager::inst()) break;
            }
            // Under the boss's bar, or the last seconds counted out large.
            const bool crowded =
                screen.ctrlShowBossHp->selectedIndex() == 1 || screen.frmCountDown2->visible();
            if (praised || !crowded || skills.empty() || !driver.windows().empty()) continue;
            // As a super skill's kills are praised, a skill is won.
            praised = true;
            screen.ShowBattleKillText(false, SUPER_SKILL_KILLS);
            Message::Send(MsgType::SHOW_GET_SKILL_DESC, skills[skills.Count() - 1]->skillId);
            for (int look = 0; look < 3 * QUICK_LOOKS && driver.windows().empty(); ++look) {
                driver.Wait(1.0 / QUICK_LOOKS);
                LookInBattle(Format("after {0} s, praising {1} kills as a skill is won", second,
                                    SUPER_SKILL_KILLS));
            }
        }
        driver.afterFrame = nullptr;
    }
    Report();
}

INSTANTIATE_TEST_SUITE_P(, WindowTextsTest, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
