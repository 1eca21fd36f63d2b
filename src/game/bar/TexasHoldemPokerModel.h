#pragma once

#include "engine/core/Math.h"
#include "engine/data/DateTime.h"
#include "engine/data/JsonFields.h"
#include "game/bar/PokerHand.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

enum class TexasHoldemPokerEvent { WAGER_COUNT_CHANGE, PLAYED_TIMES_TODAY_UPDATE };

struct TexasHoldemPokerCardPoolInfo {
    // The places in the deck of the cards not yet drawn.
    List<int> lstCardIndexPool;
    // Whether the player is to win each of the games that are left in this pool.
    List<bool> lstWin;
    JSON_FIELDS(lstCardIndexPool, lstWin)
};

// Poker against the dealer. A deck serves five games, of which the player is planned to win three;
// where a deal says otherwise, the hands are exchanged before any card is shown.
class TexasHoldemPokerModel : public ModelBase, public Global<TexasHoldemPokerModel> {
public:
    TexasHoldemPokerModel();

    void LoadTexasHoldemPokerInfo();

    int playedTimesToday() const;
    void SetPlayedTimesToday(int times);
    DateTime playedTimesTodayLastUpdateTime() const { return _playedTimesTodayLastUpdateTime; }
    int wagerCount() const { return _wagerCount; }
    void SetWagerCount(int count);

    // Deals a game, for which the caller has taken the stake.
    void Init(int stakeIndex);
    // Judges the first `openedCardCount` cards of both hands. A tie is the player's.
    void CompareCardType();
    static std::string GetCardTypeDesc(TexasHoldemPokerCardType type);

    // The deck.
    List<PokerCardData> lstAllPokerCardCount;
    TexasHoldemPokerCardPoolInfo cardPoolInfo;
    int oneWargeDiamondCountIndex = 0;
    // The game's ten cards. The lists below hold positions in this one.
    List<PokerCardData> lstBothPokerCardData;
    List<int> lstSelfPokerCardIndex;
    List<int> lstAdversePokerCardIndex;
    int openedCardCount = 0;

    // As of the last comparison. The valid cards are those that took part in the decision.
    bool currIsWin = false;
    TexasHoldemPokerCardType currSelfCardType{};
    List<int> lstSelfSortedPokerCardIndex;
    int currSelfCardTypeCardCount = 0;
    int currSelfValidCardCount = 0;
    TexasHoldemPokerCardType currAdverseCardType{};
    List<int> lstAdverseSortedPokerCardIndex;
    int currAdverseCardTypeCardCount = 0;
    int currAdverseValidCardCount = 0;

    // Where flying chips go.
    Vec3 flyChipTargetPos;

private:
    void ResetCardPoolInfo();
    void RandomBothCards();
    void DealCards();
    void CheckExchangeCards();
    PokerHand GetPokerCardType(List<int> hand) const;

    DateTime _playedTimesTodayLastUpdateTime;
    int _wagerCount = 0;
};

}  // namespace tarnwick
