/*
 * Fills the ranking window and the reward window of the expedition. Both listen for the ranking
 * list event before they query, and the rank it carries decides the player's own row and whether
 * the daily rank reward opens. The ranking window falls back to robots while the player's record
 * is not uploaded, and to a tip when offline or refused. Progress rewards are stored lowest first
 * but listed in reverse, so code going from a list row to its data must turn the index round. Each
 * claim refreshes the buttons and red dots that depend on it.
 */
#include "game/modes/screens/ExpeditionRankWindows.h"

#include "engine/data/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/JsonTool.h"
#include "game/data/PrefsKey.h"
#include "game/items/DropTool.h"
#include "game/items/ItemTool.h"
#include "game/items/screens/ItemInfoWindow.h"
#include "game/items/screens/PlayerInfoWindow.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/ui/GetItemWindow.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

constexpr const char* DEFAULT_HEAD = "10001";
constexpr int FLOORS = ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;
// Length of the rank reward's cycle, added to the start of the day to find when the next claim
// opens.
constexpr uint32_t DAY = ExpeditionDefine::EXPEDITION_GET_RANK_REWARD_INTERVAL;
// Has to match the number of frmItem children in UIExpeditionRewardItemList, since each of them is
// indexed.
constexpr int ITEMS_SHOWN = 4;
// The progress list opens with the first unclaimed floor as its third row from the top.
constexpr int ROWS_BEFORE_UNCLAIMED = 3;
// A progress row and the gap under it, as the package lays them out.
constexpr float PROGRESS_ROW_PITCH = 202;

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }
RemoteExpeditionRankModel& ranking() { return *RemoteExpeditionRankModel::inst(); }

// Floors are counted from 1, four to a stage.
std::string StageAndFloor(int floor) {
    // Floor 5 gives 4 / 4 + 1 = 2 and 4 % 4 + 1 = 1, so "2-1"; floor 4 gives "1-4". A floor of 0
    // would give "1-0", so callers without a floor must supply their own text.
    return Format("{0}-{1}", (floor - 1) / FLOORS + 1, (floor - 1) % FLOORS + 1);
}

std::string MinutesAndSeconds(uint32_t seconds) {
    // Minutes are not split into hours: 3725 seconds gives "62" and "05".
    return GameText::MINUTE_SECOND(Format("{0:D2}", seconds / 60), Format("{0:D2}", seconds % 60));
}

void SetRankPage(Controller& ctrlRank, int rank) {
    // Ranks with a page of their own use it, and all others share page 0. With four pages, ranks 1
    // to 3 get pages 1 to 3 and rank 4 falls back to 0. The range check also keeps the index
    // within the controller's pages.
    ctrlRank.SetSelectedIndex(rank > 0 && rank < ctrlRank.pageCount() ? rank : 0);
}

}  // namespace

// Serves the list's rows and the player's own row alike. Rank 0 means not ranked: the floor then
// reads "0-0", whatever floor the row carries.
void UIExpeditionRankPlayerFrame::RefreshPlayerInfo(const ExpeditionRankPlayerInfo& row) {
    SetRankPage(*ctrlRank, row.rank);
    ctrlSelf->SetSelectedIndex(row.isSelf);
    if (row.rank != 0) {
        txtRank->SetText(std::to_string(row.rank));
        txtFloor->SetVar("Floor", StageAndFloor(row.floor));
    } else {
        txtRank->SetText(GameText::EXPEDITION_RANK_NOTIN_RANK());
        txtFloor->SetVar("Floor", "0-0");
    }
    // An empty id and "0" both stand for no chosen head and get the default one.
    frmPlayerHead->SetHead(row.headId.empty() || row.headId == "0" ? DEFAULT_HEAD : row.headId);
    frmPlayerHead->SetHeadFrame(row.headFrameId);
    txtPlayerName->SetText(row.playerName);
    txtUsedTime->SetText(MinutesAndSeconds(row.usedBattleTime));
}

void ExpeditionRankWindow::InitModel() {
    _division = ranking().GetZoneId(Prefs::GetInt(PrefsKey::REMOTE_EXPEDITION_RANK_ID));
}

