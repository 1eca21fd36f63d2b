/*
 * Looks after the entry buttons around the home page: whether each is seen, whether it asks for
 * attention, and what a tap opens. InitEntries draws them all, then subscribes to the models and
 * wires the taps. From then on events rerun the Refresh methods, and the page's timer reruns some
 * of them as well. These read the models afresh each time, so they can be called in any number;
 * the one thing the page remembers for them is whether the bounty window was opened.
 */
#include "engine/animation/Animator.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/bar/BarModel.h"
#include "game/bar/RouletteModel.h"
#include "game/bar/roulette/SuperRouletteWindow.h"
#include "game/bar/screens/BarDialogPokerWindow.h"
#include "game/bar/screens/EnterBarLoadWindow.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/Message.h"
#include "game/data/GameText.h"
#include "game/data/MainDefine.h"
#include "game/data/PrefsKey.h"
#include "game/home/GuideModel.h"
#include "game/home/GuideTool.h"
#include "game/home/MainModel.h"
#include "game/home/screens/ListenToAll.h"
#include "game/home/screens/SettingWindow.h"
#include "game/home/screens/UIMainFrame.h"
#include "game/items/ItemModel.h"
#include "game/items/screens/PlayerInfoWindow.h"
#include "game/liveops/AchievementRewardModel.h"
#include "game/liveops/AchievementRewardTool.h"
#include "game/liveops/DailyGiftModel.h"
#include "game/liveops/DiamondMemberModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/liveops/QuestModel.h"
#include "game/liveops/QuestTool.h"
#include "game/liveops/SignInModel.h"
#include "game/liveops/TimeRewardModel.h"
#include "game/liveops/screens/AchievementRewardWindow.h"
#include "game/liveops/screens/BountyTokenWindow.h"
#include "game/liveops/screens/DailyGiftWindow.h"
#include "game/liveops/screens/MainQuestWindow.h"
#include "game/liveops/screens/MatchTokenWindows.h"
#include "game/liveops/screens/SignInWindow.h"
#include "game/liveops/screens/TimeRewardWindows.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionRankTool.h"
#include "game/modes/ExpeditionTool.h"
#include "game/store/IAPCenter.h"
#include "game/store/StoreModel.h"
#include "game/store/screens/MainShopWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float BAR_EFFECT_SCALE = 45;
constexpr Vec3 MATCH_TOKEN_EFFECT_SCALE{290, 350, 290};
constexpr float ANGEL_SCALE = 138;
constexpr float ANGEL_DEPTH = 3000;
constexpr float MATCH_TOKEN_EFFECT_DEPTH = 2000;
constexpr Vec3 FACING_THE_PLAYER{0, -180, 0};
constexpr int BATTLES_BEFORE_DAILY_GIFT = 2;

// Words the goal under the achievement button: the section of the next rung and the grade it asks
// for, with separate texts for challenge sections and for hero mode.
std::string NextAchievementText() {
    const AchievementRewardModel& model = *AchievementRewardModel::inst();
    const List<AchievementRewardData>& ladder = model.lstAchievementRewardData();
    // An index equal to the length means that every rung is claimed: with 10 rungs, 9 is the last
    // one and 10 gives the closing text. The check also keeps an empty ladder from being indexed
    // below.
    if (model.achievementRewardIndex() >= ladder.Count()) {
        return GameText::ARICHIEVEMENT_REWARD_GETED();
    }
    // The rung shown comes from the progress index, which is not the index tested above.
    const auto& rung = ladder[AchievementRewardTool::GetAchievementRewardProgressIndex()];
    const SectionData& section = Must(GameManager::inst()->GetSectionData(rung.section));
    const int number = section.logicSequenceNumber();
    if (section.sectionMode == SectionMode::CHALLENGE) {
        return model.heroMode
                   ? GameText::ARICHIEVEMENT_REWARD_HERO_BOTTOM_CHALLENGE(number, rung.grade)
                   : GameText::ARICHIEVEMENT_REWARD_BOTTOM_CHALLENGE(number, rung.grade);
    }
    return model.heroMode ? GameText::ARICHIEVEMENT_REWARD_HERO_BOTTOM(number, rung.grade)
                          : GameText::ARICHIEVEMENT_REWARD_BOTTOM(number, rung.grade);
}

