/*
 * Plays one poker game on the screen, from the deal to the payout, and shows the short guide
 * before a player's first deal. The model must have dealt the game before the window opens. A
 * routine flies in, deals and turns the first cards, then the window waits for a raise or a fold.
 * Each raise turns one more card per hand and leads back to the wait, until five are open and the
 * result follows. The wait control's selected index is the gate: raise and fold work only while it
 * is 1. Animations read the model when they run, so its results and wager count must stay in place
 * until they end.
 */
#include "game/bar/poker/TexasHoldemPokerWindow.h"

#include "engine/animation/Animator.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "engine/draw/UiHolder.h"
#include "engine/scene/Scenes.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/bar/BarTool.h"
#include "game/bar/TexasHoldemPokerDefine.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/bar/screens/BarDialogPokerWindow.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/screens/ResultTool.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/items/ItemDefine.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/ui/AskWindow.h"
#include "game/ui/FlyCurrencyWindows.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using namespace TexasHoldemPokerDefine;

// Both hands together. Card numbers in this window are positions in the model's list of ten.
constexpr int CARD_COUNT = 10;
// A card rises this far as it is turned, so that the cards in play stand above those still face
// down; the row is level again once all five are open. A hand's cards hop by as much.
constexpr float HOP = 60;
constexpr float LINE_UP_GAP = 30;
// Stage y grows downwards, so the dealer's row is moved by plus this amount and the player's by
// minus, which brings both towards the middle.
constexpr float LINE_UP_RISE = 150;
constexpr const char* FIREWORKS_SOUND = "Sound/Result/Fireworks";
constexpr Vec3 LEFT_EFFECT_TURN{-60, 90, 0};
constexpr Vec3 RIGHT_EFFECT_TURN{-60, -90, 0};
constexpr float GUIDE_SCALE = 350;
constexpr float GUIDE_DEPTH = 2000;
constexpr float GUIDE_TOUCHABLE_AFTER = 2;
constexpr float GUIDE_CLOSE_AFTER = 2;

void Play(const char* sound) { SoundTool::inst()->PlaySoundEffect(sound); }

// A missing entry counts as the first time. ShowResult clears it, so a game that is folded leaves
// the next one free as well.
bool IsFirstTime() { return Prefs::GetInt(PrefsKey::TEXAS_HOLDEM_POKER_FIRST_TIME, 1) == 1; }

Vec3 WorldCentreOf(const Widget& widget) {
    return UiHolder::StageToWorld(widget.RectOnStage().centre());
}

}  // namespace

// --- A card ---

void UIPokerCardFrame::ShowOpenCardAnimation() {
    constexpr float TURN_SECONDS = 0.2f;
    // The value is both width and side: at -0.5 the back shows at half width, at 0 the card has no
    // width and the faces change over, and at 0.5 the front shows at half width.
    Tweens::Value(this, -1.f, 1.f, TURN_SECONDS, [this](float v) {
        frmBack->SetVisible(v <= 0);
        frmFront->SetVisible(v >= 0);
        SetScale(std::abs(v), 1);
    }).OnComplete([this] {
        // Sets the end state outright, so the card does not depend on the exact value of the last
        // step.
        SetScale(1, 1);
        frmBack->SetVisible(false);
        frmFront->SetVisible(true);
    });
}

// --- The table ---

int TexasHoldemPokerWindow::BaseWager() const {
    // The index was set by the model's Init and picks 30 or 100 diamonds.
    return LST_ONE_WAGER_DIAMOND_COUNT[_modelTexasHoldemPoker->oneWargeDiamondCountIndex];
}

// Doubled because both sides put in the same. A stake of 30 gives 600 chips at a wager count of 1,
// 1200 after one raise and 1800 after two. It is worked out from the present wager count, so it
// must be read before that count is set back.
int TexasHoldemPokerWindow::Pot() const {
    return CHIP_COUNT_ONE_DIAMOND * BaseWager() * _modelTexasHoldemPoker->wagerCount() * 2;
}

