#pragma once

#include <string>

#include "engine/data/JsonFields.h"

namespace tarnwick {

enum class BarNpcType {
    POKER_PLAYER1 = 1,
    POKER_PLAYER2,
    POKER_PLAYER3,
    POKER_PLAYER4,
    ROULETTE_PLAYER,
    MYSTERY_MAN,
    BAR_BOSS,
    WAITER,
    BAR_GUEST1,
    BAR_GUEST2,
    WAITRESS,
    BOOTH_GUEST1,
    BOOTH_GUEST2,
    PIANIST,
    FEMALE_GHOST,
    MALE_INDIAN,
    COWGIRL,
    MASKED_MAN,
};

// One line of a character, with the player's two answers. An empty answer is not offered.
struct BarNpcDialogData {
    std::string dialogContent_t() const;
    std::string answer1_t() const;
    std::string answer2_t() const;

    std::string _dialogContent;
    std::string _answer1;
    std::string _answer2;
    std::string dialogId;
    BarNpcType barNpcType{};
    bool isFirstDialog = false;
    // Empty where the conversation ends.
    std::string answer1DialogId;
    std::string answer2DialogId;
    // Rolled when the line is shown.
    int dropId = 0;

    template <class V>
    void Fields(V& visit) {
        visit("dialogContent_t, answer1_t, answer2_t", _dialogContent, _answer1, _answer2);
        JSON_VISIT(dialogId, barNpcType, isFirstDialog, answer1DialogId, answer2DialogId, dropId);
    }
};

// The mystery man's three offers at one normal section, of which he makes one by their rates.
// Prices are diamonds; the double price buys twice the counts.
struct BarMysteryShopData {
    int section = 0;
    int dropId1 = 0, price1 = 0, doublePrice1 = 0, rate1 = 0;
    int dropId2 = 0, price2 = 0, doublePrice2 = 0, rate2 = 0;
    int dropId3 = 0, price3 = 0, doublePrice3 = 0, rate3 = 0;
    JSON_FIELDS(section, dropId1, price1, doublePrice1, rate1, dropId2, price2, doublePrice2, rate2,
                dropId3, price3, doublePrice3, rate3)
};

}  // namespace tarnwick
