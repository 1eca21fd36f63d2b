/*
 * Shows what waits on a grid of the expedition's current line and sends the team there when the
 * player presses go. The grid windows reach the shared ExpeditionModel through a grid ref, which
 * finds the row, layout and saved state anew at each call. The two fight windows first see to it
 * that the grid's enemy groups are drawn, then take in the progress of a fight already begun. In
 * the windows that need a team, go enters a new grid through SelectNextGrid, or hands over to
 * SelectNextGridHandle if a grid is already chosen. The next-floor window picks no grid and moves
 * the model up a floor.
 */
#include "game/modes/screens/ExpeditionEntryWindows.h"

#include "engine/data/Prefs.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/runtime/BattleMapData.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"
#include "game/core/RandomTool.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/data/GlobalDef.h"
#include "game/data/PrefsKey.h"
#include "game/heroes/HeroModel.h"
#include "game/items/DropTool.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/ExpeditionTool.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/UiEffect.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr Vec3 ENEMY_TURN{20, 145, -10};
constexpr float ENEMY_DEPTH = 1000;
constexpr float ENEMY_SCALE = 100;
constexpr float CHEST_SCALE = 100;
constexpr float PORTAL_SCALE = 160;
constexpr const char* CHEST_PATH = "Perfabs/Obstacles/Universal/SurpriseChest_1";
constexpr const char* FIREWORKS_SOUND = "Sound/Result/Fireworks";

ExpeditionModel& expedition() { return *ExpeditionModel::inst(); }

bool GridChosen() { return expedition().nextGridColumnIndex != ExpeditionRun::NO_GRID; }
bool TeamEmpty() { return expedition().lstHeroOrder.empty(); }

void TellNoHero() {
    GameTool::ShowGameTip(GameText::EXPEDITION_NO_HERO_CAN_ENTER_BATTLE(), GameTipBgStyle::Light);
}

// The first hero of the run that the player owns and that still stands.
bool HasHeroToChoose() {
    // One hero that is both unlocked and alive is enough; a run with no heroes gives false.
    return expedition().dicHeroInfo.Values().Any([](const Shared<ExpeditionHeroInfo>& hero) {
        return HeroModel::inst()->IsHeroUnlocked(hero->heroId) && hero->isAlive;
    });
}

// The renderer keeps a reference to the drops, so the list must outlive the drawing. Both callers
// pass the window's own lstDropInfo and never a temporary.
void ShowDrops(ListView& list, const DropList& drops) {
    list.SetItemRenderer<UIItemGrid>(&list, [&drops](int index, UIItemGrid& grid) {
        grid.SetItem(drops[index]->dropItemId, drops[index]->dropItemCount);
    });
    list.SetItemCount(drops.Count());
}

void PlayShowSound() { SoundTool::inst()->PlaySoundEffect(GlobalDef::SHOW_WINDOW_SOUND); }

}  // namespace

// The line is the number of grids already selected: after three choices it is 3, the fourth line
// counted from 0. A ref therefore points at another line as soon as that list grows.
int ExpeditionGridRef::line() const { return expedition().lstSelectGridIndex.Count(); }

const ExpeditionData& ExpeditionGridRef::data() const {
    return expedition().lstExpeditionData[expedition().currFloorIndex][line()][column];
}

const ExpeditionMapData& ExpeditionGridRef::layout() const {
    // The layouts are indexed by currMapFloorIndex(), while the rows in data() go by
    // currFloorIndex. The two must not be swapped.
    return expedition().lstExpeditionMapData[expedition().currMapFloorIndex()][line()][column];
}

ExpeditionGridInfo& ExpeditionGridRef::map() const {
    return expedition().lstExpeditionGridInfo[line()][column];
}

void ExpeditionGridRef::DrawEnemyGroups(int count) const {
    ExpeditionGridInfo& grid = map();
    // Groups are drawn once per grid and saved at once, so that opening the window again shows the
    // same enemies. The count matters only on that first draw.
    if (grid.lstEnemyGroupIndex) return;
    const BattleMapData& battleMap = Must(GameManager::inst()->GetBattleMapData(
        grid.battleMapDataSection, grid.battleMapDataGroup, grid.battleMapDataIndex));
    grid.lstEnemyGroupIndex = RandomTool::RandomSomeElementFromList(count, battleMap.lstEnemyData);
    expedition().SaveExpeditionGridInfo();
}