// A closed expedition never asks for attention, whatever else holds. After that one reason is
// enough: a rank reward, a progress reward, a reset that has come due, or a fallen team with a
// horn in hand.
bool ExpeditionNeedsAttention() {
    const ExpeditionModel& expedition = *ExpeditionModel::inst();
    if (!expedition.expeditionOpened()) return false;
    return expedition.HasRankReward() || expedition.HasCanGetProgressReward() ||
           Clock::Now() >= ExpeditionTool::GetCanResetTime() ||
           (!ExpeditionTool::HasAliveHero() && GameManager::inst()->GetExpeditionHornCount() > 0);
}

void OnBarBtnClick() {
    EnterBarLoadWindow::EnterBar();
    GuideTool::SetGuideComplete(GuideKey::GO_TO_BAR);
}

void OnPokerBtnClick() { BarDialogPokerWindow::OpenFresh(); }

void OnMainQuestBtnClick() {
    WindowManager::Open<MainQuestWindow>();
    GuideTool::CompleteIfCurrent(GuideKey::CLICK_MAIN_QUEST);
}

void OnExpeditionRankBtnClick() {
    // The button can be visible while the expedition is still locked, since InitSection shows it
    // by the number of sections passed, so the tap has to check for itself.
    if (!ExpeditionModel::inst()->expeditionOpened()) {
        return GameTool::ShowGameTip(GameText::EXPEDITION_OPEN_TO_UNLOCK());
    }
    ExpeditionRankTool::ShowExpeditionRankWindow();
}

}  // namespace

// Draws every button before any listener is attached, so the page is right without waiting for an
// event. InitSection has to run earlier, because it sets the heroMode that the achievement text
// reads.
void UIMainFrame::InitEntries() {
    RefreshTimeRewardBtn();
    InitBarBtn();
    RefreshBarBtn();
    btnPoker->SetVisible(Prefs::GetInt(PrefsKey::BAR_GUIDE_COMPLETE) != 0);
    RefreshSuperRouletteBtn();
    RefreshAchievementRewardBtn();
    RefreshDailyGiftBtn();
    RefreshBountyTokenBtn();
    // The visibility is set here; RefreshShopBtn handles the red dot alone.
    btnShop->SetVisible(StoreModel::inst()->mainShopUnlocked);
    RefreshShopBtn();
    ShowMatchTokenBtnEffect();
    RefreshMatchTokenBtnInfo();
    RefreshPlayerInfoBtn();
    RefreshPlayerInfoBtnNewTag();
    RefreshExpeditionBtnRedDot();
    RefreshSignInBtn();
    InitMainQuestBtn();
    ListenToEntryModels();
    WireEntries();
}

