/*
 * Pairs the panel's set of named controls with the window that drives them. WindowOf gives the
 * window its frame through skin(); InitView fills the controls from the game's models, InitControl
 * attaches the callbacks, and OnHide starts the one action that outlasts the window. Switches and
 * multipliers are kept in the models, so the window's own state is little more than the chosen
 * result. The handlers are grouped by the source that defines them, and each group has its own
 * entry point called from InitControl.
 */
#pragma once

#include "game/tools/screens/GMComponents.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

// A forward declaration is enough, since ItemData appears here only behind a pointer.
struct ItemData;

// Each member repeats its own name as the string that identifies the child, so spellings such as
// Visable and Eular stand in both places. Renaming the member does not rename the child, and the
// string has to go on matching the skin.
class UIInGameGMFrame : public Container {
public:
    UI_COMPONENT(UIInGameGMFrame, "GM/InGameGMFrame");

    // InitView sets this to 1 in a battle and 0 outside one. The callbacks do not touch it, so a
    // battle that starts or ends while the panel is open does not by itself turn the page.
    Child<Controller> ctrlInBattle{this, "ctrlInBattle"};
    // Holds one message at a time, as ShowLog replaces the text; InitView clears it.
    Child<TextField> txtLog{this, "txtLog"};
    // Shows which battle result is waiting for the window to close, and is blank when none is.
    Child<TextField> txtGameFinishCmd{this, "txtGameFinishCmd"};
    // The remote UTC time, refreshed by a timer that InitControl adds.
    Child<TextField> txtCurTime{this, "txtCurTime"};
    Child<TextField> txtTestDropResult{this, "txtTestDropResult"};
    // These five switches each stand for one flag. InitView sets them from the flags and a click
    // writes the flag back, so a new switch needs both halves: without the first it would open
    // showing the wrong state.
    Child<UIGMRadioButton> btnBattleTimeScale{this, "btnBattleTimeScale"};
    Child<UIGMRadioButton> btnBattleInvincible{this, "btnBattleInvincible"};
    Child<UIGMRadioButton> btnMultiAttack{this, "btnMultiAttack"};
    Child<UIGMRadioButton> btnGMFreeAd{this, "btnGMFreeAd"};
    Child<UIGMRadioButton> btnLocalTime{this, "btnLocalTime"};
    // This button and the next only mark a result; the battle goes on until the window is hidden
    // and the delay has run out.
    Child<UIGMBtn> btnMissionSuccess{this, "btnMissionSuccess"};
    Child<UIGMBtn> btnMissionFail{this, "btnMissionFail"};
    Child<UIGMBtn> btnChangeFogVisable{this, "btnChangeFogVisable"};
    Child<UIGMBtn> btnChangeHeadBarVisable{this, "btnChangeHeadBarVisable"};
    Child<UIGMBtn> btnChangeDPSVisable{this, "btnChangeDPSVisable"};
    Child<UIGMBtn> btnChangeSuperSkillBtnVisable{this, "btnChangeSuperSkillBtnVisable"};
    Child<UIGMBtn> btnEnterTestMap{this, "btnEnterTestMap"};
    Child<UIGMBtn> btnGetSkill{this, "btnGetSkill"};
    Child<UIGMBtn> btnAddEnergy{this, "btnAddEnergy"};
    Child<UIGMBtn> btnGetBuff{this, "btnGetBuff"};
    Child<UIGMBtn> btnRemoveBuff{this, "btnRemoveBuff"};
    Child<UIGMBtn> btnCreateEnemy{this, "btnCreateEnemy"};
    Child<UIGMBtn> btnCreateSurpriseChestTransfer{this, "btnCreateSurpriseChestTransfer"};
    Child<UIGMBtn> btnCreateSurpriseEnemyTransfer{this, "btnCreateSurpriseEnemyTransfer"};
    Child<UIGMBtn> btnCreateForging{this, "btnCreateForging"};
    Child<UIGMBtn> btnCameraProjection{this, "btnCameraProjection"};
    Child<UIGMBtn> btnChangeBackgroundColor{this, "btnChangeBackgroundColor"};
    Child<UIGMBtn> btnChangeProjection{this, "btnChangeProjection"};
    Child<UIGMBtn> btnGetItem{this, "btnGetItem"};
    Child<UIGMBtn> btnGetHero{this, "btnGetHero"};
    Child<UIGMBtn> btnAddCoin{this, "btnAddCoin"};
    Child<UIGMBtn> btnAddDiamond{this, "btnAddDiamond"};
    Child<UIGMBtn> btnAddExperience{this, "btnAddExperience"};
    Child<UIGMBtn> btnGetPet{this, "btnGetPet"};
    Child<UIGMBtn> btnSetPassRecord{this, "btnSetPassRecord"};
    Child<UIGMBtn> btnSuperRouletteCount{this, "btnSuperRouletteCount"};
    // Works with the two attribute inputs: the button runs OnAttributeLevelBtnClick, while an edit
    // of the section field alone already runs OnAttributeSectionChanged.
    Child<UIGMBtn> btnAttributeLevel{this, "btnAttributeLevel"};
    Child<UIGMBtn> btnTestDrop{this, "btnTestDrop"};
    Child<UIGMBtn> btnDebugTest{this, "btnDebugTest"};
    Child<UIGMBtn> btnChangeExpeditionFloor{this, "btnChangeExpeditionFloor"};
    Child<UIGMBtn> btnResetExpedition{this, "btnResetExpedition"};
    Child<UIGMBtn> btnSetExpeditionRankRecord{this, "btnSetExpeditionRankRecord"};
    Child<UIGMBtn> btnResetPurchaseWindow{this, "btnResetPurchaseWindow"};
    Child<UIGMBtn> btnSwitchActivitySection{this, "btnSwitchActivitySection"};
    Child<UIGMBtn> btnAdTest{this, "btnAdTest"};
    Child<UIGMBtn> btnCompleteAllMainQuest{this, "btnCompleteAllMainQuest"};
    Child<UIGMBtn> btnResetMainShopGoods{this, "btnResetMainShopGoods"};
    Child<UIGMBtn> btnResetPokerPlayedTimes{this, "btnResetPokerPlayedTimes"};
    Child<UIGMBtn> btnEnterBar{this, "btnEnterBar"};
    // This field and inputMultiAttack take effect on every edit, with no button to confirm. Typing
    // "12" therefore sets 1 and then 12. Each has a switch beside it that is stored separately, so
    // the number can be set before the switch is turned on.
    Child<UIGMInput> inputTimescale{this, "inputTimescale"};
    Child<UIGMInput> inputMultiAttack{this, "inputMultiAttack"};
    Child<UIGMInput> inputBattleMapDataName{this, "inputBattleMapDataName"};
    Child<UIGMInput> inputSkillId{this, "inputSkillId"};
    Child<UIGMInput> inputAddEnergy{this, "inputAddEnergy"};
    Child<UIGMInput> inputBuffId{this, "inputBuffId"};
    Child<UIGMInput> inputEnemyId{this, "inputEnemyId"};
    Child<UIGMInput> inputEnemyColor{this, "inputEnemyColor"};
    Child<UIGMInput> inputCameraEularAnglesX{this, "inputCameraEularAnglesX"};
    Child<UIGMInput> inputCameraOffsetY{this, "inputCameraOffsetY"};
    Child<UIGMInput> inputCameraOffsetZ{this, "inputCameraOffsetZ"};
    Child<UIGMInput> inputItemId{this, "inputItemId"};
    Child<UIGMInput> inputItemCount{this, "inputItemCount"};
    Child<UIGMInput> inputHeroId{this, "inputHeroId"};
    Child<UIGMInput> inputAddCoin{this, "inputAddCoin"};
    Child<UIGMInput> inputAddDiamond{this, "inputAddDiamond"};
    Child<UIGMInput> inputAddExp{this, "inputAddExp"};
    Child<UIGMInput> inputPetId{this, "inputPetId"};
    Child<UIGMInput> inputNowSection{this, "inputNowSection"};
    Child<UIGMInput> inputRouletteCount{this, "inputRouletteCount"};
    // Its handler runs on each change of the text, so it also meets half-typed section numbers.
    Child<UIGMInput> inputAttributeSection{this, "inputAttributeSection"};
    Child<UIGMInput> inputAttributeLevel{this, "inputAttributeLevel"};
    Child<UIGMInput> inputTestDropId{this, "inputTestDropId"};
    Child<UIGMInput> inputDebugParam{this, "inputDebugParam"};
    Child<UIGMInput> inputExpeditionFloor{this, "inputExpeditionFloor"};
    Child<UIGMInput> inputExpeditionRankFloor{this, "inputExpeditionRankFloor"};
    Child<UIGMInput> inputExpeditionRankPasstime{this, "inputExpeditionRankPasstime"};
};