// Both lambdas below refer to the caller's list and do not copy it, so it has to live as long as
// the list view may draw its items.
void UIExpeditionEnemyList::ShowEnemies(const List<BattleEnemyInfo>& enemies) {
    const auto isBoss = [&enemies](int index) {
        const EnemyData& enemy = GameManager::inst()->dicEnemyData.At(enemies[index].enemyId);
        return enemy.enemyType == EnemyType::BOSS;
    };
    // The provider picks the component for each index, and the renderer then fills it. Both
    // components need children named "enemyHolder" and "pgbHp", since the renderer finds them by
    // name.
    lstEnemy->itemProvider = [isBoss](int index) {
        return std::string(isBoss(index) ? "ui://Expedition/ExpeditionBossGrid"
                                         : "ui://Expedition/ExpeditionEnemyGrid");
    };
    lstEnemy->SetItemRenderer<Container>(this, [&enemies](int index, Container& item) {
        const BattleEnemyInfo& info = enemies[index];
        const EnemyData& enemy = GameManager::inst()->dicEnemyData.At(info.enemyId);
        const Ref<Graph> holder = item.Get<Graph>("enemyHolder");
        // Colour indexes count from 0 but go into the prefab path from 1, so index 0 is passed as
        // 1.
        const Ref<SceneObject> figure =
            ShowInHolder(holder,
                         Template::Load(Format(GlobalDef::ENEMY_UI_PREFAB_PATH, enemy.resourceName,
                                               enemy.resourceName, info.enemyColorIndex + 1)),
                         ENEMY_SCALE * enemy.enemyUIScale, ENEMY_DEPTH);
        figure->SetLocalEulerAngles(ENEMY_TURN);
        const Ref<UIExpeditionHpBar> bar = item.Get<UIExpeditionHpBar>("pgbHp");
        // With a maximum of 1 the health ratio is the bar's value as it stands: 0.4 fills 40
        // percent.
        bar->SetMax(1);
        bar->SetValue(info.enemyHpRatio);
    });
    lstEnemy->SetItemCount(enemies.Count());
}

// Lists the enemies still to be beaten: the survivors of the wave under way, then every later wave
// at full health. With three groups and a saved wave index of 1, that is what is left of wave 1
// and the whole of wave 2.
void ExpeditionGoToBattleWindow::InitModel() {
    const ExpeditionData& row = _grid.data();
    enemyWave = ExpeditionTool::GetGridWaveCount(_grid.layout().gridType, row);
    // This has to come before the groups are read, because lstEnemyGroupIndex is dereferenced
    // below and may be unset until now.
    _grid.DrawEnemyGroups(enemyWave);
    const ExpeditionGridInfo& grid = _grid.map();
    const BattleMapData& battleMap = Must(GameManager::inst()->GetBattleMapData(
        grid.battleMapDataSection, grid.battleMapDataGroup, grid.battleMapDataIndex));

    const Shared<ExpeditionBattleProgress> snapshot = expedition().expeditionBattleProgress();
    const int interval = Math::TruncateToInt(row.enemyWaveInterval);
    nextWaveCountDown = interval;
    // An index of -1 in the snapshot means that no wave is recorded, so the full interval stands.
    if (snapshot && snapshot->currEnemyWaveIndex != -1) {
        currEnemyWaveIndex = snapshot->currEnemyWaveIndex;
        // Both times are cut to whole seconds before the subtraction: an interval of 20 with 7.6
        // seconds gone leaves 20 - 7 = 13.
        nextWaveCountDown = interval - Math::TruncateToInt(snapshot->currEnemyWaveTime);
        for (const BattleEnemyInfo& enemy : snapshot->lstBattleEnemyInfo) {
            if (enemy.enemyHpRatio > 0) lstBattleEnemyInfo.Add(enemy);
        }
    }
    const List<int>& groups = *grid.lstEnemyGroupIndex;
    for (int wave = currEnemyWaveIndex + 1; wave < groups.Count(); ++wave) {
        for (const BattleMapEnemyData& enemy : battleMap.lstEnemyData[groups[wave]]) {
            lstBattleEnemyInfo.Add(
                {.enemyId = enemy.enemyId, .enemyColorIndex = enemy.enemyColor, .enemyHpRatio = 1});
        }
    }
    lstDropInfo = DropTool::RollDropInfos(row.dropId);
}

void ExpeditionGoToBattleWindow::InitView() {
    PlayShowSound();
    const ExpeditionMapData& layout = _grid.layout();
    skin()->ctrlGridType->SetSelectedIndex(layout.gridType);
    // Only grids in challenge mode come in waves; for the others the wave text is hidden and its
    // variables are left alone.
    const bool waves =
        ExpeditionTool::GetGridSectionMode(layout.gridType) == SectionMode::CHALLENGE;
    skin()->txtWave->SetVisible(waves);
    if (waves) {
        // The wave index counts from 0 and the text from 1, so index 1 of three waves reads as
        // wave 2 of 3.
        skin()->txtWave->SetVar("CurrWave", currEnemyWaveIndex + 1);
        skin()->txtWave->SetVar("TotalWave", enemyWave);
        skin()->txtWave->SetVar("CountDown", nextWaveCountDown);
    }
    skin()->frmEnemyList->ShowEnemies(lstBattleEnemyInfo);
    skin()->txtRewardTime->SetVar("RewardTime", layout.passRewardTime);
    skin()->txtRewardTime->SetVisible(layout.passRewardTime > 0);
    ShowDrops(*skin()->lstReward, lstDropInfo);
}

