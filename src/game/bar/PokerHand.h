#pragma once

#include "engine/core/List.h"

namespace tarnwick {

enum class PokerSuit { SPADE, HEART, DIAMOND, CLUB };

// The strongest first.
enum class TexasHoldemPokerCardType {
    ROYAL_FLUSH,
    STRAIGHT_FLUSH,
    FOUR_OF_A_KIND,
    FULL_HOUSE,
    FLUSH,
    STRAIGHT,
    THREE_OF_A_KIND,
    TWO_PAIR,
    PAIR,
    HIGH_CARD,
};

struct PokerCardData {
    static constexpr int ACE = 1;
    static constexpr int KING = 13;

    PokerSuit pokerSuit{};
    int number = 0;
};

// What three to five open cards are worth.
struct PokerHand {
    // `positions` name the open ones among `cards`.
    static PokerHand Evaluate(const List<PokerCardData>& cards, List<int> positions);

    TexasHoldemPokerCardType type{};
    // The positions in the order in which they are compared, and the rank that each counts for.
    List<int> ordered;
    List<int> ranks;
    // How many of the first make up the type.
    int typeCount = 0;
};

}  // namespace tarnwick
