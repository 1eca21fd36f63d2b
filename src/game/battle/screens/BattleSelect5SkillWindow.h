#pragma once

#include "engine/tween/Tween.h"
#include "game/battle/screens/SkillCards.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Button.h"

namespace tarnwick {

// The place of one taken skill; page 1 of `ctrlLock` is one that the player may not fill.
class UIPassiveSkillGridBg : public Container {
public:
    UI_COMPONENT(UIPassiveSkillGridBg, "Battle/PassiveSkillGridBg");

    Child<Controller> ctrlLock{this, "ctrlLock"};
    Child<Image> imgSelectSkillBg0{this, "imgSelectSkillBg0"};
};

// The skin of BattleSelect5SkillWindow.
class UIBattleSelect5SkillFrame : public Container {
public:
    UI_COMPONENT(UIBattleSelect5SkillFrame, "Battle/BattleSelect5SkillFrame");

    static constexpr int SLOT_COUNT = 5;

    Children<UIPassiveSkillGridBg> slots{this, "imgSelectSkillBg", SLOT_COUNT};
    Children<UIPassiveSkillGrid> cards{this, "frmSkill", SkillDraw::FIRST_OFFER_SIZE};
    Child<TextField> txtCount{this, "txtCount"};
    Child<Button> btnConfirm{this, "btnConfirm"};
    Child<TextField> txtExpedition{this, "txtExpedition"};
    Child<Transition> t0{this, "t0"};
};

// The larger pick with which some battles start: the player takes up to five of six skills, may
// give them back, and confirms. Closing takes one pick off `waitSelectSkillTimes`.
class BattleSelect5SkillWindow : public WindowOf<UIBattleSelect5SkillFrame> {
public:
    BattleSelect5SkillWindow() : WindowOf(FULL_SCREEN) {}
    void Dispose() override;

private:
    // A card that is taken, and its small icon among the slots.
    struct Taken {
        int card = 0;
        Ref<UIPassiveSkillIconGrid> icon;
        Tween flight;
    };

    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void OnSkillGridClick(int card);
    int PlaceOf(int card) const;
    void SelectSkill(int card);
    void CancelSelectSkill(int card);
    Vec2 PositionInSlot(const Widget& icon, int slot) const;
    void RefreshConfirmBtn();
    void OnConfirmBtnClick();

    SkillDraw::Offer _lstSkillData;
    // In the order taken.
    List<Taken> _taken;
    int _canSelectSkillCount = 0;
};

}  // namespace tarnwick
