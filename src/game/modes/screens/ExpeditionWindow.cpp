/*
 * Draws the floor map of an expedition and walks the team's head across it. The model holds the
 * path taken and any grid chosen next; drawing, click rules and the portal are all worked out from
 * these. A tap opens a grid's window, the model's events report the choice and the step, and the
 * step plays as a chain of transitions that ends in ArriveAtCurrGrid. During that chain the model
 * is already ahead of the picture, so _teamMoving holds back taps on the grids.
 */
#include "game/modes/screens/ExpeditionWindow.h"

#include "engine/core/Random.h"
#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "game/core/GameManager.h"
#include "game/core/PlatformTool.h"
#include "game/core/SoundTool.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/items/ItemModel.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionRankTool.h"
#include "game/modes/ExpeditionTool.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/modes/screens/ExpeditionEntryWindows.h"
#include "game/modes/screens/ExpeditionHeroSelectWindow.h"
#include "game/modes/screens/ExpeditionHornWindows.h"
#include "game/modes/screens/ExpeditionRankWindows.h"
#include "game/modes/screens/ExpeditionSkillWindows.h"
#include "game/modes/screens/ExpeditionStopWindows.h"
#include "game/modes/screens/ExpeditionTimeWindows.h"
#include "game/ui/UIParticleTool.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"
#include "widgets/Loader.h"
#include "widgets/UiSettings.h"
#include "widgets/UiTweens.h"

namespace tarnwick {
namespace {

using enum ExpeditionGridType;

constexpr float TOP_HEIGHT = 110;
constexpr float TOP_HEIGHT_WITH_NOTCH = 200;
constexpr float AUTO_MOVE_DELAY = 0.5f;
constexpr float SELECT_DELAY = 1;
constexpr float PORTAL_SCALE = 120;
// The head stands on the island, above the grid's middle.
constexpr Vec2 HEAD_ON_GRID{50, -40};
// Taken from the array itself, so the limit in GridCanClick follows any change to the lines.
constexpr int LINE_COUNT = std::size(ExpeditionWindow::LINE_WIDTHS);

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }

int ReachedLines() { return expedition().lstSelectGridIndex.Count(); }

ExpeditionGridType TypeAt(int line, int column) {
    // Indexes floor, line and column without a check, so all three must exist in the map data.
    const ExpeditionModel& model = expedition();
    return model.lstExpeditionMapData[model.currMapFloorIndex()][line][column].gridType;
}

bool IsBattleGrid(ExpeditionGridType type) {
    // The two survival types count as enemies but have an entry window of their own, so they are
    // left to the switch in OpenEntryWindow.
    return ExpeditionTool::IsEnemyGrid(type) && type != LIMIT_TIME_SURVIVE &&
           type != LIMIT_TIME_SURVIVE_ELITE;
}

// The events that a chosen grid enters without its entry window.
bool IsEvent(ExpeditionGridType type) {
    return type == ADD_HP || type == ANGEL || type == DEVIL || type == REVIVE_ANGEL ||
           type == FORGING;
}

// True only at the start of a floor with no hero chosen. Until a team exists, the entry grid is
// the sole one that can be reached or tapped.
bool OnEntryWithoutTeam() { return ReachedLines() == 1 && expedition().lstHeroOrder.empty(); }

void OpenEntryWindow(ExpeditionGridType type, int column) {
    // Casting to void drops the opened window, which lets each case return from a void function.
    // Types not named here open nothing.
    if (IsBattleGrid(type)) return void(WindowManager::Open<ExpeditionGoToBattleWindow>(column));
    switch (type) {
        case LIMIT_TIME_SURVIVE:
        case LIMIT_TIME_SURVIVE_ELITE:
            return void(WindowManager::Open<ExpeditionGoToLimitTimeSurviveWindow>(column));
        case SURPRISE_CHEST:
            return void(WindowManager::Open<ExpeditionGoToSurpriseChestWindow>(column));
        case ADD_HP: return void(WindowManager::Open<ExpeditionRestoreHpWindow>(column));
        case REVIVE_ANGEL: return void(WindowManager::Open<ExpeditionReviveWindow>(column));
        case ANGEL:
        case DEVIL:
        case FORGING: return void(WindowManager::Open<ExpeditionGoToNpcWindow>(column));
        default: return;
    }
}

}  // namespace

