/*
 * Builds a list of upgrade routes and sends the player to the one tapped. InitModel keeps the
 * routes whose feature is open, in the order of ALL_WAYS, and InitView then sizes the list from
 * them. Drawing a row asks CanUpgrade whether to show the moving arrow, and binds the row's button
 * to its route. A press reports the choice, opens the page or window and closes this one.
 */
#include "game/items/screens/ImproveAbilityWayWindow.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/equipment/EquipTool.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/heroes/screens/HeroUpgradeWindow.h"
#include "game/items/TalentTool.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"
#include "game/pets/screens/SelectPetWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using Way = ImproveAbilityWayWindow::ImproveAbilityWay;
constexpr Way ALL_WAYS[] = {Way::EQUIP_UPGRADE, Way::HERO_UPGRADE, Way::TALENT_UPGRADE,
                            Way::PET_UPGRADE};

Shared<HeroInfo> SelectedHero() {
    const HeroModel& heroes = *HeroModel::inst();
    return heroes.GetHeroInfo(heroes.selctedHeroId());
}

}  // namespace

void ImproveAbilityWayWindow::InitModel() {
    for (const Way way : ALL_WAYS) {
        if (IsImproveAbilityWayUnlock(way)) _lstImproveAbilityWay.Add(way);
    }
}

void ImproveAbilityWayWindow::InitView() {
    const std::string& langue = LangueModel::inst()->langueCode();
    if (langue != LangueCode::en_US && langue != LangueCode::zh_CN) skin()->txtTitle->SetFont("");
    ListView& ways = *skin()->lstGetItemWay;
    ways.SetItemRenderer(this, &ImproveAbilityWayWindow::RenderImproveAbilityWayItem);
    ways.SetItemCount(_lstImproveAbilityWay.Count());
    AnalysticsUtil::CollectUIShowEvent(UI_SHOW_TYPE::IMPROVE_ABILITY_WAY);
}

// Decides whether a row is listed at all, while CanUpgrade only decides its arrow. Equipment opens
// once the best normal-mode section is past 1, so section 1 hides the row and section 2 shows it.
bool ImproveAbilityWayWindow::IsImproveAbilityWayUnlock(ImproveAbilityWay way) {
    switch (way) {
        case Way::EQUIP_UPGRADE:
            return Must(GameManager::inst()->GetBestSectionData(SectionGroup::NORMAL_MODE))
                       .section > 1;
        case Way::HERO_UPGRADE: return HeroModel::inst()->heroSelectUnlocked();
        case Way::TALENT_UPGRADE: return true;
        case Way::PET_UPGRADE: return PetModel::inst()->petFunctionUnlocked();
    }
    return false;
}

bool ImproveAbilityWayWindow::CanUpgrade(ImproveAbilityWay way) {
    switch (way) {
        case Way::EQUIP_UPGRADE: return EquipTool::HasCanUpgradeEquip(false);
        case Way::HERO_UPGRADE: {
            const Shared<HeroInfo> hero = SelectedHero();
            // The selected hero may have no record; the test comes first because the call
            // dereferences it.
            return hero && HeroTool::CanUpgradeOrAwake(*hero, false);
        }
        // False leaves the coins out, so the arrow shows as soon as the player's level allows one
        // more purchase, even if it cannot be paid for yet.
        case Way::TALENT_UPGRADE: return TalentTool::GetCanUpgradeTimes(false) > 0;
        case Way::PET_UPGRADE: return PetTool::HasCanUpgradeOrAwakePetInBattle(false);
    }
    return false;
}

void ImproveAbilityWayWindow::RenderImproveAbilityWayItem(int index,
                                                          UIImproveAbilityWayItem& item) {
    const Way way = _lstImproveAbilityWay[index];
    item.ctrlBg->SetSelectedIndex(index % 2);
    // The enum value is the page number, so the order of the enum and of the controller's pages
    // must match.
    item.ctrlImproveAbilityWay->SetSelectedIndex(way);
    Transition& arrow = *item.frmCanUpgrade->tCanUpgrade;
    const bool canUpgrade = CanUpgrade(way);
    item.frmCanUpgrade->SetVisible(canUpgrade);
    // A row can be drawn again in another state, so the arrow is set both ways; one that is
    // already playing is not started afresh.
    if (!canUpgrade) {
        arrow.Stop();
    } else if (!arrow.playing()) {
        arrow.Loop();
    }
    // One listener a button, however often its row is drawn.
    item.btnGoTo->onClick.Clear();
    // The route is captured by value, as the local is gone by the time of a press.
    item.btnGoTo->onClick.Add(this, [this, way] { OnGoToBtnClick(way); });
}

void ImproveAbilityWayWindow::OnGoToBtnClick(ImproveAbilityWay way) {
    AnalysticsUtil::CollectGotoImproveAbilityWayEvent(way);
    // The talent row is always listed, though its tab opens with a growth quest: until then the
    // tab bar takes no jump to it, and the window closes on the page the player was on.
    switch (way) {
        case Way::EQUIP_UPGRADE: Message::Send(MsgType::GO_TO_CHAR_PAGE); break;
        case Way::HERO_UPGRADE:
            WindowManager::Open<HeroUpgradeWindow>(HeroModel::inst()->selctedHeroId());
            break;
        case Way::TALENT_UPGRADE: Message::Send(MsgType::GO_TO_TALENT_PAGE); break;
        case Way::PET_UPGRADE: WindowManager::Open<SelectPetWindow>(); break;
    }
    Close();
}

}  // namespace tarnwick