void TexasHoldemPokerWindow::InitModel() { _modelTexasHoldemPoker = TexasHoldemPokerModel::inst(); }

void TexasHoldemPokerWindow::InitView() {
    UITexasHoldemPokerFrame& frame = *skin();
    const TexasHoldemPokerModel& poker = *_modelTexasHoldemPoker;
    for (int i = 0; i < CARD_COUNT; ++i) {
        // The faces are set now while the cards are still hidden or face down. Later steps only
        // move and turn them.
        const PokerCardData& card = poker.lstBothPokerCardData[i];
        Card(i).frmFront->ctrlPokerCard->SetSelectedPage(
            DIC_POKER_SUIT_IMAGE_NAME.At(card.pokerSuit) + std::to_string(card.number));
    }
    // The ten cards of this game have already left the pool, but on the screen they are still to
    // be drawn. A new deck therefore shows 42 + 10 = 52.
    const int pool = poker.cardPoolInfo.lstCardIndexPool.Count();
    frame.txtCardPoolCount->SetText(std::to_string(pool + CARD_COUNT));
    frame.btnAddWagerOpenCard->txtDiamondCount->SetText(GameTool::CountText(BaseWager()));
    // The raise says what it costs: nothing in a free game.
    frame.btnAddWagerOpenCard->ctrlFree->SetSelectedIndex(IsFirstTime() ? 1 : 0);
    frame.grpFree->SetVisible(IsFirstTime());
    _currShowRewardChipCount = Pot();
    frame.txtRewardChipCount->SetText(GameTool::CountText(_currShowRewardChipCount));
    frame.txtHasChipCount->SetText(
        GameTool::CountText(ItemModel::inst()->GetItemCount(ItemDefine::POKER_CHIP_ID)));
    Routines::Start(this, StartRoutine());
}

void TexasHoldemPokerWindow::InitControl() {
    skin()->btnTip->onClick.Add(this, [] { WindowManager::Open<TexasHoldemPokerRulesWindow>(); });
    skin()->btnAddWagerOpenCard->onClick.Add(this, &TexasHoldemPokerWindow::OnAddWager);
    skin()->btnDiscard->onClick.Add(this, &TexasHoldemPokerWindow::OnDiscard);
    skin()->btnClose->onClick.Add(this, &TexasHoldemPokerWindow::OnCloseBtnClick);
    AnalysticsUtil::CollectTexasHoldemPokerStartEvent();
}