void ExpeditionRankWindow::InitView() {
    skin()->txtDivision->SetVar("Division", _division);
    // The renderer indexes _lstPlayerInfo unchecked, so the item count is set only in ShowList,
    // after that list has been filled.
    skin()->lstPlayer->SetItemRenderer<UIExpeditionRankPlayerFrame>(
        this, [this](int index, UIExpeditionRankPlayerFrame& row) {
            row.RefreshPlayerInfo(_lstPlayerInfo[index]);
        });
    const GameManager& game = *GameManager::inst();
    ExpeditionRankPlayerInfo self{.isSelf = true,
                                  .playerName = game.GetPlayerName(),
                                  .headId = game.GetPlayerHead(),
                                  .headFrameId = game.GetPlayerHeadFrame(),
                                  .charLevel = game.GetPlayerLv()};
    // Without a saved record the floor and time keep their defaults. No rank is set here, as it is
    // known only once the list arrives.
    if (const auto record =
            LoadSaved<RemoteExpeditionBestRecord>(PrefsKey::EXPEDITION_RANK_BEST_RECORD)) {
        self.floor = record->flr;
        self.usedBattleTime = static_cast<uint32_t>(record->pstm);
    }
    skin()->frmSelfRank->RefreshPlayerInfo(self);
}

void ExpeditionRankWindow::InitControl() {
    using State = UIExpeditionRankFrame::State;
    skin()->lstPlayer->onClickItem.Add(this, [this](int index) {
        // Guards against a tap whose row has no player behind it.
        if (!_lstPlayerInfo.HasIndex(index)) return;
        WindowManager::Open<OtherPlayerInfoWindow>(_lstPlayerInfo[index]);
    });
    // Registered ahead of the query below, so that an early answer is not missed.
    ranking().AddListener(
        ExpeditionEvent::RECEIVE_EXPEDITION_RANK_LIST, this,
        [this](const ExpeditionRankTool::ReceivedList& list) { OnList(list.selfRank, list.rows); });
    if (!Device::Current().IsNetworkReachable()) {
        skin()->txtTip->SetText(GameText::NET_NOT_CONNECTED());
        return skin()->ctrlState->SetSelectedIndex(State::TIP);
    }
    skin()->ctrlState->SetSelectedIndex(State::WAITING);
    if (ranking().IsUploadedRecord()) {
        // A refused or failed query answers only here; a list comes by the event.
        return ExpeditionRankTool::QueryRankList(
            {this, [this](int selfRank, const ExpeditionRankTool::RankList& rows) {
                 if (selfRank == 0 && rows.empty()) OnList(0, rows);
             }});
    }
    // Robots alone, until the player's record has reached the ranking.
    int selfRank = 0;
    // selfRank is needed only as an argument: the player has no place in this list, and the own
    // row is filled without a rank.
    _lstPlayerInfo = ExpeditionRankTool::GetPlayerRankListWithRobot(nullptr, selfRank);
    const GameManager& game = *GameManager::inst();
    skin()->frmSelfRank->RefreshPlayerInfo({.isSelf = true,
                                            .playerName = game.GetPlayerName(),
                                            .headId = game.GetPlayerHead(),
                                            .headFrameId = game.GetPlayerHeadFrame(),
                                            .charLevel = game.GetPlayerLv()});
    ShowList();
}

// Takes both good lists and failures. A rank of 0 or below, or no rows, shows the failure tip and
// leaves the former list as it was.
void ExpeditionRankWindow::OnList(int selfRank, const ExpeditionRankTool::RankList& rows) {
    if (selfRank <= 0 || rows.empty()) {
        skin()->txtTip->SetText(GameText::OPERATION_FAILED());
        return skin()->ctrlState->SetSelectedIndex(UIExpeditionRankFrame::State::TIP);
    }
    _lstPlayerInfo = rows;
    for (ExpeditionRankPlayerInfo& row : _lstPlayerInfo) {
        if (row.rank != selfRank) continue;
        // The name held on this device replaces the one in the ranking, both in the list and in
        // the row below it.
        row.playerName = GameManager::inst()->GetPlayerName();
        skin()->frmSelfRank->RefreshPlayerInfo(row);
    }
    ShowList();
}

void ExpeditionRankWindow::ShowList() {
    // Every path that shows rows ends here, so the page and the row count change together.
    skin()->ctrlState->SetSelectedIndex(UIExpeditionRankFrame::State::LIST);
    skin()->lstPlayer->SetItemCount(_lstPlayerInfo.Count());
}

