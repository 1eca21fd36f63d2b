/*
 * Holds the steps that the opens share: the diamond check, the charge with its report, and the
 * choice of a drop id. CheckDiamonds takes nothing, so callers can draw after it and pay only once
 * there is something to give.
 */
#include "game/store/chests/ChestRules.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/data/GameText.h"

namespace tarnwick::ChestRules {

bool CheckDiamonds(int price, bool inStoreWindow) {
    if (GameManager::inst()->GetDiamant() >= price) return true;
    if (inStoreWindow) {
        GameTool::DiamondNotEnoughScrollToItem();
    } else {
        GameTool::DiamondNotEnoughPopupStoreWindow();
    }
    return false;
}

void PayDiamonds(int price, USE_GOLD_USAGE usage) {
    GameManager::inst()->ChangeDiamond(-price);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, price, usage, 0);
}

bool RefuseEmptyOpen() {
    GameTool::ShowGameTip(GameText::CHEST_DREW_NOTHING());
    return false;
}

// The last entry reached wins, so they must be in rising order: with entries from sections 1, 5
// and 10, a best section of 7 takes the second. The first also serves players who are below it.
int DropIdOfBestSection(const StoreDefine::SectionDrops& drops) {
    const int bestSection = GameManager::inst()->GetBestSectionId(SectionGroup::NORMAL_MODE);
    int dropId = drops.front().dropId;
    for (const StoreDefine::SectionDrop& drop : drops) {
        if (drop.fromSectionId <= bestSection) dropId = drop.dropId;
    }
    return dropId;
}

int DropIdOfDraw(std::span<const int> firstDropIds, int drawsMade, int later) {
    return drawsMade < std::ssize(firstDropIds) ? firstDropIds[std::max(drawsMade, 0)] : later;
}

}  // namespace tarnwick::ChestRules
