/*
 * Fills one roster cell from a hero's data and the record of it passed in. InitView stores the
 * hero's id, shows a level or shards, then has RefreshUpArrow look the record up again by that id,
 * so InitView must run before any separate refresh of the arrow.
 */
#include "game/ui/UIHeroHeadGrid.h"

#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/items/ItemModel.h"

namespace tarnwick {

void UIHeroHeadGrid::InitView(const HeroInfo& heroInfo) {
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(heroInfo.heroId));
    _heroId = heroInfo.heroId;
    frmHeroHead->ctrlQuality->SetSelectedIndex(hero.heroQuality);
    frmHeroHead->imgHeroHead->SetUrl(
        Format("ui://HeroHeadIcon/{0}_1{1}", hero.resourceName, heroInfo.unlocked ? "" : "_Gray"));
    ctrlUnlocked->SetSelectedIndex(heroInfo.unlocked);
    if (heroInfo.unlocked) {
        SetHeroLevel(heroInfo.heroLv);
        // Only the shard branch lights the dot, so a cell refilled with an unlocked hero must put
        // it out here.
        imgRedDot->SetVisible(false);
    } else {
        ShowDebris(hero);
    }
    RefreshUpArrow();
    frmHeroHead->ctrlSelected->SetSelectedIndex(0);
}

void UIHeroHeadGrid::ShowDebris(const HeroData& hero) {
    const int owned = ItemModel::inst()->GetItemCount(hero.debrisItemId);
    imgDebrisIcon->SetUrl(ItemModel::inst()->GetItemIcon(hero.debrisItemId));
    txtDebrisCount->SetText(Format("{0}/{1}", owned, hero.unlockNeedDebrisCount));
    // With 30 shards needed, 29 leave the dot dark and 30 light it.
    imgRedDot->SetVisible(owned >= hero.unlockNeedDebrisCount);
}

void UIHeroHeadGrid::SetHeroLevel(int heroLv) {
    txtHeoLevel->SetText(Format("{0}/{1}", heroLv, HeroModel::inst()->CurHeroUpgradeMaxLevel()));
}

void UIHeroHeadGrid::RefreshUpArrow() {
    const bool canRise =
        HeroTool::CanUpgradeOrAwake(*HeroModel::inst()->GetHeroInfo(_heroId), true);
    frmMaterialEnough->SetVisible(canRise);
    if (canRise) {
        frmMaterialEnough->tCanUpgrade->Loop();
    } else {
        frmMaterialEnough->tCanUpgrade->Stop();
    }
}

}  // namespace tarnwick