void UIExpeditionGrid::OnConstructed() {
    // Explode hides the island and icon at once, but the grid itself must stay visible until the
    // clip has played out.
    mcExplosion->onPlayEnd.Add(this, [this] {
        mcExplosion->SetPlaying(false);
        SetVisible(false);
    });
}

void UIExpeditionGrid::ShowIcon(bool shown) {
    // Drops what an earlier transition left on the icon, so that one hidden before comes back
    // plain.
    grpIcon->overlay = {};
    grpIcon->SetVisible(shown);
    // An icon and the unknown mark exclude each other. Hiding the icon does not bring up the mark;
    // the caller decides that.
    if (shown) ShowUnknown(false);
}

void UIExpeditionGrid::SetClickable(bool clickable) {
    if (clickable) {
        // Left alone if already running, so a repeated refresh does not make the loop jump back to
        // its start.
        if (!tCanClick->playing()) tCanClick->Loop();
        return;
    }
    // Stopping leaves the loop's last state in place, so the halo and the icon's shift are reset
    // by hand.
    tCanClick->Stop();
    imgHalo->SetVisible(false);
    grpIcon->overlay.shift = {0, 0};
}

void UIExpeditionGrid::StartIdle() {
    const float end = tIdle->LabelTime("End");
    // Starts at a random point so that the grids do not idle in step. With the end at 2 seconds
    // and a start at 1.3, the first run lasts 0.7 seconds and full loops follow.
    tIdle->PlayRange(Random::Range(0.f, end), end, 1, {this, [this] { tIdle->Loop(); }});
}

void UIExpeditionGrid::Explode() {
    // The idle and click loops stop first, so neither goes on working on parts that are now
    // hidden.
    tIdle->Stop();
    SetClickable(false);
    imgIsland->SetVisible(false);
    ShowIcon(false);
    ShowUnknown(false);
    mcExplosion->SetVisible(true);
    mcExplosion->SetFrame(0);
    mcExplosion->SetPlaying(true);
}

bool ExpeditionWindow::GridCanArrive(int line) {
    return OnEntryWithoutTeam() ? line == 0 : line <= ReachedLines();
}

bool ExpeditionWindow::GridCanClick(int line, int column) {
    const ExpeditionModel& model = expedition();
    const int reached = ReachedLines();
    if (OnEntryWithoutTeam()) return line == 0 && column == 0;
    // Only the next line takes a choice, and past the last line there is none. As the entry line
    // is always in the path, the line before this one exists for the checks below.
    if (line != reached || reached >= LINE_COUNT) return false;
    // A choice already made is binding: no other grid on the line can be tapped until the team has
    // moved.
    if (model.nextGridColumnIndex != ExpeditionRun::NO_GRID) {
        return column == model.nextGridColumnIndex;
    }
    const int current = model.lstSelectGridIndex.back();
    const int width = LINE_WIDTHS[line];
    const int before = LINE_WIDTHS[line - 1];
    // On a line one wider, a grid leads to the two beside it: from column 1 of 2, to columns 1 and
    // 2 of 3.
    if (width == before + 1) return column == current || column == current + 1;
    // On a line one narrower, the edges have a single way on. From 3 grids to 2, column 0 leads to
    // 0, column 1 to 0 or 1, and column 2 to 1.
    if (width == before - 1) return column == current - 1 || column == current;
    // Any other change of width opens the whole line.
    return true;
}

void ExpeditionWindow::InitModel() {
    _gridActivateEffect = Template::Load(ExpeditionDefine::GRID_ACTIVATE_EFFECT_PATH);
    _gridIconHideEffect = Template::Load(ExpeditionDefine::GRID_ICON_HIDE_EFFECT_PATH);
    _arriveGridEffect = Template::Load(ExpeditionDefine::ARRIVE_GRID_EFFECT_PATH);
    int next = 0;
    for (const int width : LINE_WIDTHS) {
        List<Ref<UIExpeditionGrid>>& line = _lstGrid.emplace_back();
        // Deals the flat list of grids out line by line. Widths of 1, 2 and 3 would take grid 0,
        // then 1 and 2, then 3 to 5, so the skin must list its grids in this order and have enough
        // of them.
        for (int column = 0; column < width; ++column) line.Add(grids().frmGrid[next++]);
    }
}

