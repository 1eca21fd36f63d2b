#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/data/JsonFields.h"
#include "game/core/ModelBase.h"

namespace tarnwick {

// Also the page of a card's `ctrlDrawState`.
enum class SignInStatus { None, NotDraw, DrawCountDown, CanDraw, HasDraw };
enum class SignInEvent { UNLOCK_SIGN_IN, DRAW_SIGN_IN_REWARD };

namespace SignInDefine {

inline constexpr int INIT_DRAW_DAY = 1;
inline constexpr int MAX_DRAW_DAY = 15;

}  // namespace SignInDefine

// One day of the calendar. A slot whose item is "" or "0" is empty.
struct SignInRewardData {
    int day = 0;
    std::string itemId1;
    int itemCnt1 = 0;
    std::string itemId2;
    int itemCnt2 = 0;
    std::string itemId3;
    int itemCnt3 = 0;
    JSON_FIELDS(day, itemId1, itemCnt1, itemId2, itemCnt2, itemId3, itemCnt3)
};

struct SignInInfo {
    // The next to claim.
    int day = SignInDefine::INIT_DRAW_DAY;
    // Of the last claim, in device-clock seconds; 0 is never.
    uint32_t drawTime = 0;
    JSON_FIELDS(day, drawTime)
};

// The sign-in calendar: one row on each day that the player comes. A missed day loses nothing.
class SignInModel : public ModelBase, public Global<SignInModel> {
public:
    void LoadSignInData(std::string_view dataPath);
    void LoadSignInInfo();

    bool signInUnlocked() const;
    void UnlockSignIn();

    int GetCurCanDrawDay() const { return _info.day; }
    SignInStatus GetCurRewardStatus(int day) const;
    bool HasDrawSignInReward() const;
    bool HasDrawMaxDay() const { return _info.day > SignInDefine::MAX_DRAW_DAY; }
    // The time until midnight.
    static std::string GetDrawCountDownDesc();
    // Moves on by a day. The caller grants the row, and sends the event.
    void DrawCurRewardComplete();

    List<SignInRewardData> lstRewardData;

private:
    SignInInfo _info;
};

}  // namespace tarnwick