void UIMainFrame::ListenToEntryModels() {
    const EventListener signIn{this, &UIMainFrame::RefreshSignInBtn};
    const EventListener dailyGift{this, &UIMainFrame::RefreshDailyGiftBtn};
    const EventListener timeReward{this, &UIMainFrame::RefreshTimeRewardBtn};
    const EventListener expedition{this, &UIMainFrame::RefreshExpeditionBtnRedDot};
    const EventListener head{this, &UIMainFrame::RefreshPlayerInfoBtn};

    // A change of items bears on two buttons: the tag for new heads and frames, and the
    // expedition's dot, which depends on the horns held.
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this,
                                   &UIMainFrame::RefreshPlayerInfoBtnNewTag);
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, expedition);
    ListenToAll(MatchTokenModel::inst(),
                {MatchTokenEvent::UNLOCK_MATCH_TOKEN, MatchTokenEvent::MATCH_TOKEN_PROCESS_CHANGE,
                 MatchTokenEvent::BUY_MATCH_TOKEN, MatchTokenEvent::DRAW_MATCH_TOKEN_REWARD,
                 MatchTokenEvent::DIAMOND_UNLOCK_NEXT_LEVEl,
                 MatchTokenEvent::EXTRA_REWARD_RECEIVED_TIMES_UPDATE,
                 // A season that ends while the page is up, or one closed by the catch-up after
                 // a long absence, changes the number and the level on the button.
                 MatchTokenEvent::ENTER_NEXT_SEASON},
                {this, &UIMainFrame::RefreshMatchTokenBtnInfo});
    // The achievement button has no unlock of its own: it appears together with the match token,
    // so it needs that event too.
    MatchTokenModel::inst()->AddListener(MatchTokenEvent::UNLOCK_MATCH_TOKEN, this,
                                         &UIMainFrame::RefreshAchievementRewardBtn);
    ListenToAll(DailyGiftModel::inst(),
                {DailyGiftEvent::UNLOCK_DAILY_GIFT, DailyGiftEvent::RESET_DAILY_GIFT,
                 DailyGiftEvent::GET_DAILY_FREE_GIFT, DailyGiftEvent::GET_FIRST_PAY_GIFT},
                dailyGift);
    TimeRewardModel::inst()->AddListener(TimeRewardEvent::UNLOCK_TIME_REWARD, timeReward);
    ListenToAll(SignInModel::inst(),
                {SignInEvent::UNLOCK_SIGN_IN, SignInEvent::DRAW_SIGN_IN_REWARD}, signIn);
    // The sign-in button also announces the diamond member's reward, so buying the membership or
    // drawing its reward has to refresh it.
    ListenToAll(DiamondMemberModel::inst(),
                {DiamondMemberEvent::BUY_DIAMOND_MEMBER_SUCCESS, DiamondMemberEvent::GET_REWARD},
                signIn);
    ListenToAll(BarModel::inst(), {BarEvent::UNLOCK_BAR, BarEvent::BAR_ENTER_COUNT_TODAY_CHANGE},
                {this, &UIMainFrame::RefreshBarBtn});
    // The super roulette is unlocked together with the bar.
    BarModel::inst()->AddListener(BarEvent::UNLOCK_BAR, this,
                                  &UIMainFrame::RefreshSuperRouletteBtn);
    ListenToAll(StoreModel::inst(),
                {StoreEvent::REFRESH_SHOP_INFO, StoreEvent::SHOP_GOODS_BOUGHT_TIMES_UPDATE},
                {this, &UIMainFrame::RefreshShopBtn});
    ListenToAll(ExpeditionModel::inst(),
                {ExpeditionEvent::LAST_GET_RANK_REWARD_TIME_UPDATE,
                 ExpeditionEvent::PROGRESS_REWARD_STATE_CHANGE},
                expedition);
    // One quest can light several buttons: daily and achievement quests show on the sign-in
    // button, main quests on their own, and the bounty tracks each look at a quest group. All of
    // them are refreshed whichever quest changed.
    QuestModel::inst()->AddListener(QuestEvent::QUEST_STATE_CHANGE, this, [this] {
        RefreshSignInBtn();
        RefreshMainQuestBtn();
        RefreshTimeRewardBtn();
        RefreshBountyTokenBtn();
    });
    // A purchase can make hasIAP true, and with it the first-pay gift starts to wait.
    Message::AddListener(MsgType::PROCESS_PURCHASE, dailyGift);
    Message::AddListener(MsgType::PLAYER_LEVEL_CHANGE, signIn);
    Message::AddListener(MsgType::PLAYER_HEAD_CHANGE, head);
    Message::AddListener(MsgType::PLAYER_HEAD_FRAME_CHANGE, head);
}

void UIMainFrame::WireEntries() {
    btnTimeReward->onClick.Add(this, [] { WindowManager::Open<TimeRewardWindow>(); });
    btnSignIn->onClick.Add(this, [] { WindowManager::Open<SignInWindow>(); });
    btnDailyGift->onClick.Add(this, [] { WindowManager::Open<DailyGiftWindow>(); });
    btnAchievement->onClick.Add(this, [] { WindowManager::Open<AchievementRewardWindow>(); });
    btnMatchToken->onClick.Add(this, [] { WindowManager::Open<MatchTokenWindow>(); });
    btnSuperRoulette->onClick.Add(this, [] { WindowManager::Open<SuperRouletteWindow>(); });
    btnBountyToken->onClick.Add(this, [this] {
        WindowManager::Open<BountyTokenWindow>();
        // The flag has to be set before the refresh, which reads it to silence the tracks that
        // were not bought. It is a plain member, so a newly built page starts with it false and
        // may ask again.
        _openedBountyToken = true;
        RefreshBountyTokenBtn();
    });
    btnBar->onClick.Add(this, [] { OnBarBtnClick(); });
    btnPoker->onClick.Add(this, [] { OnPokerBtnClick(); });
    btnMainQuest->onClick.Add(this, [] { OnMainQuestBtnClick(); });
    btnExpeditionRank->onClick.Add(this, [] { OnExpeditionRankBtnClick(); });
    btnShop->onClick.Add(this, [] { WindowManager::Open<MainShopWindow>(MainShopPage::DIAMOND); });
    btnPlayerInfo->onClick.Add(this, [] { WindowManager::Open<PlayerInfoWindow>(); });
    btnSetting->onClick.Add(this, [] { WindowManager::Open<SettingWindow>(true); });
}