void ExpeditionGoToBattleWindow::InitControl() {
    skin()->btnGo->onClick.Add(this, &ExpeditionGoToBattleWindow::OnGo);
}

// The team is checked before anything is chosen. If it is empty but a hero could join, the
// selection window opens over this one, which stays open so that go can be pressed again; with no
// such hero there is only a tip.
void ExpeditionGoToBattleWindow::OnGo() {
    if (TeamEmpty()) {
        if (!HasHeroToChoose()) return TellNoHero();
        return void(WindowManager::Open<ExpeditionHeroSelectWindow>());
    }
    // A grid already chosen must not be selected a second time, so the handler takes over, and
    // this window does not close itself on that path.
    if (GridChosen()) return ExpeditionTool::SelectNextGridHandle();
    expedition().SelectNextGrid(_grid.column);
    Close();
}

void ExpeditionGoToLimitTimeSurviveWindow::InitModel() {
    // A survival grid uses a single enemy group, whatever its time limit.
    _grid.DrawEnemyGroups(1);
    const ExpeditionData& row = _grid.data();
    leftTime = row.limitTime;
    const Shared<ExpeditionBattleProgress> snapshot = expedition().expeditionBattleProgress();
    if (snapshot && snapshot->currEnemyWaveIndex != -1) {
        // The time spent is capped at the limit so that the rest cannot fall below 0: with a limit
        // of 60, 42.5 seconds leave 17.5, and 75 leave 0.
        leftTime = row.limitTime - std::min(row.limitTime, snapshot->currEnemyWaveTime);
    }
    lstDropInfo = DropTool::RollDropInfos(row.dropId);
}

void ExpeditionGoToLimitTimeSurviveWindow::InitView() {
    PlayShowSound();
    // Rounding up keeps the text from showing 0 while time remains: 17.5 reads as 18.
    skin()->txtLimitTime->SetVar("CountDown", static_cast<int>(std::ceil(leftTime)));
    skin()->txtLimitTime->SetVar("LimitTime", Format("{0}", _grid.data().limitTime));
    skin()->txtRewardTime->SetVar("RewardTime", _grid.layout().passRewardTime);
    ShowDrops(*skin()->lstReward, lstDropInfo);
}

void ExpeditionGoToLimitTimeSurviveWindow::InitControl() {
    skin()->btnGo->onClick.Add(this, [this] {
        // An empty team gets only the tip here; the hero selection is not opened as it is from the
        // battle window.
        if (TeamEmpty()) return TellNoHero();
        if (GridChosen()) return ExpeditionTool::SelectNextGridHandle();
        expedition().SelectNextGrid(_grid.column);
        Close();
    });
}

void ExpeditionGoToNpcWindow::InitView() {
    PlayShowSound();
    skin()->ctrlGridType->SetSelectedIndex(_grid.layout().gridType);
}

void ExpeditionGoToNpcWindow::InitControl() {
    // An empty team may enter too, as this handler selects the column without a look at the
    // heroes.
    skin()->btnGo->onClick.Add(this, [this] {
        expedition().SelectNextGrid(_grid.column);
        Close();
    });
}

void ExpeditionGoToSurpriseChestWindow::InitView() {
    PlayShowSound();
    // Each holder gets a chest of its own, turned half round about the vertical axis.
    for (const Ref<Graph>& holder : skin()->chestHolder) {
        const Ref<SceneObject> chest =
            ShowInHolder(holder, Template::Load(CHEST_PATH), CHEST_SCALE, 0);
        chest->SetLocalEulerAngles({0, 180, 0});
    }
}

void ExpeditionGoToSurpriseChestWindow::InitControl() {
    skin()->btnGo->onClick.Add(this, [this] {
        if (TeamEmpty()) return TellNoHero();
        if (GridChosen()) return ExpeditionTool::SelectNextGridHandle();
        expedition().SelectNextGrid(_grid.column);
        // The opened flag is cleared only when the grid is newly chosen. For one chosen before,
        // the return above leaves the saved value as it is.
        Prefs::SetInt(PrefsKey::EXPEDITION_OPENED_SURPRISE_CHEST, 0);
        Close();
    });
}

void ExpeditionGoToNextFloorWindow::InitView() {
    ShowInHolder(skin()->transferEffectHolder,
                 Template::Load(ExpeditionDefine::NEXT_FLOOR_TRANSFER_EFFECT_PATH), PORTAL_SCALE);
}

void ExpeditionGoToNextFloorWindow::InitControl() {
    skin()->btnGo->onClick.Add(this, [this] {
        // No column is involved, since this step changes the floor itself, so GoToNextFloor stands
        // in the place of SelectNextGrid.
        expedition().GoToNextFloor();
        SoundTool::inst()->PlaySoundEffect(FIREWORKS_SOUND);
        Close();
    });
}

}  // namespace tarnwick