void ExpeditionWindow::InitView() {
    ExpeditionModel& model = expedition();
    skin()->imgTop->SetHeight(PlatformTool::hasBangs ? TOP_HEIGHT_WITH_NOTCH : TOP_HEIGHT);
    // Drawn as it was before the battle's move; the move is shown once the window is up.
    int reachedColumn = ExpeditionRun::NO_GRID;
    // More than one entry is required, so the entry grid stays in the path and there is still a
    // place to draw the team.
    if (_isBattleWinAutoOpen && model.lstSelectGridIndex.Count() > 1) {
        reachedColumn = model.lstSelectGridIndex.back();
        model.lstSelectGridIndex.RemoveAt(model.lstSelectGridIndex.Count() - 1);
        // Marking the removed column as the chosen one makes DrawGrid show its icon alone on the
        // line, just as it looks before a step.
        model.nextGridColumnIndex = reachedColumn;
    }
    RefreshFloor();
    RefreshCountDown();
    for (const auto& line : _lstGrid) {
        for (const Ref<UIExpeditionGrid>& grid : line) {
            grid->tHideIcon->SetHook("ShowEffect", {grid, [this, grid] {
                                                        ShowEffect(_gridIconHideEffect, grid);
                                                        SoundTool::inst()->PlaySoundEffect(
                                                            ExpeditionDefine::HIDE_ICON_SOUND_PATH);
                                                    }});
        }
    }
    DrawAllGrids();
    ShowInHolder(grids().frmNextFloorTransfer->effectHolder,
                 Template::Load(ExpeditionDefine::NEXT_FLOOR_TRANSFER_EFFECT_PATH), PORTAL_SCALE);
    RefreshTransfer();
    // The head is placed before the scroll, which reads the head's position.
    PlaceCurrGrid();
    ScrollToCurrGrid();
    skin()->btnRank->SetVisible(true);
    RefreshHeroHead();
    RefreshRewardRedDot();
    RefreshSummonRedDot();
    RefreshResetRedDot();
    RefreshGuide();

    if (reachedColumn == ExpeditionRun::NO_GRID) return;
    // The path is put back within the same call, so the model is behind only while the first
    // picture is drawn. From here until arrival the picture is behind instead.
    model.lstSelectGridIndex.Add(reachedColumn);
    model.nextGridColumnIndex = ExpeditionRun::NO_GRID;
    _teamMoving = true;
    // Touch is off for the wait alone; during the walk that follows, _teamMoving guards the grids.
    skin()->SetTouchable(false);
    TimeManager::Add(AUTO_MOVE_DELAY,
                     {this,
                      [this] {
                          skin()->SetTouchable(true);
                          GoToCurrGrid();
                      }},
                     false);
}