void UIMainFrame::InitBarBtn() {
    ShowInHolder(btnBar->effectHolder, Template::Load(MainDefine::BAR_BTN_EFFECT_PATH),
                 BAR_EFFECT_SCALE);
    btnBar->imgRedPoint->SetVisible(BarModel::inst()->barEnterCountToday() == 0);
}

void UIMainFrame::InitMainQuestBtn() {
    // The object that ShowInHolder returns is kept because it still has to be turned around and
    // have its animation started.
    const Ref<SceneObject> angel = ShowInHolder(
        btnMainQuest->holder, Template::Load(BattleDefine::BATTLE_GUIDE_ANGEL_PREFAB_PATH),
        ANGEL_SCALE, ANGEL_DEPTH);
    angel->SetLocalEulerAngles(FACING_THE_PLAYER);
    angel->Get<Animator>()->SetTrigger("Show1");
    // The button's place goes to MainModel, where it can be read without reaching into this page.
    RememberPlace(btnMainQuest, [](Vec2 place) { MainModel::inst()->mainQuestPosition = place; });
    RefreshMainQuestBtn();
}

// ShowInHolder gets a scale of 1 because the effect needs a different one on its y axis; the
// vector is set on the returned object afterwards. The effect is put in once, and
// RefreshMatchTokenBtnInfo shows or hides its holder.
void UIMainFrame::ShowMatchTokenBtnEffect() {
    ShowInHolder(btnMatchToken->holder, Template::Load(MatchTokenDefine::BTN_STAR_EFFECT), 1,
                 MATCH_TOKEN_EFFECT_DEPTH)
        ->SetLocalScale(MATCH_TOKEN_EFFECT_SCALE);
}

// The attention mark is set even while the button is hidden, so it is already right when the
// unlock event shows the button. Either the normal or the fast reward is enough for it.
void UIMainFrame::RefreshTimeRewardBtn() {
    const TimeRewardModel& idle = *TimeRewardModel::inst();
    btnTimeReward->SetVisible(idle.timeRewardUnlocked());
    btnTimeReward->SetAttention(idle.CanDrawTimeReward() || idle.CanDrawFastTimeReward());
}

// This button stands for several kinds of reward, and any one of them lights it: the sign-in
// itself, the diamond membership, daily quests, daily quest points and achievement quests. A new
// reward behind the same window has to be added to this condition, and its event to
// ListenToEntryModels.
void UIMainFrame::RefreshSignInBtn() {
    btnSignIn->SetVisible(SignInModel::inst()->signInUnlocked());
    btnSignIn->SetAttention(
        SignInModel::inst()->HasDrawSignInReward() || DiamondMemberModel::inst()->HasReward() ||
        QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup::DAILY) ||
        QuestTool::HasCanRecivieDailyQuestPointReward() ||
        QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup::ACHIEVEMENT));
}

// The sign-in hub, with every quest row of its pages, and the pass, with its ladder, are the
// heaviest windows behind the home page's buttons. Each is built once with the home page, in the
// frame that brings the page up, so that it opens at once when tapped.
void UIMainFrame::PrepareHeavyWindows() {
    // While a feature is locked its button is hidden, so its window is not built here.
    if (SignInModel::inst()->signInUnlocked()) SignInWindow::Prepare();
    if (MatchTokenModel::inst()->matchTokenUnlocked()) MatchTokenWindow::Prepare();
}

// The free gift waits for everyone, the first-pay gift only for a player who has paid. Someone who
// has drawn the free gift and never bought anything therefore sees no mark.
void UIMainFrame::RefreshDailyGiftBtn() {
    const DailyGiftModel& gifts = *DailyGiftModel::inst();
    const bool hasPaid = IAPCenter::inst()->hasIAP();
    const bool giftWaits = !gifts.getedDaityFreeGift() || (hasPaid && !gifts.getedFirstPayGift());
    btnDailyGift->SetVisible(gifts.dailyGiftUnlocked());
    // The button appears with its unlock, but the mark holds back: with a gift waiting, 0 or 1
    // battles entered show none and 2 show it.
    btnDailyGift->SetAttention(giftWaits &&
                               BattleModel::inst()->enterBattleCount >= BATTLES_BEFORE_DAILY_GIFT);
}

