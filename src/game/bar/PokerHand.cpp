#include "game/bar/PokerHand.h"

#include "game/bar/TexasHoldemPokerDefine.h"

namespace tarnwick {
namespace {

using enum TexasHoldemPokerCardType;
using TexasHoldemPokerDefine::DIC_POKER_NUMBER_SIZE;
using TexasHoldemPokerDefine::DIC_POKER_SUIT_SORTING_WEIGHT;

constexpr int FIVE = 5;
constexpr int LOW_ACE_RANK = 0;

// The numbers are in falling order of rank. An Ace may lead a King or a Five.
bool IsRun(const List<int>& numbers) {
    for (int index = 1; index < numbers.Count(); ++index) {
        const bool followsAce = index == 1 && numbers[0] == PokerCardData::ACE &&
                                (numbers[1] == PokerCardData::KING || numbers[1] == FIVE);
        if (!followsAce && numbers[index] != numbers[index - 1] - 1) return false;
    }
    return true;
}

TexasHoldemPokerCardType TypeOfGroups(int largestGroup, int groupedCards) {
    switch (largestGroup) {
        case 4: return FOUR_OF_A_KIND;
        case 3: return groupedCards > largestGroup ? FULL_HOUSE : THREE_OF_A_KIND;
        case 2: return groupedCards > largestGroup ? TWO_PAIR : PAIR;
        default: return HIGH_CARD;
    }
}

}  // namespace

PokerHand PokerHand::Evaluate(const List<PokerCardData>& cards, List<int> positions) {
    const List<int> open = positions;
    const auto groupSize = [&](int position) {
        return open.Where([&](int other) { return cards[other].number == cards[position].number; })
            .Count();
    };
    const auto weight = [&](int position) {
        const PokerCardData& card = cards[position];
        return std::tuple(groupSize(position), DIC_POKER_NUMBER_SIZE.At(card.number),
                          DIC_POKER_SUIT_SORTING_WEIGHT.At(card.pokerSuit));
    };
    // Larger groups come before higher ranks, so that a full house compares by its three. Ordered
    // by rank alone, three Twos over two Aces would beat three Kings over two Queens on their
    // Aces, and the weaker hand would take the pot.
    positions.Sort([&](int a, int b) { return weight(a) > weight(b); });

    PokerHand hand{.ordered = positions};
    List<int> numbers;
    for (const int position : positions) {
        numbers.Add(cards[position].number);
        hand.ranks.Add(DIC_POKER_NUMBER_SIZE.At(numbers.back()));
    }
    const PokerSuit suit = cards[open[0]].pokerSuit;
    const bool flush = !open.Any([&](int position) { return cards[position].pokerSuit != suit; });
    const bool run = IsRun(numbers);
    if (!flush && !run) {
        const int grouped = open.Where([&](int each) { return groupSize(each) > 1; }).Count();
        hand.type = TypeOfGroups(groupSize(positions[0]), grouped);
        hand.typeCount = std::max(grouped, 1);
        return hand;
    }

    // In Ace to Five the Ace counts low, below the Two. Counted high, that run would be the one
    // straight to beat every other, and of one suit a royal flush above a King-high straight
    // flush: the lowest run would win against every higher one.
    const bool aceLeads = run && numbers[0] == PokerCardData::ACE;
    const bool aceIsLow = aceLeads && numbers[1] == FIVE;
    if (aceIsLow) {
        std::ranges::rotate(hand.ordered, hand.ordered.begin() + 1);
        hand.ranks.RemoveAt(0);
        hand.ranks.Add(LOW_ACE_RANK);
    }
    if (flush && run) {
        hand.type = aceLeads && !aceIsLow ? ROYAL_FLUSH : STRAIGHT_FLUSH;
    } else {
        hand.type = flush ? FLUSH : STRAIGHT;
    }
    hand.typeCount = open.Count();
    return hand;
}

}  // namespace tarnwick