void ExpeditionWindow::InitControl() {
    for (int line = 0; line < _lstGrid.Count(); ++line) {
        for (int column = 0; column < _lstGrid[line].Count(); ++column) {
            _lstGrid[line][column]->onClick.Add(
                this, [this, line, column] { OnGridClick(line, column); });
        }
    }
    grids().frmCurrGrid->onClick.Add(this, [this](UiEvent& event) {
        // Keeps the tap on the head from also reaching whatever holds it.
        event.StopPropagation();
        WindowManager::Open<ExpeditionHeroSelectWindow>();
        RefreshGuide();
    });
    grids().frmNextFloorTransfer->onClick.Add(this, &ExpeditionWindow::OnTransferClick);
    skin()->btnClose->onClick.Add(this, &ExpeditionWindow::OnCloseBtnClick);
    // Passes the position as a share of the way, so map and background reach their ends together
    // even if their heights differ.
    grids().scrollPane()->onScroll.Add(
        this, [this] { skin()->frmBg->scrollPane()->SetPercY(grids().scrollPane()->percY()); });
    skin()->btnRank->onClick.Add(this, [] { ExpeditionRankTool::ShowExpeditionRankWindow(); });
    skin()->btnReward->onClick.Add(this, [] { WindowManager::Open<ExpeditionRewardWindow>(); });
    skin()->btnSummon->onClick.Add(this, [] { WindowManager::Open<ExpeditionUseHornWindow>(); });
    skin()->btnReset->onClick.Add(this, [] { WindowManager::Open<ExpeditionResetWindow>(); });
    skin()->btnSkill->onClick.Add(this, [] { WindowManager::Open<ExpeditionSkillWindow>(); });

    ExpeditionModel& model = expedition();
    using enum ExpeditionEvent;
    model.AddListener(HERO_ORDER_CHANGE, this, &ExpeditionWindow::OnHeroOrderChange);
    // A choice and a step are separate events: the first hides the other icons of the next line,
    // the second starts the walk.
    model.AddListener(SELECT_NEXT_GRID, this, &ExpeditionWindow::OnSelectNextGrid);
    model.AddListener(GO_TO_NEXT_GRID, this, &ExpeditionWindow::GoToCurrGrid);
    model.AddListener(GO_TO_NEXT_FLOOR, this, &ExpeditionWindow::RedrawFloor);
    // A reset also moves the time of the next one, so the countdown and its red dot are refreshed
    // along with the floor.
    model.AddListener(EXPEDITION_RESET, this, [this] {
        RefreshCountDown();
        RefreshResetRedDot();
        RedrawFloor();
    });
    model.AddListener(SELECT_HERO_GUIDE_COMPLETE, this, &ExpeditionWindow::RefreshGuide);
    model.AddListener(LAST_GET_RANK_REWARD_TIME_UPDATE, this,
                      &ExpeditionWindow::RefreshRewardRedDot);
    model.AddListener(PROGRESS_REWARD_STATE_CHANGE, this, &ExpeditionWindow::RefreshRewardRedDot);
    RemoteExpeditionRankModel::inst()->AddListener(EXPEDITION_RANK_RECORD_UPLOAD, this,
                                                   [this] { skin()->btnRank->SetVisible(true); });
    HeroModel::inst()->AddListener(HeroEvent::HERO_UNLOCK, this,
                                   &ExpeditionWindow::RefreshSummonRedDot);
    ItemModel::inst()->AddListener(ItemEvent::ITEM_INFO_UPDATE, this,
                                   &ExpeditionWindow::RefreshSummonRedDot);
    TimeManager::Add(1, {this, &ExpeditionWindow::OnSecond}, true);

    // Called after the listeners are in place, so that whatever these two announce reaches the
    // window.
    ExpeditionRankTool::CheckSeasonChange();
    ExpeditionRankTool::TryReUploadExpeditionPassData();
}

void ExpeditionWindow::RefreshFloor() {
    const ExpeditionModel& model = expedition();
    // currFloorIndex counts from 0, hence the 1 added. The last floor has its own page and leaves
    // the floor text untouched.
    const bool last = model.currFloorIndex + 1 == model.lstExpeditionData.Count();
    skin()->ctrlFinalFloor->SetSelectedIndex(last);
    if (last) return;
    constexpr int FLOORS = ExpeditionDefine::EXPEDITION_STAGE_FLOOR_COUNT;
    // The index from 0 is split into stage and floor, each shown from 1: index 5 with four floors
    // to a stage is 2-2.
    skin()->txtFloor->SetVar("Floor", Format("{0}-{1}", model.currFloorIndex / FLOORS + 1,
                                             model.currFloorIndex % FLOORS + 1));
}

void ExpeditionWindow::RefreshCountDown() {
    const double seconds = (ExpeditionTool::GetCanResetTime() - Clock::Now()).totalSeconds();
    // A time already past gives a negative number, which must not be cast to an unsigned type; it
    // shows as zero.
    skin()->txtCountDown->SetVar(
        "CountDown", TimeTool::FormatSecondToHMS(seconds > 0 ? static_cast<uint32_t>(seconds) : 0));
}

void ExpeditionWindow::DrawAllGrids() {
    for (int line = 0; line < _lstGrid.Count(); ++line) {
        for (int column = 0; column < _lstGrid[line].Count(); ++column) DrawGrid(line, column);
    }
}

