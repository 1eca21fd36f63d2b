/*
 * Holds the fixed numbers, card tables and sound paths of the poker game, for use by its model and
 * window. The stakes and the chip rate together set the pot, and the card counts set how a deck is
 * divided and how many cards start face up.
 */
#pragma once

#include <string>

#include "engine/core/Map.h"
#include "game/bar/PokerHand.h"

namespace tarnwick::TexasHoldemPokerDefine {

inline constexpr int DAILY_PLAY_TIMES = 10;
// The stake index that is passed to the model's Init picks from this list, so an index must be 0
// or 1.
inline const List<int> LST_ONE_WAGER_DIAMOND_COUNT{30, 100};
// With a stake of 30, one wager is worth 300 chips. The window doubles that for the pot.
inline constexpr int CHIP_COUNT_ONE_DIAMOND = 10;
inline constexpr int POKER_CARD_COUNT_EACH_ONE = 5;
// With five cards to a hand, this leaves two cards, and so two raises, before the result.
inline constexpr int START_OPEN_CARD_COUNT = 3;

// The suit's name and the card's number form the page name of a card face, such as "Heart12", so
// these words must match the pages in the UI.
inline const Map<PokerSuit, std::string> DIC_POKER_SUIT_IMAGE_NAME{{PokerSuit::SPADE, "Spade"},
                                                                   {PokerSuit::HEART, "Heart"},
                                                                   {PokerSuit::DIAMOND, "Diamond"},
                                                                   {PokerSuit::CLUB, "Club"}};
inline const Map<PokerSuit, int> DIC_POKER_SUIT_SORTING_WEIGHT{
    {PokerSuit::SPADE, 4}, {PokerSuit::HEART, 3}, {PokerSuit::DIAMOND, 2}, {PokerSuit::CLUB, 1}};
// The rank of each number: the Ace is the highest.
inline const Map<int, int> DIC_POKER_NUMBER_SIZE{{1, 13},  {2, 1},   {3, 2},  {4, 3}, {5, 4},
                                                 {6, 5},   {7, 6},   {8, 7},  {9, 8}, {10, 9},
                                                 {11, 10}, {12, 11}, {13, 12}};

inline constexpr const char* BGM_PATH = "Sound/TexasHoldemPoker/BGM";
inline constexpr const char* INIT_CARD_SOUND_PATH = "Sound/TexasHoldemPoker/InitCard";
inline constexpr const char* DEAL_CARD_SOUND_PATH = "Sound/TexasHoldemPoker/DealCard";
inline constexpr const char* WAIT_OPEN_CARD_SOUND_PATH = "Sound/TexasHoldemPoker/WaitOpenCard";
inline constexpr const char* SHOW_CURR_CARD_TYPE_SOUND_PATH =
    "Sound/TexasHoldemPoker/ShowCurrCardType";
inline constexpr const char* SHOW_CARD_TYPE_SOUND_PATH = "Sound/TexasHoldemPoker/ShowCardType";
inline constexpr const char* VS_SOUND_PATH = "Sound/TexasHoldemPoker/VS";
inline constexpr const char* WIN_SOUND_PATH = "Sound/TexasHoldemPoker/Win";
inline constexpr const char* START_PLAY_SOUND_PATH = "Sound/TexasHoldemPoker/StartPlay";
inline constexpr const char* FLY_CHIP_SOUND_PATH = "Sound/TexasHoldemPoker/FlyChip";

}  // namespace tarnwick::TexasHoldemPokerDefine
