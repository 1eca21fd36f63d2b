/*
 * Turns levels, ranks, attribute values and prices into bar fills, texts and short animations. The
 * bars can be set at once or run to a new share, with a second bar that moves ahead of the top
 * one. Attribute counts go through a queue: CountTo adds a target, PlayNextAttrTransition plays
 * the front one, and OnCountComplete drops it and starts the next.
 */
#include "game/heroes/screens/HeroGrowthParts.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"

namespace tarnwick {
namespace {

constexpr int EXTEND_TICKS = 5;
constexpr float EXTEND_TICK_SECONDS = 0.02f;
constexpr float RANK_MIDDLE_SECONDS = 0.1f;
constexpr float RANK_TOP_SECONDS = 0.2f;
// A count by more than this goes in four even steps.
constexpr int STEPPED_COUNT_ABOVE = 3;
constexpr int COUNT_STEPS = 4;
// At most the count that plays and the one that waits.
constexpr int WAITING_COUNTS = 2;

// The cast keeps the division in floats: 3 of 12 gives 0.25, not 0. A whole of zero or less gives
// an empty bar instead of a division by zero.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0; }

std::string Percent(float share) { return Format("{0}%", Math::RoundToInt(share * 100)); }

}  // namespace

void UIHeroLevelPgb::ShowLevel(int level, int cap) {
    Reset(level, cap);
    imgTopBar->SetFillAmount(Share(level, cap));
}

// The top bar keeps its old fill until the transition ends, while the two lead bars run in 5 ticks
// of 0.02 seconds. For level 12 of 40 they go from 0.275 to 0.3.
void UIHeroLevelPgb::ExtendTo(int level, int cap) {
    Reset(level, cap);
    const float from = Share(level - 1, cap);
    const float to = Share(level, cap);
    tlExtendBar->SetHook("start_extend",
                         {this, [this, from, to] {
                              // Drops the ticks of an earlier run, so that two runs don't drive
                              // the lead bars at once.
                              TimeManager::Remove(this);
                              auto tick = std::make_shared<int>(0);
                              TimeManager::Add(
                                  EXTEND_TICK_SECONDS,
                                  {this,
                                   [this, from, to, tick] {
                                       ++*tick;
                                       SetLead(from + (to - from) * *tick / EXTEND_TICKS);
                                   }},
                                  EXTEND_TICKS);
                          }});
    tlExtendBar->Play({this, [this, to] { imgTopBar->SetFillAmount(to); }});
}

void UIHeroLevelPgb::Reset(int level, int cap) {
    title->SetText(Format("{0}/{1}", level, cap));
    SetLead(0);
}

void UIHeroLevelPgb::SetLead(float share) {
    imgMiddleBar->SetFillAmount(share);
    imgBottomBar->SetFillAmount(share);
}

void UIHeroRankUpPgb::ShowRank(int rank, int rankCount) {
    const float share = Share(rank, rankCount);
    imgMiddle->SetFillAmount(share);
    ShowProgress(share);
    txtProgress->SetVar("AddProgress", Percent(Share(1, rankCount)));
}

// The middle bar takes 0.1 seconds and the top bar 0.2, so the middle one marks the goal first.
void UIHeroRankUpPgb::ExtendTo(float share, Action onComplete) {
    const float shown = imgTop->fillAmount();
    Tweens::Kill(this);
    Tweens::To(
        this, [this] { return imgMiddle->fillAmount(); },
        [this](float now) { imgMiddle->SetFillAmount(now); }, share, RANK_MIDDLE_SECONDS)
        .SetUnscaled();
    // The tween's getter and setter share this number, which starts at the top bar's present fill.
    auto progress = std::make_shared<float>(shown);
    Tweens::To(
        this, [progress] { return *progress; },
        [this, progress](float now) {
            *progress = now;
            ShowProgress(now);
        },
        share, RANK_TOP_SECONDS)
        .SetUnscaled()
        .OnComplete(std::move(onComplete));
}

void UIHeroRankUpPgb::ShowProgress(float share) {
    imgTop->SetFillAmount(share);
    txtProgress->SetVar("NowProgress", Percent(share));
}

void UIHeroAttributeFrame::ShowValue(int value) {
    _shownValue = value;
    txtValue->SetText(std::to_string(value));
    txtAddValue->SetText("");
}

// The front of the queue is the count in play, so a third target overwrites the waiting one: while
// 110 plays, 120 and then 130 leave only 130 to follow. The delay is used only when nothing plays
// yet.
void UIHeroAttributeFrame::CountTo(int value, float delay) {
    if (_transValueList.Count() < WAITING_COUNTS) {
        _transValueList.Add(value);
    } else {
        _transValueList.back() = value;
    }
    if (!tlAddAttribute->playing()) PlayNextAttrTransition(delay);
}

void UIHeroAttributeFrame::PlayNextAttrTransition(float delay) {
    if (_transValueList.empty()) {
        Log::Warning("PlayNextAttrTransition valueList.Count is 0, attr_type={0}",
                     ctrlAttrType->selectedIndex());
        return;
    }
    const int current = _shownValue;
    const int target = _transValueList.front();
    const int diff = target - current;
    std::array<int, COUNT_STEPS> values{};
    std::array<int, COUNT_STEPS> gains{};
    // From 100 to 110 the step is 10 / 4 = 2, giving 102, 104 and 106; the last value is then set
    // to 110, which takes up the remainder.
    if (diff > STEPPED_COUNT_ABOVE) {
        const int step = diff / COUNT_STEPS;
        for (int index = 0; index < COUNT_STEPS - 1; ++index) {
            values[index] = current + (index + 1) * step;
            gains[index] = (index + 1) * step;
        }
    } else {
        // A small count holds the old value for one step and then jumps: 100 to 102 gives 100,
        // 102, 102, 102.
        values = {current, target, target};
        gains = {0, diff, diff};
    }
    values.back() = target;
    gains.back() = diff;
    for (int index = 0; index < COUNT_STEPS; ++index) {
        tlAddAttribute->SetHook(Format("value{0}", index + 1),
                                {this, [this, value = values[index], gain = gains[index]] {
                                     txtValue->SetText(std::to_string(value));
                                     txtAddValue->SetText(Format("+{0}", gain));
                                 }});
    }
    // The hooks hold their own copies of the numbers, so this can move on before they fire.
    _shownValue = target;
    tlAddAttribute->Play(1, delay, {this, &UIHeroAttributeFrame::OnCountComplete});
}

void UIHeroAttributeFrame::OnCountComplete() {
    _transValueList.RemoveAt(0);
    if (!_transValueList.empty()) PlayNextAttrTransition(0);
}

void HeroBonusRow::PlayUnlock(float delay) {
    // The state changes at the end of the transition, so unlocked() stays false while it plays.
    tlUnlockAttr->Play(1, delay, {this, [this] { ctrlUnlockState->SetSelectedIndex(1); }});
}

void UIHeroUpgradeBtn::ShowPrice(int coinCount, int ownedCoins) {
    txtNeedCoin->SetText(GameTool::CountText(coinCount));
    ctrlCoinEnough->SetSelectedIndex(ownedCoins >= coinCount ? 1 : 0);
}

}  // namespace tarnwick