// Rolls the drop anew at each call and fills the grids from the front. With two drops, grids 0 and
// 1 are shown and 2 and 3 are hidden; drops past the fourth are not shown.
void UIExpeditionRewardItemList::SetRewardItems(int dropId, bool showItemInfoWindowWhenClick) {
    const DropList drops = DropTool::RollDropInfos(dropId);
    for (int index = 0; index < ITEMS_SHOWN; ++index) {
        UIItemGrid2& grid = *frmItem[index];
        // The same grids are filled again whenever a row is refreshed. Without this, handlers
        // would pile up and a tap would also open windows for earlier items.
        grid.onClick.Clear();
        grid.SetVisible(drops.HasIndex(index));
        if (!drops.HasIndex(index)) continue;
        const std::string itemId = drops[index]->dropItemId;
        const int count = drops[index]->dropItemCount;
        grid.SetItem(itemId, count);
        if (!showItemInfoWindowWhenClick) continue;
        // Id and count are captured by value, since the handler outlives this call and its local
        // drop list.
        grid.onClick.Add(this, [itemId, count](UiEvent& event) {
            WindowManager::Open<ItemInfoWindow>(itemId, count);
            // Keeps the tap from also reaching the row around the grid.
            event.StopPropagation();
        });
    }
}

void ExpeditionRewardWindow::InitModel() {
    // Pointers into the model's own tables, so nothing is copied and the tables must outlive the
    // window.
    _rankRows = &expedition().dicExpeditionRewardData.At(ExpeditionRewardGroup::RANK_REWARD);
    _progressRows =
        &expedition().dicExpeditionRewardData.At(ExpeditionRewardGroup::PROGRESS_REWARD);
    InitCountDown();
}

// Sets the seconds until the rank reward can be claimed. If today's was taken and an hour of the
// day has gone, that is DAY - 3600. A time of 0 means the server clock is not synced: the count is
// then 0 and OnRankRewardClick does the refusing.
void ExpeditionRewardWindow::InitCountDown() {
    const uint32_t now = TimeManager::GetRemoteUtcTimeStamp();
    const uint32_t day = TimeTool::GetDayBegin(now);
    // A player who has never claimed is marked as of the start of today, so the first reward opens
    // on the next day, not at once.
    if (expedition().lastGetedRankRewardTime() == 0) expedition().SetLastGetedRankRewardTime(day);
    const bool claimable = now == 0 || expedition().lastGetedRankRewardTime() < day;
    _getRankRewardCountDown = claimable ? 0 : day + DAY - now;
}

void ExpeditionRewardWindow::InitView() {
    skin()->lstRankReward->SetItemRenderer(this, &ExpeditionRewardWindow::RenderRankReward);
    skin()->lstRankReward->SetItemCount(_rankRows->Count());
    skin()->lstProgressReward->SetItemRenderer(this, &ExpeditionRewardWindow::RenderProgressReward);
    const int count = _progressRows->Count();
    skin()->lstProgressReward->SetItemCount(count);
    const int unclaimed =
        expedition().lstProgressRewardState.FindIndex([](int state) { return state == 0; });
    // Data row u sits at list row count - 1 - u. With 20 rows and u = 5 that is row 14, and 20 - 5
    // - 3 = 12 puts it third from the top. Near the start of the list the result is held at 0, as
    // it is when nothing is unclaimed.
    const int first = unclaimed < 0 ? 0 : std::max(0, count - unclaimed - ROWS_BEFORE_UNCLAIMED);
    // Once the list has its rows' room.
    TimeManager::CallLater({this, [this, first] {
                                skin()->lstProgressReward->scrollPane()->SetPosY(
                                    static_cast<float>(first) * PROGRESS_ROW_PITCH);
                            }});
    RefreshPages();
    RefreshOnceReward();
    RefreshSelfRank();
    RefreshRankRewardState();
    skin()->ctrlPage->SetSelectedIndex(1);
}

