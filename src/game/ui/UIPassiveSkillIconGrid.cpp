/*
 * Shows what a skill will look like after one more pick, plus a badge. The icon and count come
 * from the skill's data, while the badge is chosen separately by BadgePageOf and needs no data
 * lookup here.
 */
#include "game/ui/UIPassiveSkillIconGrid.h"

#include <optional>

#include "game/battle/hero/SkillModel.h"
#include "game/core/GameManager.h"

namespace tarnwick {
namespace {

constexpr int NEW_SKILL_PAGE = 1;
// Their badges are on the pages that follow, in this order.
constexpr int BADGED_GROUPS[] = {101, 102, 103};

bool Stacks(const SkillData& skill) { return skill.getCountMax >= 2; }

// Being new wins with page 1. Otherwise groups 101, 102 and 103 give pages 2, 3 and 4, and the
// first match wins, so reordering BADGED_GROUPS changes the badges.
std::optional<int> BadgePageOf(int skillId) {
    SkillModel& skills = *SkillModel::inst();
    int page = NEW_SKILL_PAGE;
    if (skills.IsShowNewSkill(skillId, GameManager::inst()->Section)) return page;
    for (const int group : BADGED_GROUPS) {
        ++page;
        if (skills.IsSkillInSkillGroup(skillId, group)) return page;
    }
    return std::nullopt;
}

}  // namespace

void UIPassiveSkillIconGrid::ShowNextStackCount(int skillId, int curSkillCount) {
    const SkillData* skill = SkillModel::inst()->GetSkillData(skillId);
    if (!skill) return;
    txtSkillCount->SetVisible(curSkillCount >= 1 && Stacks(*skill));
    if (txtSkillCount->visible()) txtSkillCount->SetText(Format("+{0}", curSkillCount));
}

void UIPassiveSkillIconGrid::ShowNextImgIcon(int skillId, int curSkillCount) {
    const SkillData* skill = SkillModel::inst()->GetSkillData(skillId);
    if (!skill) return;
    // Holding 2 looks up the data of stack 3. Without such data, or with no icon in it, the
    // skill's base icon is used.
    const SkillStackData* next =
        Stacks(*skill) ? SkillModel::inst()->GetSkillStackData(skillId, curSkillCount + 1)
                       : nullptr;
    const bool hasOwnIcon = next && !next->skillIcon.empty();
    imgIcon->SetUrl("ui://BattleSkillIcon/" +
                    (hasOwnIcon ? next->skillIcon : skill->skillIconPath));
}

void UIPassiveSkillIconGrid::ShowSubscriptIcon(int skillId) {
    const std::optional<int> page = BadgePageOf(skillId);
    // Without a badge the page stays as it was and only the image is hidden.
    if (page) ctrlRecommend->SetSelectedIndex(*page);
    imgRecommend->SetVisible(page.has_value());
}

}  // namespace tarnwick