// The tweens run beside this routine, which waits for fixed times and not for their ends. When a
// duration changes, the matching wait has to be checked too, or the next stage starts on cards
// that are still moving.
Routine TexasHoldemPokerWindow::StartRoutine() {
    UITexasHoldemPokerFrame& frame = *skin();
    TexasHoldemPokerModel& poker = *_modelTexasHoldemPoker;
    const int pool = poker.cardPoolInfo.lstCardIndexPool.Count();

    // The cards fly onto the deck one by one.
    constexpr float INTRO_WAIT = 0.5f, CARD_FLIGHT = 0.2f, CARD_GAP = 0.1f, INTRO_SECONDS = 2;
    Sequence intro = Tweens::Sequence(this);
    intro.AppendCallback([&frame] { frame.tShow->Play(); }).AppendInterval(INTRO_WAIT);
    intro.AppendCallback([this, &frame] {
        // The target is shared through the model. It points to the pot for the raises and is moved
        // to the player's chips for the payout.
        _modelTexasHoldemPoker->flyChipTargetPos = WorldCentreOf(*frame.imgRewardChip);
    });
    for (int i = 0; i < CARD_COUNT; ++i) {
        intro.AppendCallback([this, &frame, i, pool] {
            UIPokerCardFrame& card = Card(i);
            // The card's place in the layout is read before the card is put outside the top left
            // corner, as it is where the flight must end.
            const Vec2 place = card.position();
            card.SetVisible(true);
            card.SetPosition(-card.width(), -card.height());
            UiTweens::Move(&card, place, CARD_FLIGHT);
            // Counts down as the cards leave: with 42 in the pool, the first card shows 51 and the
            // last one 42.
            frame.txtCardPoolCount->SetText(std::to_string(pool + CARD_COUNT - 1 - i));
            Play(INIT_CARD_SOUND_PATH);
        });
        intro.AppendInterval(CARD_GAP);
    }
    // The last card starts after 1.4 seconds and lands after 1.6, so two seconds cover the intro.
    co_await Seconds(INTRO_SECONDS);

    if (Prefs::GetInt(PrefsKey::TEXAS_HOLDEM_POKER_SHOWED_START_GUIDE) == 0) {
        constexpr float BEFORE_GUIDE = 1.5f;
        frame.tStartGuide->Play();
        co_await Seconds(BEFORE_GUIDE);
        WindowManager::Open<TexasHoldemPokerGuideDialogWindow>();
        // Waits also while the guide is still opening; otherwise the routine could run on before
        // it appears.
        co_await Until(
            [] { return !WindowManager::IsOpenedOrOpening<TexasHoldemPokerGuideDialogWindow>(); });
        // Stored only once the guide has closed, so a player who leaves during it sees it again.
        Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_SHOWED_START_GUIDE, 1);
    }

    // Five each, turn about.
    constexpr float DEAL_SECONDS = 1;
    Sequence deal = Tweens::Sequence(this);
    for (int i = 0; i < POKER_CARD_COUNT_EACH_ONE; ++i) {
        for (const bool self : {true, false}) {
            deal.AppendCallback([this, &frame, &poker, i, self] {
                // The deal order is the order in the hand lists, which is also the order in which
                // the cards will be turned.
                const int position =
                    (self ? poker.lstSelfPokerCardIndex : poker.lstAdversePokerCardIndex)[i];
                const auto& places = self ? frame.imgSelfCardBg : frame.imgAdverseCardBg;
                UiTweens::Move(&Card(position), places[i]->position(), CARD_FLIGHT);
                Play(DEAL_CARD_SOUND_PATH);
            });
            deal.AppendInterval(CARD_GAP);
        }
    }
    co_await Seconds(DEAL_SECONDS);

    // The place marks have done their work as targets. They are hidden but not removed, as their
    // positions are used again for the tip on the next card.
    for (int i = 0; i < POKER_CARD_COUNT_EACH_ONE; ++i) {
        frame.imgSelfCardBg[i]->SetVisible(false);
        frame.imgAdverseCardBg[i]->SetVisible(false);
    }

    constexpr float TURN_GAP = 0.2f, RISE_SECONDS = 0.2f, OPEN_SECONDS = 1.2f;
    // The model's count is still five from its check of the full hands. It must be three before
    // ShowWaitOpenCard compares, or the hidden cards would be judged.
    poker.openedCardCount = START_OPEN_CARD_COUNT;
    Sequence open = Tweens::Sequence(this);
    for (int i = 0; i < START_OPEN_CARD_COUNT; ++i) {
        open.AppendCallback([this, &poker, i] {
            Card(poker.lstSelfPokerCardIndex[i]).ShowOpenCardAnimation();
            Card(poker.lstAdversePokerCardIndex[i]).ShowOpenCardAnimation();
        });
        open.AppendInterval(TURN_GAP);
    }
    // The open cards rise together after the third pair has begun to turn.
    open.AppendCallback([this, &poker] {
        for (int i = 0; i < START_OPEN_CARD_COUNT; ++i) {
            for (const int position :
                 {poker.lstSelfPokerCardIndex[i], poker.lstAdversePokerCardIndex[i]}) {
                UIPokerCardFrame& card = Card(position);
                UiTweens::Move(&card, card.position() - Vec2(0, HOP), RISE_SECONDS);
            }
        }
    });
    // Turning and rising take 0.8 seconds in all. The cards must be at rest by then, because a hop
    // takes the present position as the place to return to.
    co_await Seconds(OPEN_SECONDS);
    ShowWaitOpenCard();
}

