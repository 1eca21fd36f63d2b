#include "game/liveops/screens/SecondDayGiftWindow.h"

#include "game/core/TimeTool.h"
#include "game/heroes/HeroData.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/screens/NewHeroWindow.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/store/offers/PurchaseWindowModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr float HERO_SCALE = 420;
constexpr float HERO_DEPTH = 1000;

}  // namespace

// A clock set back before the stamp waits for the day to pass: as an unsigned difference, the
// negative span would count as more than a day and give the gift at once.
bool SecondDayGiftWindow::CanReward() {
    if (HeroModel::inst()->IsHeroUnlocked(HERO_ID)) return false;
    const uint32_t stamp =
        PurchaseWindowModel::inst()->purchaseWindowInfo().secondDayGiftLastOpenTime;
    const uint32_t now = TimeTool::GetUtcSecond();
    return now >= stamp && now - stamp >= TimeTool::DAY_SECOND;
}

void SecondDayGiftWindow::InitView() {
    UISecondDayGiftFrame& frame = *skin();
    const std::string name = HeroModel::inst()->GetHeroData(HERO_ID)->heroName_t();
    frame.txtHeroName->SetVar("HeroName", name);
    frame.txtGiftDesc->SetVar("HeroName", name);
    ShowHeroInHolder(frame.heroHolder, HERO_ID, HERO_SCALE, HERO_DEPTH);
    const DropList preview = DropTool::RollDropInfos(DROP_ID);
    for (int i = 0; i < std::min(preview.Count(), frame.frmItemGrids.Count()); ++i) {
        frame.frmItemGrids[i]->SetItem(preview[i]->dropItemId, preview[i]->dropItemCount);
    }
    frame.ctrlCanReward->SetSelectedIndex(CanReward() ? 1 : 0);
}

void SecondDayGiftWindow::InitControl() {
    skin()->onClick.Add(this, &SecondDayGiftWindow::OnCloseBtnClick);
    skin()->btnReward->onClick.Add(this, &SecondDayGiftWindow::OnReward);
}

// Only page 1 shows the button that leads here. The window goes with its claim: left open, it
// would still be on page 1 under the new hero, and a second press would pay the gift again.
void SecondDayGiftWindow::OnReward(UiEvent& event) {
    event.StopPropagation();
    const DropList drops = DropTool::RollDropInfos(DROP_ID, 1, true);
    const GiveItemResult granted =
        ItemTool::GetAllDropItems(drops, GAIN_MONEY_USAGE::SECOND_DAY_GIFT_REWARD,
                                  GAIN_MATERIAL_TYPE::SECOND_DAY_GIFT_REWARD, false, 0, true);
    WindowManager::Open<GetItemWindow>(granted);
    HeroModel::inst()->UnlockNewHero(HERO_ID);
    WindowManager::Open<NewHeroWindow>(HERO_ID, false);
    Close();
}

}  // namespace tarnwick
