/*
 * Battle half of the GM window: it gives the hero skills, buffs and energy, spawns enemies and
 * NPCs, adjusts the camera, toggles parts of the display and starts test maps. InitBattleControl
 * wires the buttons, and the handlers that act on a running battle first check that a
 * BattleManager exists. The hide switches and the camera's projection mode are kept in
 * BattleModel, while the projection button's choice waits in _cameraOrthographic until it is
 * applied. RefreshCameraView and RefreshHideBtns bring the controls back in line with that state.
 * Entering a test map or the bar leaves the window behind.
 */
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Template.h"
#include "engine/scene/SceneObject.h"
#include "game/bar/screens/EnterBarLoadWindow.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hero/BuffModel.h"
#include "game/battle/hero/HeroBehaviour.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/hero/SkillModel.h"
#include "game/battle/runtime/BattleAssets.h"
#include "game/battle/runtime/BattleCameraBehaviour.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/BattlePaths.h"
#include "game/battle/runtime/BattleTool.h"
#include "game/battle/runtime/EnterBattleLoadWindow.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/tools/screens/InGameGMWindow.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {
namespace {

constexpr Vec3 CREATED_ENEMY_POSITION{0, 0, 2.5f};
constexpr const char* ORTHOGRAPHIC_TEXT = "摄像机类型：正交";
constexpr const char* PERSPECTIVE_TEXT = "摄像机类型：透视";

struct Background {
    Color color;
    const char* label;
};
// The array order is the order in which the button cycles, and each label names the colour
// currently showing, not the next one.
const Background BACKGROUNDS[] = {
    {{0, 0, 0, 1}, "底色：黑色"}, {{0, 1, 0, 1}, "底色：绿色"}, {{0, 0, 1, 1}, "底色：蓝色"}};

// The manager's existence stands for a running battle. Handlers test this before they dereference
// BattleManager::inst().
bool InBattle() { return static_cast<bool>(BattleManager::inst()); }

}  // namespace

void InGameGMWindow::InitBattleControl() {
    UIInGameGMFrame& frame = *skin();
    // The hide lambdas below capture this by reference. It is bound to the model object rather
    // than to a local, so it remains usable after this method returns for as long as that instance
    // lives.
    BattleModel& battle = *BattleModel::inst();
    frame.btnGetSkill->onClick.Add(this, &InGameGMWindow::OnGetSkillBtnClick);
    frame.btnGetBuff->onClick.Add(this, [this] { OnBuffBtnClick(false); });
    frame.btnRemoveBuff->onClick.Add(this, [this] { OnBuffBtnClick(true); });
    frame.btnAddEnergy->onClick.Add(this, &InGameGMWindow::OnAddEnergyBtnClick);
    frame.btnCreateEnemy->onClick.Add(this, &InGameGMWindow::OnCreateEnemyBtnClick);
    // Captures nothing and is copied into three handlers. The map index is read at the click, so
    // the NPC appears on the map the player is on at that time.
    const auto createNpc = [](NpcType type) {
        if (InBattle()) BattleManager::inst()->CreateNpc(BattleModel::inst()->currMapIndex, type);
    };
    frame.btnCreateSurpriseChestTransfer->onClick.Add(
        this, [createNpc] { createNpc(NpcType::SURPRISE_CHEST_TRANSFER); });
    frame.btnCreateSurpriseEnemyTransfer->onClick.Add(
        this, [createNpc] { createNpc(NpcType::SURPRISE_ENEMY_TRANSFER); });
    frame.btnCreateForging->onClick.Add(this, [createNpc] { createNpc(NpcType::BATTLE_FORGING); });
    frame.btnCameraProjection->onClick.Add(this, &InGameGMWindow::OnCameraProjectionBtnClick);
    frame.btnChangeProjection->onClick.Add(this, &InGameGMWindow::OnChangeProjectionBtnClick);
    frame.btnChangeBackgroundColor->onClick.Add(this,
                                                &InGameGMWindow::OnChangeBackgroundColorBtnClick);
    // The flag is passed by reference so that OnHideBtnClick can flip it in the model. The two
    // labels go in the order show, hide; swapping them would make the button announce the opposite
    // action.
    frame.btnChangeFogVisable->onClick.Add(this, [this, &battle] {
        OnHideBtnClick(battle.gmHideFog, static_cast<int>(MsgType::GM_CHANGE_FOG_VISIBLE),
                       skin()->btnChangeFogVisable, "显示雾", "隐藏雾");
    });
    frame.btnChangeHeadBarVisable->onClick.Add(this, [this, &battle] {
        OnHideBtnClick(battle.gmHideHpBar, static_cast<int>(MsgType::GM_CHANGE_HEAD_BAR_VISIBLE),
                       skin()->btnChangeHeadBarVisable, "显示血条", "隐藏血条");
    });
    frame.btnChangeSuperSkillBtnVisable->onClick.Add(this, [this, &battle] {
        OnHideBtnClick(battle.gmHideSuperSkillBtn,
                       static_cast<int>(MsgType::GM_CHANGE_SUPER_SKILL_BTN_VISIBLE),
                       skin()->btnChangeSuperSkillBtnVisable, "显示超级技能按钮",
                       "隐藏超级技能按钮");
    });
    frame.btnChangeDPSVisable->onClick.Add(this, [this, &battle] {
        OnHideBtnClick(battle.gmHideDPS, static_cast<int>(MsgType::GM_CHANGE_DPS_VISIBLE),
                       skin()->btnChangeDPSVisable, "显示DPS", "隐藏DPS");
    });
    frame.btnEnterTestMap->onClick.Add(this, &InGameGMWindow::OnEnterTestMapBtnClick);
    frame.btnEnterBar->onClick.Add(this, [this] {
        EnterBarLoadWindow::EnterBar();
        Close();
    });
}