// The developers' command panel, over any screen. Each command acts at once on the game's own
// models and reports in one line; only a chosen battle result waits, for the window to close.
class InGameGMWindow : public WindowOf<UIInGameGMFrame> {
public:
    // NONE doubles as "nothing chosen", for which OnHide starts no timer. Only PASS is broadcast
    // as true, so a value added here would count as a failure.
    enum FinishGame { NONE = 0, PASS = 1, FAIL = 2 };

    InGameGMWindow() : WindowOf(FULL_SCREEN) {}

    // Fills the pending rewards of the running section battle as if every wave had been cleared.
    static void SimulateSectionReward();
    // The sibling of an equipment item whose id ends in quality + 1; null when the item already
    // has that quality or the catalogue lacks the sibling, so that the piece stays as it is.
    static const ItemData* ItemOfQuality(const std::string& itemId, int quality);

private:
    // Has to work with no click made before it, since it sets every switch, the log and the time
    // from the current state.
    void InitView() override;
    void InitControl() override;
    // Queues the chosen result, then passes on to WindowOf::OnHide, which has to run whether or
    // not there was a choice.
    void OnHide() override;

    // Views and switches (InGameGMWindow.cpp).
    void RefreshCurTime();
    void RefreshCameraView();
    // Overwrites the previous line, so a command that reports twice leaves only its last message.
    void ShowLog(const std::string& text);
    // Takes PASS or FAIL; giving the result that is already chosen withdraws it.
    void OnMissionBtnClick(FinishGame result);
    // Static because it runs from a timer after the window has been hidden, so it must not use the
    // window's members or its skin.
    static void FinishBattle(FinishGame result);
    // The battle's commands, which outside a battle do nothing (InGameGMWindowBattle.cpp).
    void InitBattleControl();
    void OnGetSkillBtnClick();
    void OnBuffBtnClick(bool remove);
    void OnAddEnergyBtnClick();
    void OnCreateEnemyBtnClick();
    void OnCameraProjectionBtnClick();
    void OnChangeProjectionBtnClick();
    void OnChangeBackgroundColorBtnClick();
    // The flag comes by non-const reference, so one handler can serve several flags. A callback
    // that keeps the reference needs the flag to outlive it.
    void OnHideBtnClick(bool& flag, int message, Ref<UIGMBtn> button, const char* show,
                        const char* hide);
    // Also called from InitView, so the buttons' state must follow from the flags and not from the
    // last click.
    void RefreshHideBtns();
    void OnEnterTestMapBtnClick();
    // The account and progress commands (InGameGMWindowAccount.cpp).
    void InitAccountControl();
    void OnGetItemBtnClick();
    void OnSetPassRecordBtnClick();
    void OnAddExperienceBtnClick();
    void OnGetHeroBtnClick();
    void OnGetPetBtnClick();
    void OnTestDropBtnClick();
    void OnSuperRouletteCountBtnClick();
    void OnResetPurchaseWindowBtnClick();
    void OnSwitchActivitySectionBtnClick();
    void OnChangeExpeditionFloorBtnClick();
    void OnSetExpeditionRankRecordBtnClick();
    void OnCompleteAllMainQuestBtnClick();
    void OnResetMainShopGoodsBtnClick();
    void OnDebugTestBtnClick();
    void OnAdTestBtnClick();
    // The test profiles (InGameGMWindowProfiles.cpp).
    void OnAttributeSectionChanged();
    void OnAttributeLevelBtnClick();

    // The window's only record of the chosen result. OnHide copies it into the timer, so changing
    // it afterwards does not alter a result already queued.
    FinishGame _finishGame = NONE;
    // Kept in the window, unlike the switches, whose state is in the game's models; a newly built
    // window begins with true.
    bool _cameraOrthographic = true;
};

}  // namespace tarnwick