// Lifts the first `count` cards of a sorted hand, which are the ones that make up its type, and
// sets them down again. Each hop takes 0.5 seconds and ends where it began, so a card must not be
// moving or hopping already.
void TexasHoldemPokerWindow::HopHandCards(const List<int>& sorted, int count) {
    constexpr float UP = 0.1f, STAY = 0.3f;
    for (int i = 0; i < count && i < sorted.Count(); ++i) {
        UIPokerCardFrame& card = Card(sorted[i]);
        const Vec2 place = card.position();
        Tweens::Sequence(&card)
            .Append(UiTweens::Move(&card, place - Vec2(0, HOP), UP))
            .AppendInterval(STAY)
            .Append(UiTweens::Move(&card, place, UP));
    }
}

// Adds one second to the sequence: the player's cards hop, then the dealer's. The lists are read
// when the callbacks run, so CompareCardType must have been called before. Each pause is as long
// as a hop, so one side is down before the next step begins.
Sequence TexasHoldemPokerWindow::AppendCurrResultTweener(Sequence sequence) {
    constexpr float SIDE_GAP = 0.5f;
    const TexasHoldemPokerModel& poker = *_modelTexasHoldemPoker;
    sequence.AppendCallback([this, &poker] {
        HopHandCards(poker.lstSelfSortedPokerCardIndex, poker.currSelfCardTypeCardCount);
        Play(SHOW_CURR_CARD_TYPE_SOUND_PATH);
    });
    sequence.AppendInterval(SIDE_GAP);
    sequence.AppendCallback([this, &poker] {
        HopHandCards(poker.lstAdverseSortedPokerCardIndex, poker.currAdverseCardTypeCardCount);
        Play(SHOW_CURR_CARD_TYPE_SOUND_PATH);
    });
    return sequence.AppendInterval(SIDE_GAP);
}

void TexasHoldemPokerWindow::ShowWaitOpenCard() {
    TexasHoldemPokerModel& poker = *_modelTexasHoldemPoker;
    // Judges only the cards that are open, so the side shown as ahead can change with the next
    // card.
    poker.CompareCardType();
    AppendCurrResultTweener(Tweens::Sequence(this)).AppendCallback([this, &poker] {
        UITexasHoldemPokerFrame& frame = *skin();
        for (int i = 0; i < poker.currAdverseCardTypeCardCount; ++i)
            Card(poker.lstAdverseSortedPokerCardIndex[i]).imgCardType->SetVisible(true);
        for (int i = 0; i < poker.currSelfCardTypeCardCount; ++i)
            Card(poker.lstSelfSortedPokerCardIndex[i]).imgCardType->SetVisible(true);
        // Opens the gate for raise and fold, and only after the hops, so that no card is turned
        // while others are moving.
        frame.ctrlWaitOpenCard->SetSelectedIndex(1);
        const bool winning = poker.currIsWin;
        frame.frmCurrResultSelf->SetVisible(winning);
        frame.frmCurrResultSelf->ctrlWin->SetSelectedIndex(winning ? 1 : 0);
        frame.frmCurrResultAdverse->SetVisible(!winning);
        frame.frmCurrResultAdverse->ctrlWin->SetSelectedIndex(winning ? 0 : 1);
        frame.ctrlOpenCardCount->SetSelectedPage(std::to_string(poker.openedCardCount));
        frame.tWaitOpenCard->Play();
        Play(WAIT_OPEN_CARD_SOUND_PATH);
        UIOpenCardTipFrame& tip = *frame.frmOpenCardTip;
        tip.SetVisible(true);
        // The number of open cards is also the index of the next one: with three open, the tip
        // goes to the fourth place. It has to be below five here, which OpenCardHandle sees to by
        // going to the result instead.
        tip.SetPosition(frame.imgSelfCardBg[poker.openedCardCount]->position());
        tip.tTip->Loop();
        const bool showGuide =
            Prefs::GetInt(PrefsKey::TEXAS_HOLDEM_POKER_SHOWED_OPEN_CARD_GUIDE) == 0;
        if (!showGuide) return tip.frmGuide->SetVisible(false);
        // The card is dealt by the raise, not by a tap on its place.
        tip.frmGuide->PointAt(frame.btnAddWagerOpenCard, tip.frmGuide->tArrow,
                              UIGuideFrame::ArrowAt::TOP_EDGE);
        Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_SHOWED_OPEN_CARD_GUIDE, 1);
    });
}