void ExpeditionRewardWindow::InitControl() {
    skin()->frmSelfRankReward->btnReward->onClick.Add(this,
                                                      &ExpeditionRewardWindow::OnRankRewardClick);
    skin()->lstProgressReward->onClickItem.Add(this,
                                               &ExpeditionRewardWindow::OnProgressRewardClick);
    skin()->btnOnceProgressReward->onClick.Add(this,
                                               &ExpeditionRewardWindow::OnOnceProgressRewardClick);
    // Until this event comes _selfRank stays 0, which keeps the rank reward closed and the
    // connecting frame visible.
    ranking().AddListener(ExpeditionEvent::RECEIVE_EXPEDITION_RANK_LIST, this,
                          [this](const ExpeditionRankTool::ReceivedList& list) {
                              _selfRank = list.selfRank;
                              RefreshSelfRank();
                              RefreshRankRewardState();
                          });
    TimeManager::Add(1, {this, &ExpeditionRewardWindow::OnSecond}, true);
    // Asked last, once the listener is in place; the answer comes through the event.
    ExpeditionRankTool::QueryRankList();
}

void ExpeditionRewardWindow::RenderRankReward(int index, UIExpeditionRankRewardItem& item) {
    const ExpeditionRewardData& row = (*_rankRows)[index];
    SetRankPage(*item.ctrlRank, row.stage);
    const bool last = index + 1 == _rankRows->Count();
    item.ctrlIsLast->SetSelectedIndex(last);
    // Each row's range ends just before the next row's first rank: a row at 4 followed by one at
    // 11 reads "4-10". The last row has no next one, so it shows its own number alone.
    item.txtRank->SetVar("Rank",
                         last ? std::to_string(row.stage)
                              : Format("{0}-{1}", row.stage, (*_rankRows)[index + 1].stage - 1));
    item.frmRewardList->SetRewardItems(row.dropId, true);
}

void ExpeditionRewardWindow::RenderProgressReward(int index, UIExpeditionProgressRewardItem& item) {
    // The highest floor is drawn first: of 20 rows, list row 0 shows data row 19.
    // OnProgressRewardClick turns the index round in the same way.
    const int rowIndex = _progressRows->Count() - 1 - index;
    const ExpeditionRewardData& row = (*_progressRows)[rowIndex];
    const int floor = row.stage;
    item.txtFloor->SetText(StageAndFloor(floor));
    // The first floor of a stage is marked big and shows the stage number: floor 9 gives 8 % 4 = 0
    // and stage 3.
    const bool big = (floor - 1) % FLOORS == 0;
    item.ctrlBigFloor->SetSelectedIndex(big);
    if (big) item.txtBigFloor->SetText(std::to_string((floor - 1) / FLOORS + 1));
    item.imgPassed->SetVisible(expedition().passedBestFloor >= floor);
    const bool claimable = expedition().CanGetProgressReward(rowIndex);
    // Item details are off while the row can be claimed, so a tap on an item is left for the row
    // and claims it.
    item.frmItemList->SetRewardItems(row.dropId, !claimable);
    const bool claimed = expedition().lstProgressRewardState[rowIndex] >= 1;
    item.ctrlRewardState->SetSelectedIndex(claimed ? GETED : claimable ? CAN_GET : CANT_GET);
}

void ExpeditionRewardWindow::RefreshPages() {
    // The ranking pages are offered only while the ranking is open and the player's record has
    // been uploaded.
    const bool offered = ranking().RankOpening() == RemoteExpeditionRankOpenState::OPEN &&
                         ranking().IsUploadedRecord();
    skin()->ctrlShowPages->SetSelectedIndex(offered ? 0 : 1);
}

void ExpeditionRewardWindow::RefreshOnceReward() {
    int claimable = 0;
    for (int index = 0; index < _progressRows->Count(); ++index) {
        // The bool adds 1 for each claimable row.
        claimable += expedition().CanGetProgressReward(index);
    }
    // Claiming all at once is offered from two rewards up; a single one is claimed from its row.
    skin()->ctrlShowOncereward->SetSelectedIndex(claimable >= 2);
    skin()->btnPageProgressReward->imgRedDot->SetVisible(expedition().HasCanGetProgressReward());
}

// Shows either the reward for the rank held or the connecting frame. If the rank has no reward
// row, the items are left as they were.
void ExpeditionRewardWindow::RefreshSelfRank() {
    UIExpeditionSelfRankRewardItem& self = *skin()->frmSelfRankReward;
    const bool ranked = _selfRank >= 1;
    self.frmItemList->SetVisible(ranked);
    self.btnReward->SetVisible(ranked);
    self.frmConnect->SetVisible(!ranked);
    if (!ranked) return void(self.txtSelfRank->SetVar("Rank", ""));
    self.txtSelfRank->SetVar("Rank", _selfRank);
    if (const ExpeditionRewardData* row = expedition().GetRankRewardData(_selfRank)) {
        self.frmItemList->SetRewardItems(row->dropId, true);
    }
}