// The picture follows GameManager's mode and the text follows the reward model's copy of it. The
// two agree as long as RefreshSelectSectionGroup has run since the last change of mode.
void UIMainFrame::RefreshAchievementRewardBtn() {
    btnAchievement->SetVisible(MatchTokenModel::inst()->matchTokenUnlocked());
    btnAchievement->ctrlMode->SetSelectedIndex(GameManager::inst()->IsHeroMode());
    btnAchievement->SetAttention(AchievementRewardTool::GetCanReward());
    btnAchievement->txtNextReward->SetText(NextAchievementText());
}

void UIMainFrame::RefreshMatchTokenBtnInfo() {
    const MatchTokenModel& pass = *MatchTokenModel::inst();
    // The red dot and the star effect share this one condition, so they appear and vanish
    // together.
    const bool rewardWaits = pass.HasDrawableMatchTokenReward() || pass.CanReceiveExtraReward();
    btnMatchToken->SetVisible(pass.matchTokenUnlocked());
    btnMatchToken->ShowMatchInfo(pass.GetMatchTokenCount(), pass.GetMatchTokenLevel());
    btnMatchToken->imgRed->SetVisible(rewardWaits);
    btnMatchToken->holder->SetVisible(rewardWaits);
}

// The button depends on the best section in normal mode, so progress in hero mode does not bring
// it up. The dot needs just one track that asks, and an empty list of tracks gives none.
void UIMainFrame::RefreshBountyTokenBtn() {
    // A track that was not bought stops asking once the player has looked.
    const auto asks = [this](const GoodsData* track) {
        const bool bought = IAPCenter::inst()->GetBuyGoodsCount(track->goodsId) > 0;
        // Say both tracks have a reward waiting and only one was bought. Before the window is
        // opened both ask; afterwards the bought one still does, and the dot stays until its
        // reward is drawn.
        return (bought || !_openedBountyToken) &&
               QuestTool::CanReceiveQuestRewardFromQuestGroup(
                   static_cast<QuestGroup>(track->unlockQuestGroup));
    };
    btnBountyToken->SetVisible(GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE) >=
                               MainDefine::BOUNTY_TOKEN_UNLOCK_SECTION);
    btnBountyToken->imgRedDot->SetVisible(
        StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::BOUNTY_TOKEN).Any(asks));
}

void UIMainFrame::RefreshShopBtn() {
    btnShop->imgRedDot->SetVisible(StoreModel::inst()->HasMainShopRedDot());
}

void UIMainFrame::RefreshBarBtn() { btnBar->SetVisible(BarModel::inst()->barUnlocked()); }

// Rerun by the page's timer as well as by the bar's unlock, so the dot follows the number of free
// uses without an event for it.
void UIMainFrame::RefreshSuperRouletteBtn() {
    btnSuperRoulette->SetVisible(BarModel::inst()->barUnlocked());
    btnSuperRoulette->imgRedPoint->SetVisible(RouletteModel::inst()->GetSuperFreeUseCnt() > 0);
}

// Head and frame are drawn together, so one listener serves the messages for both.
void UIMainFrame::RefreshPlayerInfoBtn() {
    btnPlayerInfo->frmPlayerHead->SetHead(GameManager::inst()->GetPlayerHead());
    btnPlayerInfo->frmPlayerHead->SetHeadFrame(GameManager::inst()->GetPlayerHeadFrame());
}

// A single tag covers both kinds of item, so it goes only when neither a head nor a frame is new.
void UIMainFrame::RefreshPlayerInfoBtnNewTag() {
    btnPlayerInfo->imgNew->SetVisible(ItemModel::inst()->HasNewItem(ItemType::PLAYER_HEAD) ||
                                      ItemModel::inst()->HasNewItem(ItemType::PLAYER_HEAD_FRAME));
}

// Quests open with the second battle outside the tutorial. That count rises only as a battle
// starts, away from this page, so the button is there from the next visit home (by the result, by
// leaving the battle, or after a restart) and not before, although locked gear already names
// quests.
void UIMainFrame::RefreshMainQuestBtn() {
    btnMainQuest->SetVisible(QuestTool::MainQuestUnlocked());
    btnMainQuest->imgRedDot->SetVisible(
        QuestTool::CanReceiveQuestRewardFromQuestGroup(QuestGroup::MAIN));
}

// Besides the events for items and rewards, the page's timer calls this, because a reset comes due
// by the clock alone.
void UIMainFrame::RefreshExpeditionBtnRedDot() {
    btnExpedition->imgRedDot->SetVisible(ExpeditionNeedsAttention());
}

}  // namespace tarnwick
