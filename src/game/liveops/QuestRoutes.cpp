/*
 * Takes the player from a quest to the place where it can be moved forward. GoToQuest picks a
 * route by condition type, and the helpers above it close the open windows, then send a page
 * message or open a window. Where the hero mode or the expedition is still locked, a tip is shown
 * and the windows stay as they are. Some routes check the state of the game first, so the same
 * quest may lead to different places on different days.
 */
#include "game/bar/roulette/SuperRouletteWindow.h"
#include "game/bar/screens/BarDialogPokerWindow.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/heroes/screens/HeroSelectWindow.h"
#include "game/items/TalentTool.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/QuestProcessorBase.h"
#include "game/liveops/screens/AchievementRewardWindow.h"
#include "game/liveops/screens/DailyGiftWindow.h"
#include "game/liveops/screens/MatchTokenWindows.h"
#include "game/liveops/screens/TimeRewardWindows.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/pets/PetTool.h"
#include "game/pets/screens/SelectPetWindow.h"
#include "game/store/StoreModel.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using enum MsgType;

// Closes the windows first, so that none is left lying over the page.
void ToPage(MsgType page) {
    WindowManager::CloseAllWindow();
    Message::Send(page);
}

// The order matters: the store page is asked for first, then the shelf on it.
void ToStore(MsgType shelf) {
    ToPage(GO_TO_STORE);
    Message::Send(shelf);
}

void TellLocked() { GameTool::ShowGameTip(GameText::MAIN_QUEST_UNLOCK()); }

void ToSections(SectionGroup group) {
    // The home page could not switch back from a mode that is locked.
    if (group == SectionGroup::HERO_MODE && !GameModel::inst()->heroModelUnlocked())
        return TellLocked();
    // Any other group ends at the activity page as a whole; the group itself is not selected
    // there.
    if (group != SectionGroup::NORMAL_MODE && group != SectionGroup::HERO_MODE)
        return ToPage(GO_TO_ACTIVITY_PAGE);
    // Normal and hero mode share the main page, so the group has to be selected as well.
    ToPage(GO_TO_MAIN_PAGE);
    GameManager::inst()->SetSelectSectionGroup(group);
}

void ToExpedition() {
    // Checked before anything is closed, so that the player keeps the current window when the tip
    // appears.
    if (!ExpeditionModel::inst()->expeditionOpened()) return TellLocked();
    ToPage(GO_TO_MAIN_PAGE);
    // Has to follow ToPage, which would otherwise close this window again.
    WindowManager::Open<ExpeditionWindow>();
}

// Alone on the screen, so that it does not stack on the quest window.
template <class W>
void ToWindow() {
    WindowManager::CloseAllWindow();
    WindowManager::Open<W>();
}

// A pet is unlocked on the pet page from its shards, and those come from the store's eggs: the pet
// page only while it has a pet to summon, else the eggs.
void ToUnlockPet() {
    if (PetTool::HasCanSummonPet()) return ToWindow<SelectPetWindow>();
    ToStore(GO_TO_STORE_PET_EGG);
}

void ToBuyPower() {
    WindowManager::CloseAllWindow();
    GameTool::ShowBuyPowerWindow();
}

void ToPoker() {
    WindowManager::CloseAllWindow();
    BarDialogPokerWindow::OpenFresh();
}

// The first place where a video can still be watched today, if there is one.
void ToVideo() {
    if (!DailyGiftModel::inst()->getedDaityFreeGift()) {
        return ToWindow<DailyGiftWindow>();
    }
    if (StoreModel::inst()->isChestBlueFree()) return ToStore(GO_TO_STORE_EQUIP_CHEST);
    if (StoreModel::inst()->isPetEggGreenFree()) return ToStore(GO_TO_STORE_PET_EGG);
    // The last choice. If this fails too, nothing is closed or opened, and the player stays on the
    // same screen.
    if (GameManager::inst()->GetAdBuyPowerTimes() >= 1) ToBuyPower();
}

void ToSpend(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::COIN: {
            // Coins lead to the talents while at least one upgrade is left there, and to the
            // character page after that. The coins in hand are kept out of the check, so being
            // short of them does not change the route.
            const bool hasTalents = TalentTool::GetCanUpgradeTimes(/*checkCoin=*/false) >= 1;
            return ToPage(hasTalents ? GO_TO_TALENT_PAGE : GO_TO_CHAR_PAGE);
        }
        case CurrencyType::POWER: return ToPage(GO_TO_MAIN_PAGE);
        case CurrencyType::DIAMOND: return ToStore(GO_TO_STORE_EQUIP_CHEST);
        // The currency comes from the quest table, and one without a route here leaves the screen
        // alone.
        default: return;
    }
}

}  // namespace