void TexasHoldemPokerWindow::OnAddWager() {
    // Taps that come while cards are moving or after the result are dropped, so one wait gives at
    // most one raise.
    if (skin()->ctrlWaitOpenCard->selectedIndex() != 1) return;
    if (!IsFirstTime()) {
        GameManager& game = *GameManager::inst();
        // Leaves the game waiting with the wager unchanged, so the player can raise after getting
        // more diamonds.
        if (game.GetDiamond() < BaseWager()) return GameTool::DiamondNotEnoughPopupStoreWindow(0);
        game.ChangeDiamond(-BaseWager());
        AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, BaseWager(),
                                            USE_GOLD_USAGE::USE_GOLD_USAGE_BAR_POKER);
    }
    // The wager goes up before OpenCardHandle, which works out the new pot from it.
    _modelTexasHoldemPoker->SetWagerCount(_modelTexasHoldemPoker->wagerCount() + 1);
    OpenCardHandle();
}

// Turns the next card of each hand after a raise. The model and the gate change at once while the
// animation follows, so a second tap is refused from the start. When the sequence ends, it goes
// back to the wait or on to the result.
void TexasHoldemPokerWindow::OpenCardHandle() {
    constexpr float BEFORE_COUNT = 1, COUNT_SECONDS = 0.2f, TURN_GAP = 0.2f, RISE = 0.1f,
                    SETTLE = 0.5f;
    UITexasHoldemPokerFrame& frame = *skin();
    TexasHoldemPokerModel& poker = *_modelTexasHoldemPoker;
    const int pot = Pot();
    // Only the growth of the pot flies: from 600 to 1200 that is 600 chips. The shown count still
    // holds the old pot here.
    WindowManager::Open<FlyChipWindow>(pot - _currShowRewardChipCount);
    Play(FLY_CHIP_SOUND_PATH);
    Sequence sequence = Tweens::Sequence(this);
    // The number waits a second before it climbs, which gives the chips time to fly.
    sequence.AppendInterval(BEFORE_COUNT);
    sequence.Append(Tweens::Value(this, _currShowRewardChipCount, pot, COUNT_SECONDS,
                                  [this, &frame](int shown) {
                                      _currShowRewardChipCount = shown;
                                      frame.txtRewardChipCount->SetText(GameTool::CountText(shown));
                                  }));
    // The count before the raise is the index of the new card: with three open, index 3 is the
    // fourth card.
    const int k = poker.openedCardCount;
    poker.openedCardCount = k + 1;
    // The marks belong to the previous comparison, and the new card may change which cards make up
    // the type.
    for (int i = 0; i < CARD_COUNT; ++i) Card(i).imgCardType->SetVisible(false);
    frame.ctrlWaitOpenCard->SetSelectedIndex(0);
    frame.frmOpenCardTip->SetVisible(false);
    const int self = poker.lstSelfPokerCardIndex[k], adverse = poker.lstAdversePokerCardIndex[k];
    sequence.AppendCallback([this, self, adverse] {
        Card(self).ShowOpenCardAnimation();
        Card(adverse).ShowOpenCardAnimation();
    });
    sequence.AppendInterval(TURN_GAP);
    sequence.AppendCallback([this, self, adverse] {
        for (const int position : {self, adverse}) {
            UIPokerCardFrame& card = Card(position);
            UiTweens::Move(&card, card.position() - Vec2(0, HOP), RISE);
        }
    });
    // Longer than the rise, so the new cards are level with the others before the next hop reads
    // their positions.
    sequence.AppendInterval(SETTLE);
    Play(INIT_CARD_SOUND_PATH);
    sequence.OnComplete([this, &poker] {
        // The first raise makes four open cards and leads to another wait; the second makes five
        // and leads to the result.
        if (poker.openedCardCount == POKER_CARD_COUNT_EACH_ONE) return ShowResult();
        ShowWaitOpenCard();
    });
}

