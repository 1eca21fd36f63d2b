#pragma once

#include "game/battle/screens/BattleForgingWindow.h"
#include "game/battle/screens/SkillCards.h"
#include "game/ui/UIExpeditionBattleTimeFrame.h"
#include "game/ui/UIToolTipFrame.h"
#include "game/ui/WindowExtend.h"

// The angel, the devil and the forge of the expedition's map. Each ends by moving the team onto
// its grid.
namespace tarnwick {

class UIExpeditionAngelFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionAngelFrame, "Expedition/ExpeditionAngelFrame");

    Child<Graph> angelHolder{this, "angelHolder"};
    Child<UIPassiveSkillGrid> frmSkill1{this, "frmSkill1"};
    Child<UIPassiveSkillGrid> frmSkill2{this, "frmSkill2"};
    Child<UIExpeditionBattleTimeFrame> frmBattleTime{this, "frmBattleTime"};
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};
    Child<Transition> tlScaleIn{this, "tlScaleIn"};
};

// A skill from the angel's pools, free; or its second card, more battle time.
class ExpeditionAngelWindow : public WindowOf<UIExpeditionAngelFrame> {
public:
    // The second card: 20 more seconds of battle time.
    static constexpr int TIME_CARD_SKILL_ID = 1086;
    static constexpr float TIME_CARD_SECONDS = 20;

    ExpeditionAngelWindow() : WindowOf(DIALOG) {}

    void Dispose() override;

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCardClick(int card);
    void ShowBattleTime(float hasBattleTime);

    const SkillData* _drawnSkill = nullptr;
    bool _selected = false;
};

class UIExpeditionDevilFrame : public Container {
public:
    UI_COMPONENT(UIExpeditionDevilFrame, "Expedition/ExpeditionDevilFrame");

    Child<Controller> ctrlOffer{this, "ctrlOffer"};
    Child<Button> btnOK{this, "btnOK"};
    Child<Button> btnCancel{this, "btnCancel"};
    Child<UIPassiveSkillGrid> frmSkill{this, "frmSkill"};
    Child<UIPassiveSkillGrid> frmLossSkill{this, "frmLossSkill"};
    Child<Graph> devilHolder{this, "devilHolder"};
    Child<TextField> txtLossMaxHp{this, "txtLossMaxHp"};
    Child<TextField> txtCurMaxHp{this, "txtCurMaxHp"};
    Child<TextField> txtLossHpRate{this, "txtLossHpRate"};
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};
    Child<Transition> tlScaleIn{this, "tlScaleIn"};
};

// The devil sells one skill for a share of the team's maximum hit points, for the rest of the run.
class ExpeditionDevilWindow : public WindowOf<UIExpeditionDevilFrame> {
public:
    ExpeditionDevilWindow() : WindowOf(DIALOG) {}

    float reduceHpRatio = 0;
    int maxHp = 0;
    int lossMaxHp = 0;
    // Null when the devil has nothing left to sell.
    const SkillData* skill() const { return _skill; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnOK();
    void Leave();

    const SkillData* _skill = nullptr;
    bool _selected = false;
};

class UIExpeditionForgingFrame : public UIBattleForgingFrame {
public:
    UI_COMPONENT(UIExpeditionForgingFrame, "Expedition/ExpeditionForgingFrame");
};

// The forge: the player picks a level-up skill of the run, and pays for a new pick in its place.
// Leaving without a swap moves the team on as well.
class ExpeditionForgingWindow : public WindowOf<UIExpeditionForgingFrame> {
public:
    ExpeditionForgingWindow() : WindowOf(FULL_SCREEN) {}

private:
    void InitControl() override;
    void OnCloseBtnClick() override;
    void StartRepick(int owedDiamonds);

    SkillForge _forge;
};

}  // namespace tarnwick