void ExpeditionWindow::DrawGrid(int line, int column) {
    const ExpeditionModel& model = expedition();
    const int reached = ReachedLines();
    const ExpeditionGridType type = TypeAt(line, column);
    UIExpeditionGrid& grid = *_lstGrid[line][column];
    grid.ctrlGridType->SetSelectedIndex(type);
    grid.overlay = {};
    // Undoes the hiding that an explosion or an earlier drawing left behind, before the rules
    // below decide again.
    grid.SetVisible(true);
    bool icon = true;
    if (line < reached) {
        icon = false;
        grid.SetVisible(column == model.lstSelectGridIndex[line]);
    } else if (line == reached) {
        icon = model.nextGridColumnIndex == ExpeditionRun::NO_GRID ||
               column == model.nextGridColumnIndex;
    } else if (line > reached + 1) {
        icon = !ExpeditionTool::IsEnemyGrid(type);
    }
    grid.ShowIcon(icon);
    // Set after ShowIcon, which clears the mark whenever it shows an icon. Only enemies more than
    // one line beyond the next get it.
    grid.ShowUnknown(!icon && line > reached + 1);
    // Grids left behind are spent; only the one the team stands on keeps its colour.
    grid.imgIsland->SetIcon(line < reached - 1 ? "ui://Expedition/IslandSpent"
                                               : "ui://Expedition/Island");
    grid.imgIsland->SetVisible(true);
    grid.imgIsland->overlay = {};
    // A clip still running from the last floor would hide this newly drawn grid when it ended.
    grid.mcExplosion->SetPlaying(false);
    grid.mcExplosion->SetVisible(false);
    if (line >= reached) {
        grid.StartIdle();
    } else {
        grid.tIdle->Stop();
    }
    grid.ctrlCanArrive->SetSelectedIndex(GridCanArrive(line));
    grid.SetClickable(GridCanClick(line, column));
}

void ExpeditionWindow::PlaceCurrGrid() {
    // The last entry of the path is where the team stands, so the path must never be empty here.
    const int line = ReachedLines() - 1;
    const Ref<UIExpeditionGrid> grid = _lstGrid[line][expedition().lstSelectGridIndex.back()];
    grids().frmCurrGrid->SetPosition(grid->position() + HEAD_ON_GRID);
}

void ExpeditionWindow::ScrollToCurrGrid() {
    ScrollPane& strip = *grids().scrollPane();
    const UIExpeditionCurrGridFrame& head = *grids().frmCurrGrid;
    strip.SetPosY(head.y() - strip.viewHeight() / 2);
    skin()->frmBg->scrollPane()->ScrollToBottom();
}

void ExpeditionWindow::FollowTeamTo(const UIExpeditionGrid& grid) {
    ScrollPane& strip = *grids().scrollPane();
    // Worked out from the target grid, since the head itself is still on its way. A grid at y 900
    // and a head 100 high give 900 - 40 + 50 = 910, and a view 600 high then scrolls to 610.
    const float headY = grid.y() + HEAD_ON_GRID.y + grids().frmCurrGrid->height() / 2;
    strip.SetPosY(headY - strip.viewHeight() / 2, true);
}

void ExpeditionWindow::RefreshTransfer() {
    const ExpeditionModel& model = expedition();
    // The portal opens when the path has as many entries as the floor has lines, which means the
    // team stands on the last one.
    grids().frmNextFloorTransfer->SetVisible(ReachedLines() >=
                                             model.lstExpeditionData[model.currFloorIndex].Count());
}

void ExpeditionWindow::RefreshHeroHead() {
    const List<std::string>& team = expedition().lstHeroOrder;
    UIExpeditionCurrGridFrame& head = *grids().frmCurrGrid;
    head.frmHeroHead->SetVisible(!team.empty());
    // The first hero stands for the team, so an empty team must leave before front is read.
    if (team.empty()) return;
    const HeroData& hero = Must(HeroModel::inst()->GetHeroData(team.front()));
    head.frmHeroHead->ctrlQuality->SetSelectedIndex(hero.heroQuality);
    head.frmHeroHead->imgHeroHead->SetUrl(Format("ui://HeroHeadIcon/{0}_2", hero.resourceName));
}

void ExpeditionWindow::RefreshRewardRedDot() {
    const ExpeditionModel& model = expedition();
    skin()->btnReward->imgRedDot->SetVisible(model.HasRankReward() ||
                                             model.HasCanGetProgressReward());
}

void ExpeditionWindow::RefreshSummonRedDot() {
    // Lit only when a horn would help: no hero is left alive and at least one horn is held.
    skin()->btnSummon->imgRedDot->SetVisible(!ExpeditionTool::HasAliveHero() &&
                                             GameManager::inst()->GetExpeditionHornCount() > 0);
}