void InGameGMWindow::OnGetSkillBtnClick() {
    if (!InBattle()) return;
    const std::optional<int> skillId = TryParseInt(skin()->inputSkillId->text());
    if (!skillId) return;
    const SkillData* skill = SkillModel::inst()->GetSkillData(*skillId);
    if (!skill) return ShowLog("无效的技能id");
    const Shared<BattleHeroInfo> hero = BattleModel::inst()->mainHeroInfo;
    // The same object is put in the hero's selected list and passed to GetSkill, so both refer to
    // one selection.
    const auto selected = SelectSkillInfo::Create(*skillId, SkillSource::NONE);
    hero->lstSelectedBattleSkill.Add(selected);
    BattleTool::GetSkill(hero, selected, false, false, false);
    ShowLog(Format("获得技能 {0}", skill->skillName_t()));
}

// Serves both the get and the remove button, which differ only in the flag. The id is checked
// against the buff data in either case.
void InGameGMWindow::OnBuffBtnClick(bool remove) {
    if (!InBattle()) return;
    const std::optional<int> buffId = TryParseInt(skin()->inputBuffId->text());
    if (!buffId) return;
    if (!BuffModel::inst()->GetBuffData(*buffId))
        return ShowLog(Format("无效的 buff id {0}", *buffId));
    const Ref<HeroBehaviour> hero = BattleManager::inst()->mainHero();
    // The reference to the main hero can be empty even while a battle exists.
    if (!hero) return;
    if (remove) {
        hero->RemoveBuff(*buffId, true);
        ShowLog(Format("移除 buff id {0}", *buffId));
    } else {
        hero->CreateBuff(BattleModel::inst()->mainHeroInfo, *buffId);
        ShowLog(Format("获得 buff id {0}", *buffId));
    }
}

void InGameGMWindow::OnAddEnergyBtnClick() {
    if (!InBattle()) return;
    // Whole numbers are read and sent as a float; the sign is not restricted.
    if (const auto energy = TryParseInt(skin()->inputAddEnergy->text()))
        Message::Send(MsgType::ADD_ENERGY, static_cast<float>(*energy));
}