// Folding needs the same gate as the raise, and nothing changes until the player confirms. The
// game then counts as lost for the dialog, and nothing that was wagered is given back here.
void TexasHoldemPokerWindow::OnDiscard() {
    if (skin()->ctrlWaitOpenCard->selectedIndex() != 1) return;
    GameTool::ShowAskWindow(GameText::TEXAS_HOLDEM_POKER_LEAVE_ASK(),
                            {this, [this] {
                                 // Set back for the next game, as the pot is worked out from this
                                 // count.
                                 _modelTexasHoldemPoker->SetWagerCount(1);
                                 WindowManager::Open<BarDialogPokerWindow>(
                                     BarNpcType::POKER_PLAYER1, true, false);
                                 Close();
                             }});
}

// Works at any moment, as it does not look at the gate. Nothing stops until the player confirms,
// so the game goes on behind the question.
void TexasHoldemPokerWindow::OnCloseBtnClick() {
    GameTool::ShowAskWindow(GameText::TEXAS_HOLDEM_POKER_LEAVE_ASK(),
                            {this, [this] {
                                 SoundTool::inst()->StopBGM();
                                 // The poker music is replaced by that of the place below: the
                                 // bar's own if the window was opened there, otherwise whatever
                                 // the listeners of the event choose.
                                 if (Scenes::ActiveName() == "BarScene") {
                                     BarTool::PlayBarBGM();
                                 } else {
                                     EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, true);
                                 }
                                 Close();
                             }});
}