void ExpeditionRewardWindow::RefreshRankRewardState() {
    UIExpeditionSelfRankRewardBtn& button = *skin()->frmSelfRankReward->btnReward;
    const bool waiting = _getRankRewardCountDown != 0;
    button.txtRewardCountDown->SetVar(
        "CountDown", waiting ? TimeTool::FormatSecondToHMS(_getRankRewardCountDown) : "");
    // Needs both: no wait left and a known rank. The button and the page's red dot follow the same
    // condition, so they cannot disagree.
    const bool open = !waiting && _selfRank >= 1;
    button.SetEnabled(open);
    skin()->btnPageRankReward->imgRedDot->SetVisible(open);
}

// Checks time and rank again, since the button's state may be older than the tap.
void ExpeditionRewardWindow::OnRankRewardClick() {
    const uint32_t now = TimeManager::GetRemoteUtcTimeStamp();
    if (now == 0) {
        return GameTool::ShowGameTip(GameText::SYNC_SERVER_TIME_FAIL(), GameTipBgStyle::Light);
    }
    // The clock may have synced since the window opened: today's reward may be taken already.
    if (expedition().lastGetedRankRewardTime() >= TimeTool::GetDayBegin(now)) {
        InitCountDown();
        return RefreshRankRewardState();
    }
    // A rank without a reward row ends here, before the day is marked as claimed.
    const ExpeditionRewardData* row = expedition().GetRankRewardData(_selfRank);
    if (!row) return;
    // The claim is recorded before the items are given, and InitCountDown then reads it to start
    // the wait for the next day.
    expedition().SetLastGetedRankRewardTime(now);
    InitCountDown();
    const GiveItemResult given = ItemTool::GetAllDropItems(
        DropTool::RollDropInfos(row->dropId),
        GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_EXPEDITION_RANK_REWARD,
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EXPEDITION_RANK_REWARD, false, 0, true);
    WindowManager::Open<GetItemWindow>(given);
    RefreshRankRewardState();
}

void ExpeditionRewardWindow::OnProgressRewardClick(int index) {
    const int rowIndex = _progressRows->Count() - 1 - index;
    // The list reports taps on every row, so locked and already claimed ones are turned away here.
    if (!expedition().CanGetProgressReward(rowIndex)) return;
    expedition().GetProgressReward(rowIndex);
    const GiveItemResult given =
        ItemTool::GetAllDropItems(DropTool::RollDropInfos((*_progressRows)[rowIndex].dropId),
                                  GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_EXPEDITION_PROGRESS_REWARD,
                                  GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EXPEDITION_PROGRESS_REWARD);
    WindowManager::Open<GetItemWindow>(given);
    skin()->lstProgressReward->Refresh();
    RefreshOnceReward();
}

// Gathers the drops of every claimable row into one list, so a single window shows them all. The
// rows are marked as claimed only afterwards, because the loop needs them still claimable.
void ExpeditionRewardWindow::OnOnceProgressRewardClick() {
    DropList drops;
    for (int index = 0; index < _progressRows->Count(); ++index) {
        if (!expedition().CanGetProgressReward(index)) continue;
        for (const auto& drop : DropTool::RollDropInfos((*_progressRows)[index].dropId)) {
            drops.Add(drop);
        }
    }
    const GiveItemResult given = ItemTool::GetAllDropItems(
        drops, GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_EXPEDITION_PROGRESS_REWARD,
        GAIN_MATERIAL_TYPE::MATERIAL_GAIN_EXPEDITION_PROGRESS_REWARD);
    WindowManager::Open<GetItemWindow>(given);
    expedition().GetAllProgressReward();
    skin()->lstProgressReward->Refresh();
    RefreshOnceReward();
}

void ExpeditionRewardWindow::OnSecond() {
    if (_getRankRewardCountDown == 0) return;
    // The tick that brings the count to 0 also refreshes, which opens the button without the
    // window being reopened.
    --_getRankRewardCountDown;
    RefreshRankRewardState();
}

}  // namespace tarnwick
