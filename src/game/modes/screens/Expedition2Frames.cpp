/*
 * Draws the summit's card, the preview of its season rewards and the payout at a season's end, all
 * from the one Expedition2Model. The card listens to the model and redraws the parts that an event
 * touches, while the windows read the season when they open. The card's season button decides
 * which window comes up, and in one case moves the season on itself. The payout window looks up
 * the reached tier once, shows it, and on receipt pays it before it starts the next season.
 */
#include "game/modes/screens/Expedition2Frames.h"

#include "engine/data/DateTime.h"
#include "game/ads/AnalysticsTypes.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/items/DropTool.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemTool.h"
#include "game/modes/ActivitySectionDefine.h"
#include "game/modes/EnterExpedition2Commond.h"
#include "game/modes/Expedition2Model.h"
#include "game/modes/Expedition2Tool.h"
#include "game/store/goods/ShopData.h"
#include "game/store/screens/MainShopWindow.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

using ActivitySectionDefine::EXPEDITION2_ENTER_TIMES_PER_WEEK;

constexpr float COUNT_DOWN_INTERVAL = 1;

Expedition2Model& mode() { return *Expedition2Model::inst(); }

const List<std::string>& ShownRewards() { return GameConfig::inst()->lstExpedition2ShowRewardItem; }

}  // namespace

void UIActivityExpedition2Frame::OnConstructed() {
    btnEnter->imgNew->SetVisible(!mode().entered());
    RefreshLeftEnterTimes();
    RefreshCanEnterState();
    RefreshBestFloor();
    lstRewardItem->SetItemRenderer(this, &UIActivityExpedition2Frame::RenderRewardItemListItem);
    lstRewardItem->SetItemCount(ShownRewards().Count());

    btnEnter->onClick.Add(this, &UIActivityExpedition2Frame::OnEnterBtnClick);
    btnSeasonReward->onClick.Add(this, &UIActivityExpedition2Frame::OnSeasonRewardBtnClick);
    btnExpedition2Shop->onClick.Add(this, &UIActivityExpedition2Frame::OnExpedition2ShopBtnClick);
    // The weekly count drives both the text and the button, so the two are redrawn together: at
    // the limit the text shows 0 and the button is off.
    mode().AddListener(Expedition2Event::LEFT_ENTER_TIMES_CHANGE, this, [this] {
        RefreshLeftEnterTimes();
        RefreshCanEnterState();
    });
    // The runs left are counted by the week, so a new season redraws the best floor alone.
    mode().AddListener(Expedition2Event::ENTER_NEXT_SEASON, this,
                       &UIActivityExpedition2Frame::RefreshBestFloor);
}

void UIActivityExpedition2Frame::RefreshLeftEnterTimes() {
    txtLeftTimes->SetVar(
        "Count", std::to_string(EXPEDITION2_ENTER_TIMES_PER_WEEK - mode().enteredTimesThisWeek()));
}

void UIActivityExpedition2Frame::RefreshCanEnterState() {
    btnEnter->SetEnabled(mode().enteredTimesThisWeek() < EXPEDITION2_ENTER_TIMES_PER_WEEK);
}

void UIActivityExpedition2Frame::RefreshBestFloor() {
    // Page 1 is for a season that has been entered, page 0 for one that has not. The text is set
    // in both cases.
    ctrlShowBestFloor->SetSelectedIndex(mode().seasonInfo.entered ? 1 : 0);
    txtBestFloor->SetText(std::to_string(mode().seasonInfo.bestFloor));
}

void UIActivityExpedition2Frame::RenderRewardItemListItem(int index, UIItemGrid& grid) {
    grid.SetItem(ShownRewards()[index], -1, -1);
}

void UIActivityExpedition2Frame::OnEnterBtnClick() { EnterExpedition2Commond(false).Excute(); }

// While the season runs, the button opens the preview. Once it is over, a reached tier leads to
// the payout window, which starts the next season itself on receipt.
void UIActivityExpedition2Frame::OnSeasonRewardBtnClick() {
    if (!Expedition2Tool::SeasonIsOver()) {
        WindowManager::Open<Expedition2SeasonRewardPreviewWindow>();
    } else if (Expedition2Tool::GetCurrSeasonRewardData()) {
        WindowManager::Open<Expedition2SeasonRewardWindow>();
    } else {
        // The season is over and no tier was reached, so there is nothing to pay. The season must
        // move on before the preview opens, because the preview reads the season number and the
        // reached tier as it is built.
        mode().EnterNextSeason();
        WindowManager::Open<Expedition2SeasonRewardPreviewWindow>();
    }
}

void UIActivityExpedition2Frame::OnExpedition2ShopBtnClick() {
    WindowManager::Open<MainShopWindow>(MainShopPage::EXPEDITION2);
}

void UIExpedition2SeasonRewardPreviewRewardListItem::OnConstructed() {
    lstRewardItem->SetItemRenderer(
        this, &UIExpedition2SeasonRewardPreviewRewardListItem::RenderRewardItemListItem);
}

void UIExpedition2SeasonRewardPreviewRewardListItem::SetSeasonReward(
    const Expedition2SeasonRewardData& reward) {
    txtFloor->SetVar("Floor", std::to_string(reward.bestFloor));
    // The drops are kept in a member because the renderer looks them up by index, and they are
    // replaced before the count is set so that the two agree.
    lstPreviewDropInfo = DropTool::GetAllCanDropItems(reward.dropId);
    lstRewardItem->SetItemCount(lstPreviewDropInfo.Count());
}