// Not virtual, because the route depends on the condition type and the quest's row, not on how
// progress is made. The switch has no default, so a compiler that warns about unhandled
// enumerators will point out a new type that lacks a route.
void QuestProcessorBase::GoToQuest(const QuestData& quest) const {
    using enum QuestConditionType;
    switch (_type) {
        case LOGIN: return;

        case ENTER_NORMAL_SECTION_BATTLE_TIMES: return ToSections(SectionGroup::NORMAL_MODE);
        case ENTER_HERO_SECTION_BATTLE_TIMES: return ToSections(SectionGroup::HERO_MODE);
        case PASS_SPECIFIED_SECTION:
            // The section to pass decides the page through its group. The lookup can give null, so
            // Must stands before the member access.
            return ToSections(
                Must(GameManager::inst()->GetSectionData(quest.conditionValue2)).sectionGroup);
        case ENTER_ACTIVITY_SECTION_BATTL_TIMES:
        case ENTER_SPECIFIED_DIFFICULTY_ACTIVITY_SECTION_TIMES:
        case UPGRADE_PLAYER_LEVEL_TO_SPECIFIED_LEVEL: return ToPage(GO_TO_ACTIVITY_PAGE);
        case ENTER_EXPEDITION_BATTLE_TIMES:
        case PASS_EXPEDITION_SPECIFIED_FLOOR: return ToExpedition();

        case UPGRADE_EQUIP_TIMES:
        case UPGRADE_EQUIP_TO_SPECIFIED_LEVEL:
        case PUT_ON_SPECIFIED_COUNT_BETTER_THAN_SPECIFIED_QUALITY_EQUIP:
            return ToPage(GO_TO_CHAR_PAGE);
        case UPGRADE_TALENT_TIMES:
        case UPGRADE_TALENT_TO_SPECIFIED_LEVEL: return ToPage(GO_TO_TALENT_PAGE);
        case UPGRADE_HERO_TIMES:
        case UPGRADE_HERO_TO_SPECIFIED_LEVEL:
        case AWAKE_HERO_TO_SPECIFIED_STAR:
        case UNLOCK_HERO_SPECIFIED_COUNT: return ToWindow<HeroSelectWindow>();
        case UPGRADE_PET_TIMES:
        case UPGRADE_PET_TO_SPECIFIED_LEVEL:
        case AWAKE_PET_TO_SPECIFIED_STAR: return ToWindow<SelectPetWindow>();
        case UNLOCK_PET_SPECIFIED_COUNT: return ToUnlockPet();

        case PURCHASE_TIMES: return ToPage(GO_TO_STORE);
        case OPEN_EQUIP_CHEST_TIMES:
        case OPEN_EQUIP_CHEST_PURPLE_OR_PURPLE_GOLDEN_TIMES:
            return ToStore(GO_TO_STORE_EQUIP_CHEST);
        case OPEN_DEBRIS_CHEST_TIMES: return ToStore(GO_TO_STORE_DEBRIS_CHEST);
        case OPEN_PET_EGG_TIMES: return ToStore(GO_TO_STORE_PET_EGG);
        case STORE_BUY_COIN_TIMES: return ToStore(GO_TO_BUY_COIN);
        case BUY_POWER_TIMES: return ToBuyPower();
        // Reads conditionValue2 as a CurrencyType, the same meaning that the spending counter
        // gives it when it filters quests.
        case USE_SPECIFIED_CURRENCY_COUNT: return ToSpend(CurrencyType{quest.conditionValue2});
        case WATCH_AD_TIMES:
        case WATCH_AD_SPECIFIED_TIMES: return ToVideo();

        case START_TEXAS_HOLDEM_POKER_TIMES: return ToPoker();
        case SPIN_SUPER_ROULETTE_TIMES: return ToWindow<SuperRouletteWindow>();
        case GET_FAST_TIME_REWARD_TIMES: return ToWindow<TimeRewardWindow>();
        case RECEVIE_MATCH_TOKEN_REWARD_TIMES: return MatchTokenWindow::GoTo();
        case RECEVIE_SECTION_PASS_REWARD_TIMES: return ToWindow<AchievementRewardWindow>();
    }
}

}  // namespace tarnwick