void InGameGMWindow::OnCreateEnemyBtnClick() {
    if (!InBattle()) return;
    // The typed texts are kept next to the parsed numbers because the messages quote them.
    const std::string idText = skin()->inputEnemyId->text();
    const std::string colorText = skin()->inputEnemyColor->text();
    const std::optional<int> enemyId = TryParseInt(idText);
    const std::optional<int> color = TryParseInt(colorText);
    if (!enemyId || !color) return;
    // A battle counts an enemy as living from the moment it is asked for, so one that could never
    // appear would keep its map from ever being cleared.
    const EnemyData* row = GameManager::inst()->dicEnemyData.Find(*enemyId);
    if (!row) return ShowLog(Format("无效的怪物id {0}", idText));
    // Colours count from 1 in the model's path but from 0 in the spawn request: typing 2 looks for
    // the model numbered 2 and asks for colour index 1. The resource name fills two places in the
    // path.
    const std::string model =
        Format(BattleDefine::ENEMY_PREFAB_PATH, row->resourceName, row->resourceName, *color);
    if (*color < 1 || !Template::Exists(model))
        return ShowLog(Format("怪物id {0} 没有颜色 {1} 的模型", idText, colorText));
    // The battle preloaded only the enemies of its own maps: one from elsewhere, with what it
    // shoots and calls, is loaded when it is first wanted, for the rest of this run.
    if (!BattleAssets::inst()->HasPool(model)) BattleAssets::inst()->loadsOnDemand = true;
    // Sent only after the data row and the model are both known to exist, because the battle
    // counts the enemy from this call on.
    BattleManager::inst()->CreateEnemy({.enemyId = *enemyId,
                                        .enemyColorIndex = *color - 1,
                                        .createPos = CREATED_ENEMY_POSITION,
                                        .isSummonEnemy = true});
    ShowLog(Format("创建怪物成功，怪物id {0} 怪物颜色 {1}", idText, colorText));
}

// Loads the camera's real values into the controls. Without a main camera the projection choice
// keeps its last value, and without a camera rig the three number boxes are left as they are.
void InGameGMWindow::RefreshCameraView() {
    if (!InBattle()) return;
    if (const Ref<Camera> camera = Camera::main()) _cameraOrthographic = camera->orthographic;
    skin()->btnCameraProjection->SetText(_cameraOrthographic ? ORTHOGRAPHIC_TEXT
                                                             : PERSPECTIVE_TEXT);
    const Ref<BattleCameraBehaviour> rig = BattleManager::inst()->battleCamera();
    if (!rig) return;
    skin()->inputCameraEularAnglesX->SetText(ToText(rig->object().localEulerAngles().x));
    skin()->inputCameraOffsetY->SetText(ToText(rig->offset.y));
    skin()->inputCameraOffsetZ->SetText(ToText(rig->offset.z));
}

// Flips only the pending choice and its label. The camera itself changes when
// OnChangeProjectionBtnClick applies it together with the angle and offsets.
void InGameGMWindow::OnCameraProjectionBtnClick() {
    if (!InBattle()) return;
    _cameraOrthographic = !_cameraOrthographic;
    skin()->btnCameraProjection->SetText(_cameraOrthographic ? ORTHOGRAPHIC_TEXT
                                                             : PERSPECTIVE_TEXT);
}

void InGameGMWindow::OnChangeProjectionBtnClick() {
    if (!InBattle()) return;
    const auto angle = TryParseFloat(skin()->inputCameraEularAnglesX->text());
    const auto offsetY = TryParseFloat(skin()->inputCameraOffsetY->text());
    const auto offsetZ = TryParseFloat(skin()->inputCameraOffsetZ->text());
    // Everything is parsed and the rig is found before the first write, so a bad number cannot
    // leave the view half changed.
    if (!angle || !offsetY || !offsetZ) return;
    const Ref<BattleCameraBehaviour> rig = BattleManager::inst()->battleCamera();
    if (!rig) return;
    // Written to the model as well as to the camera, so the model's setting agrees with what is on
    // screen.
    BattleModel::inst()->cameraOrthographic = _cameraOrthographic;
    if (const Ref<Camera> camera = Camera::main()) camera->orthographic = _cameraOrthographic;
    // Only the tilt and two offsets can be edited; the other components are forced to 0. Inputs
    // 45, 10 and -8 give the angles (45, 0, 0) and the offset (0, 10, -8).
    rig->object().SetLocalEulerAngles({*angle, 0, 0});
    rig->offset = {0, *offsetY, *offsetZ};
}