void UIExpedition2SeasonRewardPreviewRewardListItem::RenderRewardItemListItem(
    int index, UIExpedition2SeasonRewardPreviewItemGrid& grid) {
    const PreviewDropInfo& entry = lstPreviewDropInfo[index];
    grid.imgItemIcon->SetUrl(ItemModel::inst()->GetItemIcon(entry.dropItemId));
    const std::string least = GameTool::GetNumberBriefDesc(entry.dropItemCountMin);
    // A fixed amount shows one number and a varying one shows both ends: 5 and 5 give a single 5,
    // while 5 and 8 give the pair.
    grid.txtItemCount->SetText(
        entry.dropItemCountMin == entry.dropItemCountMax
            ? GameTool::CountText(least)
            : GameTool::CountText(least, GameTool::GetNumberBriefDesc(entry.dropItemCountMax)));
}

// Today is counted as a whole day by the + 1, and the time already gone is then taken off. On day
// 30 of 31 at 22:30:15 that is 2 * 86400 - 79200 - 1800 - 15 = 91785 seconds. The last second of
// the month still gives 1, so the cast to unsigned never meets a negative number.
uint32_t Expedition2SeasonRewardPreviewWindow::SecondsToSeasonEnd() {
    constexpr int DAY = 86400;
    if (Expedition2Tool::SeasonIsOver()) return 0;
    const DateTime now = Clock::Now();
    const int days = TimeTool::GetMonthNumberDay(now.year(), now.month());
    return static_cast<uint32_t>((days - now.day() + 1) * DAY - now.hour() * 3600 -
                                 now.minute() * 60 - now.second());
}

void Expedition2SeasonRewardPreviewWindow::InitView() {
    skin()->txtSeason->SetVar("Season", std::to_string(mode().seasonInfo.season));
    // The renderer refers to the model's own list and takes no copy, so that list must stay in
    // place while items can still be drawn.
    const List<Expedition2SeasonRewardData>& rows = mode().lstSeasonRewardData;
    skin()->lstReward->SetItemRenderer<UIExpedition2SeasonRewardPreviewRewardListItem>(
        this, [&rows](int index, UIExpedition2SeasonRewardPreviewRewardListItem& item) {
            // The rows are shown in reverse: of five rows, item 0 shows row 4 and item 4 shows row
            // 0.
            item.SetSeasonReward(rows[rows.Count() - 1 - index]);
        });
    skin()->lstReward->SetItemCount(rows.Count());

    // Null means that no tier has been reached yet; the frame then turns to page 0 and its floor
    // and drops are left unset.
    const Expedition2SeasonRewardData* reached = Expedition2Tool::GetCurrSeasonRewardData();
    skin()->frmCurrReward->ctrlShowReward->SetSelectedIndex(reached ? 1 : 0);
    if (reached) skin()->frmCurrReward->SetSeasonReward(*reached);
    RefreshCountDown();
}

void Expedition2SeasonRewardPreviewWindow::InitControl() {
    skin()->btnConfirm->onClick.Add(this, &Expedition2SeasonRewardPreviewWindow::Close);
    // InitView has already drawn the countdown once, and the timer keeps it current from there.
    TimeManager::Add(COUNT_DOWN_INTERVAL,
                     {this, &Expedition2SeasonRewardPreviewWindow::RefreshCountDown}, true);
}

void Expedition2SeasonRewardPreviewWindow::RefreshCountDown() {
    skin()->txtSeasonCountDown->SetVar(
        "CountDown", TimeTool::FormatSecondToBestFit(SecondsToSeasonEnd(), GameText::DAY_HOUR()));
}

// The tier is looked up once and held, so the one paid on receipt is the one shown. With no tier
// the drop list stays empty.
void Expedition2SeasonRewardWindow::InitModel() {
    _reward = Expedition2Tool::GetCurrSeasonRewardData();
    if (_reward) _lstPreviewDropInfo = DropTool::GetAllCanDropItems(_reward->dropId);
}

void Expedition2SeasonRewardWindow::InitView() {
    skin()->txtSeason->SetVar("Season", std::to_string(mode().seasonInfo.season));
    skin()->txtBestFloor->SetText(std::to_string(mode().seasonInfo.bestFloor));
    skin()->lstRewardItem->SetItemRenderer<UIExpedition2SeasonRewardItemGrid>(
        this, [this](int index, UIExpedition2SeasonRewardItemGrid& grid) {
            const PreviewDropInfo& entry = _lstPreviewDropInfo[index];
            // The grid shows the range that the drop can give. The actual amounts are rolled on
            // receipt.
            grid.frmItemGrid->SetItem(entry.dropItemId, entry.dropItemCountMin,
                                      entry.dropItemCountMax);
        });
    skin()->lstRewardItem->SetItemCount(_lstPreviewDropInfo.Count());
}

void Expedition2SeasonRewardWindow::InitControl() {
    skin()->btnReceive->onClick.Add(this, &Expedition2SeasonRewardWindow::OnReceiveBtnClick);
}

// Without a tier nothing is rolled or shown, but the season still moves on. The reward is paid
// first, while the model is still in the season that earned it.
void Expedition2SeasonRewardWindow::OnReceiveBtnClick() {
    if (_reward) {
        const GiveItemResult given = ItemTool::GetAllDropItems(
            DropTool::RollDropInfos(_reward->dropId), GAIN_MONEY_USAGE::EXPEDITION2_SEASON_REWARD,
            GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EXPEDITION2_SEASON_REWARD);
        WindowManager::Open<GetItemWindow>(given);
    }
    mode().EnterNextSeason();
    Close();
}

}  // namespace tarnwick
