/*
 * Deals poker games from a saved deck and judges the hands. Init draws ten cards from the pool,
 * splits them into two hands, compares them in full and exchanges them if the result differs from
 * the plan for that game. Afterwards the window raises the number of open cards and calls
 * CompareCardType again, which rewrites the results for the cards open so far. Hands are lists of
 * positions in the game's ten cards, while the pool holds places in the full deck. The pool and
 * its plan shrink together and are saved together.
 */
#include "game/bar/TexasHoldemPokerModel.h"

#include <numeric>

#include "engine/core/Random.h"
#include "game/bar/TexasHoldemPokerDefine.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick {
namespace {

using TexasHoldemPokerDefine::POKER_CARD_COUNT_EACH_ONE;

constexpr int DECK_SIZE = 52;
constexpr int CARDS_PER_GAME = 2 * POKER_CARD_COUNT_EACH_ONE;
// Five games use 50 of the 52 cards, and the two left over are not dealt.
constexpr int GAMES_PER_POOL = DECK_SIZE / CARDS_PER_GAME;
constexpr int WINS_PER_POOL = 3;

List<int> CountTo(int count) {
    List<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// Removes what it takes from the list it is given, so no card comes twice and the caller keeps the
// rest. The list must hold at least `count` entries.
List<int> TakeAtRandom(List<int>& from, int count) {
    List<int> taken;
    while (taken.Count() < count) {
        const int index = Random::Range(0, from.Count());
        taken.Add(from[index]);
        from.RemoveAt(index);
    }
    return taken;
}

// A pool always keeps two cards, so an empty one has lost that member.
void CheckPool(const TexasHoldemPokerCardPoolInfo& pool) {
    const List<int>& cards = pool.lstCardIndexPool;
    if (cards.empty()) Fail("the pool has no cards");
    if (cards.Any([](int card) { return card < 0 || card >= DECK_SIZE; })) Fail("no such card");
    // With 42 cards left there must be four entries in the plan, as each coming game takes one
    // from its front.
    if (pool.lstWin.Count() < cards.Count() / CARDS_PER_GAME) Fail("the plan is too short");
}

}  // namespace

// Lays out one suit after another, with numbers from 1 to the King. The saved pool refers to cards
// by their place here, so a change of order would change what a saved pool means.
TexasHoldemPokerModel::TexasHoldemPokerModel() {
    for (int index = 0; index < DECK_SIZE; ++index) {
        lstAllPokerCardCount.Add(
            {static_cast<PokerSuit>(index / PokerCardData::KING), index % PokerCardData::KING + 1});
    }
}

void TexasHoldemPokerModel::LoadTexasHoldemPokerInfo() {
    const auto pool = LoadSaved<TexasHoldemPokerCardPoolInfo>(
        PrefsKey::TEXAS_HOLDEM_POKER_CARD_POOL_INFO, CheckPool);
    if (pool) {
        cardPoolInfo = *pool;
    } else {
        ResetCardPoolInfo();
    }
    // Without a saved date the present time is used, so the count is kept as it is.
    _playedTimesTodayLastUpdateTime =
        LoadSavedDate(PrefsKey::TEXAS_HOLDEM_POKER_PLAYED_TIMES_TODAY_LAST_UPDATE_TIME)
            .value_or(Clock::Now());
    if (!TimeTool::IsSameDay(Clock::Now(), _playedTimesTodayLastUpdateTime)) SetPlayedTimesToday(0);
}

int TexasHoldemPokerModel::playedTimesToday() const {
    return Prefs::GetInt(PrefsKey::TEXAS_HOLDEM_POKER_PLAYED_TIMES_TODAY);
}

void TexasHoldemPokerModel::SetPlayedTimesToday(int times) {
    Prefs::SetInt(PrefsKey::TEXAS_HOLDEM_POKER_PLAYED_TIMES_TODAY, times);
    // The date is stored along with the count, so that the next load can tell whether the count is
    // from today.
    _playedTimesTodayLastUpdateTime = Clock::Now();
    SaveDate(PrefsKey::TEXAS_HOLDEM_POKER_PLAYED_TIMES_TODAY_LAST_UPDATE_TIME,
             _playedTimesTodayLastUpdateTime);
    SendEvent(TexasHoldemPokerEvent::PLAYED_TIMES_TODAY_UPDATE);
}

void TexasHoldemPokerModel::SetWagerCount(int count) {
    _wagerCount = count;
    SendEvent(TexasHoldemPokerEvent::WAGER_COUNT_CHANGE);
}

void TexasHoldemPokerModel::Init(int stakeIndex) {
    SetPlayedTimesToday(Math::SaturatingAdd(playedTimesToday(), 1));
    oneWargeDiamondCountIndex = stakeIndex;
    // The pool goes 52, 42, 32, 22, 12, 2, so the sixth game starts a new deck. This must come
    // before the draw, which needs ten cards.
    if (cardPoolInfo.lstCardIndexPool.Count() < CARDS_PER_GAME) ResetCardPoolInfo();
    RandomBothCards();
    DealCards();
    CheckExchangeCards();
    // Saved after both the cards and the plan entry have been taken, so a game that is broken off
    // does not come back with the same pool.
    SaveJson(PrefsKey::TEXAS_HOLDEM_POKER_CARD_POOL_INFO, cardPoolInfo);
}

void TexasHoldemPokerModel::ResetCardPoolInfo() {
    cardPoolInfo = {CountTo(DECK_SIZE), List<bool>(GAMES_PER_POOL, false)};
    List<int> games = CountTo(GAMES_PER_POOL);
    for (const int game : TakeAtRandom(games, WINS_PER_POOL)) cardPoolInfo.lstWin[game] = true;
    // Until a first game has been played to its result, the pool opens with a win. This can make
    // four wins: if games 1, 2 and 4 were drawn, game 0 joins them.
    if (Prefs::GetInt(PrefsKey::TEXAS_HOLDEM_POKER_FIRST_TIME, 1) == 1) {
        cardPoolInfo.lstWin[0] = true;
    }
    SaveJson(PrefsKey::TEXAS_HOLDEM_POKER_CARD_POOL_INFO, cardPoolInfo);
}

void TexasHoldemPokerModel::RandomBothCards() {
    lstBothPokerCardData.clear();
    for (const int card : TakeAtRandom(cardPoolInfo.lstCardIndexPool, CARDS_PER_GAME)) {
        lstBothPokerCardData.Add(lstAllPokerCardCount[card]);
    }
}

void TexasHoldemPokerModel::DealCards() {
    lstAdversePokerCardIndex = CountTo(CARDS_PER_GAME);
    // The dealer's list starts with all ten positions, and the five taken out of it become the
    // player's hand. The five that stay are the dealer's.
    lstSelfPokerCardIndex = TakeAtRandom(lstAdversePokerCardIndex, POKER_CARD_COUNT_EACH_ONE);
}

void TexasHoldemPokerModel::CheckExchangeCards() {
    const bool planned = cardPoolInfo.lstWin[0];
    cardPoolInfo.lstWin.RemoveAt(0);
    // The plan concerns the full hands, so all five cards are compared. The count stays at five
    // until the window sets it to the number of cards shown.
    openedCardCount = POKER_CARD_COUNT_EACH_ONE;
    CompareCardType();
    // The comparison's results still describe the hands before the exchange, so they must be
    // worked out anew before they are shown.
    if (currIsWin != planned) lstSelfPokerCardIndex.swap(lstAdversePokerCardIndex);
}

PokerHand TexasHoldemPokerModel::GetPokerCardType(List<int> hand) const {
    // The hand is a copy, so cutting it to the open cards leaves the dealt list whole.
    hand.resize(openedCardCount);
    return PokerHand::Evaluate(lstBothPokerCardData, std::move(hand));
}

void TexasHoldemPokerModel::CompareCardType() {
    const PokerHand self = GetPokerCardType(lstSelfPokerCardIndex);
    const PokerHand adverse = GetPokerCardType(lstAdversePokerCardIndex);
    currSelfCardType = self.type;
    lstSelfSortedPokerCardIndex = self.ordered;
    currSelfCardTypeCardCount = self.typeCount;
    currAdverseCardType = adverse.type;
    lstAdverseSortedPokerCardIndex = adverse.ordered;
    currAdverseCardTypeCardCount = adverse.typeCount;

    int compared = 0;
    if (self.type != adverse.type) {
        // The better type has the lower value in the enum, so its order must run from best to
        // worst.
        currIsWin = self.type < adverse.type;
    } else {
        // Equal types are decided at the first rank that differs. If that is the third, three
        // cards were compared, and a pair then shows three valid cards rather than two. In a tie
        // all five count.
        const auto [own, other] = std::ranges::mismatch(self.ranks, adverse.ranks);
        const bool tie = own == self.ranks.end();
        currIsWin = tie || *own > *other;
        compared = tie ? POKER_CARD_COUNT_EACH_ONE : static_cast<int>(own - self.ranks.begin()) + 1;
    }
    currSelfValidCardCount = std::max(self.typeCount, compared);
    currAdverseValidCardCount = std::max(adverse.typeCount, compared);
}

std::string TexasHoldemPokerModel::GetCardTypeDesc(TexasHoldemPokerCardType type) {
    using enum TexasHoldemPokerCardType;
    switch (type) {
        case ROYAL_FLUSH: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_ROYAL_FLUSH();
        case STRAIGHT_FLUSH: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_STRAIGHT_FLUSH();
        case FOUR_OF_A_KIND: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_FOUR_OF_A_KIND();
        case FULL_HOUSE: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_FULL_HOUSE();
        case FLUSH: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_FLUSH();
        case STRAIGHT: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_STRAIGHT();
        case THREE_OF_A_KIND: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_THREE_OF_A_KIND();
        case TWO_PAIR: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_TWO_PAIR();
        case PAIR: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_PAIR();
        case HIGH_CARD: return GameText::TEXAS_HOLDEM_POKER_CARD_TYPE_HIGH_CARD();
    }
    // Reached only by a value outside the enum.
    return "";
}

}  // namespace tarnwick