void InGameGMWindow::OnChangeBackgroundColorBtnClick() {
    if (!InBattle()) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // A colour not in the list leaves this at 0, so the cycle starts with black. Green at index 1
    // leads to 2, blue, and from blue (2 + 1) % 3 wraps to 0.
    int next = 0;
    for (int index = 0; index < std::ssize(BACKGROUNDS); ++index) {
        if (BACKGROUNDS[index].color == camera->backgroundColor)
            next = (index + 1) % std::ssize(BACKGROUNDS);
    }
    camera->backgroundColor = BACKGROUNDS[next].color;
    skin()->btnChangeBackgroundColor->SetText(BACKGROUNDS[next].label);
}

// Shared by the four visibility switches. The message arrives as an int and is cast back to
// MsgType here.
void InGameGMWindow::OnHideBtnClick(bool& flag, int message, Ref<UIGMBtn> button, const char* show,
                                    const char* hide) {
    // Flipped before the message is sent, so a receiver that reads the flag sees the new state.
    // The label names what the next click will do: once hidden, the button offers to show.
    flag = !flag;
    Message::Send(static_cast<MsgType>(message));
    button->SetText(flag ? show : hide);
}

// Applies the same label rule as OnHideBtnClick without flipping a flag or sending a message, so
// the texts here must match those passed in InitBattleControl.
void InGameGMWindow::RefreshHideBtns() {
    const BattleModel& battle = *BattleModel::inst();
    skin()->btnChangeFogVisable->SetText(battle.gmHideFog ? "显示雾" : "隐藏雾");
    skin()->btnChangeHeadBarVisable->SetText(battle.gmHideHpBar ? "显示血条" : "隐藏血条");
    skin()->btnChangeSuperSkillBtnVisable->SetText(battle.gmHideSuperSkillBtn ? "显示超级技能按钮"
                                                                              : "隐藏超级技能按钮");
    skin()->btnChangeDPSVisable->SetText(battle.gmHideDPS ? "显示DPS" : "隐藏DPS");
}

void InGameGMWindow::OnEnterTestMapBtnClick() {
    const List<std::string> parts = Text::Split(skin()->inputBattleMapDataName->text(), '_');
    // The name must have exactly three parts split by underscores, such as "a_b_3": two lookup
    // keys and a number of at least 1.
    if (parts.Count() != 3) return;
    const std::optional<int> number = TryParseInt(parts[2]);
    if (!number || *number < 1) return;
    // The number is the one in the map's name: a group's maps need not be numbered without gaps.
    GameManager& game = *GameManager::inst();
    const auto* groups = game.dicBattleMapDataName.Find(parts[0]);
    const auto* names = groups ? groups->Find(parts[1]) : nullptr;
    // The full name is searched for and its position used, since GetBattleMapData takes an index.
    // In a group listing a_b_1 and a_b_3, the number 3 gives index 1. A missing group or name
    // gives -1.
    const int index =
        names ? names->IndexOf(Format("{0}_{1}_{2}", parts[0], parts[1], *number)) : -1;
    const BattleMapData* map =
        index < 0 ? nullptr : game.GetBattleMapData(parts[0], parts[1], index);
    // Nothing has been changed up to here, so an unknown map leaves the current game state alone.
    if (!map) return;
    GameManager::inst()->Section = -1;
    BattleModel::inst()->EnterTest(parts[0], *map);
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, 0, false);
    // Closing has to come before opening, or the load window would be closed with the rest. The
    // battle model already holds the test map by then.
    WindowManager::CloseAllWindow();
    WindowManager::Open<EnterBattleLoadWindow>();
    Message::Send(MsgType::ENTER_BATTLE);
}

}  // namespace tarnwick