// Shows the end of the game in one long sequence: both types hop, the deciding cards line up, the
// names and the outcome appear, and a win is paid out before the return to the dialog. All
// branches are chosen now, from the comparison made at the start.
void TexasHoldemPokerWindow::ShowResult() {
    constexpr float LINE_UP_SECONDS = 0.5f, BEFORE_NAMES = 0.5f, RESULT_SHOWN = 3,
                    BEFORE_PAY = 2.5f, CHIPS_FLY = 1, COUNT_SECONDS = 0.2f;
    UITexasHoldemPokerFrame& frame = *skin();
    TexasHoldemPokerModel& poker = *_modelTexasHoldemPoker;
    // The last comparison covered four cards. With five open, this one gives the final result and
    // the lists that the line-up uses.
    poker.CompareCardType();
    // From the next game on, raises cost diamonds.
    Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_FIRST_TIME, 0);
    // No more cards to turn: the hint goes, and neither raise nor fold comes back.
    frame.ctrlWaitOpenCard->SetSelectedPage("over");
    frame.frmCurrResultSelf->SetVisible(false);
    frame.frmCurrResultAdverse->SetVisible(false);

    // What one row needs to line up: its cards in sorted order, how many of them decided the game,
    // and where the first one goes. The pointer leads to the model's list and not to a local, as
    // the callback runs after this method has returned.
    struct Side {
        const List<int>* sorted;
        int valid;
        Vec2 place;
    };
    const auto side = [&](const List<int>& dealt, const List<int>& sorted, int valid, float rise) {
        // All five cards have risen by the same amount by now, so the first dealt card gives the
        // height of the whole row.
        const UIPokerCardFrame& first = Card(dealt[0]);
        const float n = static_cast<float>(valid);
        // The line-up's "n − 1" leaves it a little off centre, as it always has.
        const float x = frame.width() * 0.5f - (LINE_UP_GAP * n + first.width() * n - 1) * 0.5f;
        return Side{&sorted, valid, {x, first.position().y + rise}};
    };
    const Side adverse = side(poker.lstAdversePokerCardIndex, poker.lstAdverseSortedPokerCardIndex,
                              poker.currAdverseValidCardCount, LINE_UP_RISE);
    const Side self = side(poker.lstSelfPokerCardIndex, poker.lstSelfSortedPokerCardIndex,
                           poker.currSelfValidCardCount, -LINE_UP_RISE);

    Sequence sequence = AppendCurrResultTweener(Tweens::Sequence(this));
    sequence.AppendCallback([this, adverse, self] {
        for (const Side& each : {adverse, self}) {
            for (int i = 0; i < each.sorted->Count(); ++i) {
                UIPokerCardFrame& card = Card((*each.sorted)[i]);
                // Cards that took no part in the decision vanish. With three valid cards, the
                // fourth and fifth in sorted order are hidden.
                if (i >= each.valid) {
                    card.SetVisible(false);
                    continue;
                }
                // One card width and a gap of 30 between left edges, counted from the row's
                // starting place.
                const float step = card.width() + LINE_UP_GAP;
                UiTweens::Move(&card, each.place + Vec2(step * i, 0), LINE_UP_SECONDS);
            }
        }
        Play(VS_SOUND_PATH);
    });
    sequence.AppendInterval(BEFORE_NAMES);
    sequence.AppendCallback([this, &frame, &poker] {
        frame.frmWinEffect->txtWonChipCount->SetText(GameTool::CountText(Pot()));
        frame.frmSelfCardType->SetText(
            TexasHoldemPokerModel::GetCardTypeDesc(poker.currSelfCardType));
        frame.frmAdverseCardType->SetText(
            TexasHoldemPokerModel::GetCardTypeDesc(poker.currAdverseCardType));
        frame.ctrlWin->SetSelectedIndex(poker.currIsWin ? 1 : 0);
        frame.frmWinEffect->ctrlWin->SetSelectedIndex(poker.currIsWin ? 1 : 0);
        // The sounds hang on labels in the transition, so they follow its timing. They are set
        // before it plays.
        frame.tResult->SetHook("ShowCardType", {&frame, [] { Play(SHOW_CARD_TYPE_SOUND_PATH); }});
        frame.tResult->SetHook("Win", {&frame, [] { Play(WIN_SOUND_PATH); }});
        frame.tResult->Play();
    });
    sequence.AppendInterval(RESULT_SHOWN);
    // Decided while the sequence is built. After a loss the result is shown for three seconds and
    // the return follows directly.
    if (poker.currIsWin) {
        sequence.AppendCallback([&frame] {
            Play(FIREWORKS_SOUND);
            ResultTool::ShowSuccessEffect(frame.leftEffectHolder, LEFT_EFFECT_TURN);
            ResultTool::ShowSuccessEffect(frame.rightEffectHolder, RIGHT_EFFECT_TURN);
        });
        sequence.AppendInterval(BEFORE_PAY);
        sequence.AppendCallback([this, &frame] {
            const int pot = Pot();
            // The chips are credited before they are seen to fly, so the animations after this
            // only show what the player already owns.
            ItemTool::GiveItem(DropInfo::Create(ItemDefine::POKER_CHIP_ID, pot),
                               GAIN_MONEY_USAGE::NONE,
                               GAIN_MATERIAL_TYPE::MATERIAL_GAIN_TEXAS_POKER);
            // Must come before the chip window opens, or the chips would still fly to the pot.
            _modelTexasHoldemPoker->flyChipTargetPos = WorldCentreOf(*frame.imgHasChip);
            WindowManager::Open<FlyChipWindow>(pot);
            Play(FLY_CHIP_SOUND_PATH);
        });
        sequence.AppendInterval(CHIPS_FLY);
        // The count runs beside the wait, which it does not lengthen.
        sequence.AppendCallback([this, &frame] {
            const int owned = ItemModel::inst()->GetItemCount(ItemDefine::POKER_CHIP_ID);
            // The pot is already in the owned count, so the start is found by taking it off: with
            // 2800 owned and a pot of 1800, the number climbs from 1000 to 2800.
            Tweens::Value(this, owned - Pot(), owned, COUNT_SECONDS, [&frame](int n) {
                frame.txtHasChipCount->SetText(GameTool::CountText(n));
            });
        });
        // Leaves the window up long enough for the count, which takes 0.2 seconds, to be seen.
        sequence.AppendInterval(CHIPS_FLY);
    }
    sequence.AppendCallback([this, &poker] { ReturnToDialog(poker.currIsWin); });
}

