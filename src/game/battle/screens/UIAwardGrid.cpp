/*
 * Draws one prize of either wheel into the same grid. Both InitView overloads go through ShowCount
 * for a counted prize, which also switches the background to the tile; a skill skips it and keeps
 * the plain page. Icons for coins and diamonds are chosen by the size of the prize.
 */
#include "game/battle/screens/UIAwardGrid.h"

#include "engine/core/Format.h"
#include "game/battle/hero/SkillDefine.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/screens/BossWheelData.h"
#include "game/battle/screens/ChiefWheelData.h"
#include "game/core/GameTool.h"
#include "game/items/ItemModel.h"
#include "game/liveops/TimeRewardTool.h"

namespace tarnwick {
namespace {

constexpr float CHIEF_ICON_SCALE = 1.2f;

// A bigger prize is drawn as a bigger heap.
const char* CoinIcon(int minutes) {
    // 60 minutes still draws the smallest heap, 61 the middle one and 300 the biggest.
    if (minutes >= 300) return "ui://Common/商店-金币2";
    return minutes > 60 ? "ui://Common/商店-金币1" : "ui://Common/商店-金币";
}

const char* DiamondIcon(int count) {
    if (count >= 20) return "ui://Common/商店-钻石3";
    return count > 5 ? "ui://Common/商店-钻石2" : "ui://Common/商店-钻石";
}

}  // namespace

void UIAwardGrid::InitView(const ChiefWheelData& prize) {
    ShowCount(prize.count);
    imgItem->SetUrl(ItemModel::inst()->GetItemIcon(ToText(prize.itemId)));
    imgItem->SetScale(CHIEF_ICON_SCALE);
}

void UIAwardGrid::InitView(const BossWheelData& prize) {
    ctrlImgBg->SetSelectedIndex(0);
    if (prize.skillId != 0) {
        const SkillData& skill = Must(SkillModel::inst()->GetSkillData(prize.skillId));
        imgItem->SetUrl(Format(SkillDefine::SKILL_ICON_PATH, skill.skillIconPath));
        return;
    }
    // With neither a skill nor a count, the grid stays on page 0 and no icon is set.
    if (prize.count < 1) return;

    if (prize.currencyType == CurrencyType::COIN) {
        // A coin prize is counted in minutes of income: 61 minutes at 2.5 coins show 152, the
        // fraction dropped. The heap below still goes by the minutes.
        ShowCount(Math::TruncateToInt(TimeRewardTool::GetAddCoinPerMinute() * prize.count));
        imgItem->SetUrl(CoinIcon(prize.count));
        return;
    }
    ShowCount(prize.count);
    if (prize.currencyType == CurrencyType::DIAMOND) imgItem->SetUrl(DiamondIcon(prize.count));
}

void UIAwardGrid::ShowCount(int count) {
    ctrlImgBg->SetSelectedIndex(1);
    txtCount->SetText(GameTool::CountText(count));
}

}  // namespace tarnwick