void ExpeditionWindow::RefreshResetRedDot() {
    skin()->btnReset->imgRedDot->SetVisible(Clock::Now() >= ExpeditionTool::GetCanResetTime());
}

void ExpeditionWindow::RefreshGuide() {
    UIGuideFrame& guide = *skin()->frmGuide;
    const ExpeditionModel& model = expedition();
    const bool portalOpen = ReachedLines() >= model.lstExpeditionData[model.currFloorIndex].Count();
    // The hero guide comes first and returns, so at most one guide is shown; the portal's waits
    // until that one is done and the portal is open.
    if (Prefs::GetInt(PrefsKey::EXPEDITION_SELECT_HERO_GUIDE_COMPLETE) == 0) {
        return guide.PointAt(grids().frmCurrGrid, guide.tFingerAndLight);
    }
    if (Prefs::GetInt(PrefsKey::EXPEDITION_FLOOR_PASS_GUIDE_COMPLETE) == 0 && portalOpen) {
        return guide.PointAt(grids().frmNextFloorTransfer, guide.tFingerAndLight);
    }
    guide.Hide();
}

void ExpeditionWindow::RedrawFloor() {
    // The team is drawn where it stands, whatever move was under way.
    _teamMoving = false;
    // Everything is drawn anew from the model, so this serves a new floor and a reset alike.
    RefreshFloor();
    DrawAllGrids();
    RefreshTransfer();
    PlaceCurrGrid();
    grids().scrollPane()->ScrollToBottom();
    skin()->frmBg->scrollPane()->ScrollToBottom();
    RefreshHeroHead();
    RefreshGuide();
}

void ExpeditionWindow::OnGridClick(int line, int column) {
    // While the team walks, the path already ends at the target, so a tap would be judged by a
    // position not yet shown.
    if (_teamMoving) return;
    const ExpeditionModel& model = expedition();
    const int reached = ReachedLines();
    // A tap on the grid under the team does the same as one on its head.
    if (line == reached - 1 && column == model.lstSelectGridIndex.back()) {
        WindowManager::Open<ExpeditionHeroSelectWindow>();
        return RefreshGuide();
    }
    if (!GridCanClick(line, column)) return;
    const ExpeditionGridType type = TypeAt(line, column);
    // An event chosen earlier but not yet entered goes straight on. The first tap on it, and any
    // tap on a battle grid, goes through the entry window.
    if (IsEvent(type) && model.nextGridColumnIndex != ExpeditionRun::NO_GRID) {
        return ExpeditionTool::SelectNextGridHandle();
    }
    OpenEntryWindow(type, column);
}

void ExpeditionWindow::OnTransferClick() {
    // Stored before RefreshGuide, which reads it to take the pointer off the portal.
    Prefs::SetInt(PrefsKey::EXPEDITION_FLOOR_PASS_GUIDE_COMPLETE, 1);
    RefreshGuide();
    UiSettings::inst()->PlayButtonSound();
    WindowManager::Open<ExpeditionFloorPassWindow>();
}

void ExpeditionWindow::OnSelectNextGrid() {
    const ExpeditionModel& model = expedition();
    // The choice has not lengthened the path yet, so its count is the index of the line being
    // chosen from. That line must exist.
    const int line = ReachedLines();
    for (int column = 0; column < _lstGrid[line].Count(); ++column) {
        if (column == model.nextGridColumnIndex) continue;
        _lstGrid[line][column]->tHideIcon->Play();
        _lstGrid[line][column]->SetClickable(false);
    }
    // Blocks all input while the other icons vanish, so nothing else can be started before the
    // chosen grid is entered.
    skin()->SetTouchable(false);
    TimeManager::Add(SELECT_DELAY,
                     {this,
                      [this] {
                          skin()->SetTouchable(true);
                          ExpeditionTool::SelectNextGridHandle();
                      }},
                     false);
}

void ExpeditionWindow::OnHeroOrderChange() {
    RefreshHeroHead();
    if (ReachedLines() != 1) return;
    for (int line = 0; line < 2; ++line) {
        for (int column = 0; column < _lstGrid[line].Count(); ++column) {
            _lstGrid[line][column]->ctrlCanArrive->SetSelectedIndex(GridCanArrive(line));
            _lstGrid[line][column]->SetClickable(GridCanClick(line, column));
        }
    }
}