// Sets the wager back only now, because the payout steps before it still work out the pot from it.
void TexasHoldemPokerWindow::ReturnToDialog(bool won) {
    _modelTexasHoldemPoker->SetWagerCount(1);
    WindowManager::Open<BarDialogPokerWindow>(BarNpcType::POKER_PLAYER1, true, won);
    // The close button works during the result too, so its question may still be open when the
    // game ends by itself.
    WindowManager::Close<AskWindow>();
    Close();
}

// --- The start guide ---

void TexasHoldemPokerGuideDialogWindow::InitView() {
    UIGuideDialogFrame& frame = *skin();
    // Taps are ignored at first, so that the text can't be dismissed by accident. OnDialogShown's
    // timer lifts this.
    frame.SetTouchable(false);
    const Ref<SceneObject> angel = ShowInHolder(
        frame.angelHolder, Template::Load(BattleDefine::BATTLE_GUIDE_ANGEL_PREFAB_PATH),
        GUIDE_SCALE, GUIDE_DEPTH);
    angel->SetLocalEulerAngles({0, -180, 0});
    // May be null if the object has no animator, so it is tested before use.
    _animator = angel->Get<Animator>();
    frame.frmDialogBox->SetText(GameText::TEXAS_HOLDEM_POKER_START_GUIDE());
    frame.txtContinue->SetVisible(false);
    frame.tDialogShow->Play({this, &TexasHoldemPokerGuideDialogWindow::OnDialogShown});
    frame.onClick.Add(this, [this] { Close(); });
}

// Runs when the dialog's opening transition ends. Two seconds later a tap can close the guide, and
// after two more it closes on its own, so the game behind it does not wait for the player.
void TexasHoldemPokerGuideDialogWindow::OnDialogShown() {
    if (_animator) _animator->SetTrigger("Show1");
    // The window owns both timers, so closing it from outside ends them.
    TimeManager::Add(GUIDE_TOUCHABLE_AFTER,
                     {this,
                      [this] {
                          skin()->SetTouchable(true);
                          skin()->txtContinue->SetVisible(true);
                          TimeManager::Add(GUIDE_CLOSE_AFTER, {this, [this] { Close(); }}, false);
                      }},
                     false);
}

// A tap and the timer can both ask for this, and the flag lets only the first through. The base
// class closes the window when the reverse transition has ended, so StartRoutine goes on only
// after the dialog is gone.
void TexasHoldemPokerGuideDialogWindow::Close() {
    if (std::exchange(_closed, true)) return;
    // Drops a timer that is still pending, so it does not fire during the closing transition.
    TimeManager::Remove(OwnerRef(this));
    skin()->txtContinue->SetVisible(false);
    skin()->tDialogShow->PlayReverse({this, [this] { WindowExtend::Close(); }});
}

}  // namespace tarnwick
