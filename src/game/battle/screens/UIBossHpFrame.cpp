/*
 * Turns hit points into a stack of bars and animates the loss. Reset shows the stack at once,
 * while Drain, called with each frame's time, empties the top bar and steps down one bar at a time
 * until it meets the real count.
 */
#include "game/battle/screens/UIBossHpFrame.h"

#include "game/core/GameTool.h"

namespace tarnwick {
namespace {

constexpr float EMPTY = 0.00001f;

struct Stack {
    int count = 0;
    float topShare = 0;
};

Stack StackOf(float hp, float hpMax) {
    if (hp <= 0 || hpMax <= 0) return {};
    // With 10 bars, 450 of 1000 gives 4.5: five bars, the top one half full. Exactly 300 gives
    // three bars with a full top, not a fourth that is empty.
    const double bars = double{std::min(hp, hpMax)} * UIBossHpFrame::BOSS_HP_COUNT / hpMax;
    const int count = Math::CeilToInt(bars);
    return {count, static_cast<float>(bars - (count - 1))};
}

}  // namespace

void UIBossHpFrame::Reset(float hp, float hpMax) {
    const Stack stack = StackOf(hp, hpMax);
    ShowBars(stack.count, stack.topShare);
}

void UIBossHpFrame::Drain(float hp, float hpMax, float deltaTime) {
    const Stack stack = StackOf(hp, hpMax);
    const bool topUsedUp = stack.count < _currShowBossHpCount;
    // A bar that the loss has passed must run down to nothing before the next one is shown.
    const float floor = topUsedUp ? 0 : stack.topShare;
    pgbTop->SetValue(std::max<double>(pgbTop->value() - BOSS_HP_TOP_SPEED * deltaTime, floor));
    imgMiddle->SetFillAmount(
        std::max(imgMiddle->fillAmount() - BOSS_HP_MIDDLE_SPEED * deltaTime, floor));
    if (!topUsedUp || pgbTop->value() >= EMPTY) return;

    const int left = _currShowBossHpCount - 1;
    ShowBars(left, left > 0 ? 1 : 0);
    if (left > 0) tCountChange->Play();
}

void UIBossHpFrame::ShowBars(int count, float topShare) {
    _currShowBossHpCount = count;
    pgbTop->SetVisible(count > 0);
    pgbTop->SetValue(topShare);
    pgbTop->ctrlColor->SetSelectedIndex(std::max(count - 1, 0));
    pgbBottom->SetVisible(count > 1);
    pgbBottom->ctrlColor->SetSelectedIndex(std::max(count - 2, 0));
    imgMiddle->SetFillAmount(topShare);
    // Counts the bars beneath the top one, so five bars give 4.
    txtHpCount->SetText(GameTool::CountText(std::max(count - 1, 0)));
}

}  // namespace tarnwick