// Expects the model to have the target at the end of its path already. The target's icon hides
// first, then the head moves, and the hook at MoveEnd calls ArriveAtCurrGrid to bring the rest of
// the map up to date.
void ExpeditionWindow::GoToCurrGrid() {
    const int line = ReachedLines() - 1;
    const Ref<UIExpeditionGrid> target = _lstGrid[line][expedition().lstSelectGridIndex.back()];
    UIExpeditionCurrGridFrame& head = *grids().frmCurrGrid;
    _teamMoving = true;
    target->SetClickable(false);
    target->tIdle->Stop();
    head.tGoToNextGrid->SetHook("MoveEnd", {this, &ExpeditionWindow::ArriveAtCurrGrid});
    target->tHideIcon->Play({this, [this, target] {
                                 UIExpeditionCurrGridFrame& head = *grids().frmCurrGrid;
                                 // The move lasts exactly until the MoveEnd label, so the head
                                 // lands at the moment the arrival is handled.
                                 UiTweens::Move(grids().frmCurrGrid,
                                                target->position() + HEAD_ON_GRID,
                                                head.tGoToNextGrid->LabelTime("MoveEnd"));
                                 FollowTeamTo(*target);
                                 head.tGoToNextGrid->Play();
                             }});
}

void ExpeditionWindow::ArriveAtCurrGrid() {
    const ExpeditionModel& model = expedition();
    const int line = ReachedLines() - 1;
    const int column = model.lstSelectGridIndex.back();
    const Ref<UIExpeditionGrid> target = _lstGrid[line][column];
    // Picture and model agree again, so taps on the grids are let through.
    _teamMoving = false;
    target->tArriveGrid->Play();
    ShowEffect(_arriveGridEffect, target);
    SoundTool::inst()->PlaySoundEffect(ExpeditionDefine::ARRIVE_GRID_SOUND_PATH);
    for (int other = 0; other < _lstGrid[line].Count(); ++other) {
        if (other == column) continue;
        // The grids passed over on this line are gone for good, as DrawGrid would leave them
        // invisible too.
        _lstGrid[line][other]->Explode();
        SoundTool::inst()->PlaySoundEffect(ExpeditionDefine::GRID_EXPLOSION_SOUND_PATH);
    }
    // The island just left turns spent. The entry line has none before it.
    if (line > 0) {
        _lstGrid[line - 1][model.lstSelectGridIndex[line - 1]]->imgIsland->SetIcon(
            "ui://Expedition/IslandSpent");
    }
    if (line + 1 < _lstGrid.Count()) {
        for (int next = 0; next < _lstGrid[line + 1].Count(); ++next) {
            const Ref<UIExpeditionGrid> grid = _lstGrid[line + 1][next];
            // The whole next line is marked as within reach, but only the grids that GridCanClick
            // allows from this column light up and take taps.
            grid->ctrlCanArrive->SetSelectedIndex(1);
            if (!GridCanClick(line + 1, next)) continue;
            grid->SetClickable(true);
            ShowEffect(_gridActivateEffect, grid);
        }
    }
    if (line + 2 < _lstGrid.Count()) {
        // Enemies two lines ahead were masked until now. Arriving makes theirs the line after the
        // next, which DrawGrid shows openly, so a later redraw gives the same picture.
        for (const Ref<UIExpeditionGrid>& grid : _lstGrid[line + 2]) grid->ShowIcon(true);
    }
    RefreshTransfer();
    RefreshGuide();
}

// On the island, beneath the grid's icon and name, which read whole over it.
void ExpeditionWindow::ShowEffect(const Template* effect, const Ref<UIExpeditionGrid>& grid) {
    UIParticleTool::PlayParticle(Must(effect), grid, grid->effectPos->CenterIn(grid), true,
                                 grid->GetChildIndex(grid->grpIcon));
}

// Countdown, rewards and reset depend on the clock, so they are checked each second as well as on
// their events.
void ExpeditionWindow::OnSecond() {
    RefreshCountDown();
    RefreshRewardRedDot();
    RefreshResetRedDot();
    // A horn is also used, got or bought where no event tells the map.
    RefreshSummonRedDot();
}

}  // namespace tarnwick
