#pragma once

#include <functional>
#include <optional>

#include "engine/tween/Tween.h"
#include "game/battle/screens/BattleBanners.h"
#include "game/battle/screens/BattleTopBar.h"
#include "game/battle/screens/SuperSkillButtons.h"
#include "game/battle/screens/UIBossHpFrame.h"
#include "game/ui/UIExpeditionBattleTimeFrame.h"
#include "game/ui/UIMoveControlBubbleFrame.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"

namespace tarnwick {

struct BattleHeroInfo;

// The screen under every window of a battle. It turns touches into walking and rolling, carries
// the super-skill buttons, and shows how the battle stands. The state is all BattleModel's.
class UIBattleFrame : public Container {
public:
    UI_COMPONENT(UIBattleFrame, "Battle/BattleFrame");

    // The swipe that rolls, at sensitivity 0 and 100. The joystick reaches as far as the longer.
    static constexpr float ROLL_TOUCH_MOVE_DISTANCE_MIN = 50;
    static constexpr float ROLL_TOUCH_MOVE_DISTANCE_MAX = 250;

    // How far the finger is from where it came down.
    static float touchMoveDistance();
    // The stage's height under the running battle's top rows, which cover whatever lies higher:
    // 0 with no battle on screen.
    static float TopRowsBottom();

    // Shows the bar of the bosses whose hit points are in the model.
    void InitBossHpFrame();
    // Announces the first wave of a map, if that map is worth it.
    void ShowEnemyShowAlarm(int mapIndex, int enemyWaveIndex);
    void ShowBattleKillText(bool isBoss, int killCount);

    Child<Controller> ctrlShowBossHp{this, "ctrlShowBossHp"};
    Child<Controller> ctrlDifficulty{this, "ctrlDifficulty"};
    // The pause button, the level bar, the strip or the boss's bar, and the clocks under them.
    Child<Container> grpTopRows{this, "grpTopRows"};
    Child<Graph> imgBang{this, "imgBang"};
    Child<Button> btnPause{this, "btnPause"};
    Child<Label> frmCoin{this, "frmCoin"};
    Child<Graph> superSkillLeftPos{this, "superSkillLeftPos"};
    Child<Graph> superSkillRightPos{this, "superSkillRightPos"};
    Child<UISuperSkillBtn> btnSuperSkill{this, "btnSuperSkill"};
    Child<ListView> lstAssistantHeroSuperSkillBtn{this, "lstAssistantHeroSuperSkillBtn"};
    Child<Image> imgDifficulty{this, "imgDifficulty"};
    Child<ListView> lstBattleProgress{this, "lstBattleProgress"};
    Child<UIBattleLevelFrame> frmBattleLevel{this, "frmBattleLevel"};
    Child<UIBossHpFrame> frmBossHp{this, "frmBossHp"};
    Child<UIExpeditionBattleTimeFrame> frmExpeditionBattleTime{this, "frmExpeditionBattleTime"};
    Child<UITimeLimitFrame> frmCountDown{this, "frmCountDown"};
    Child<UITimeLimitFrame2> frmCountDown2{this, "frmCountDown2"};
    Child<UIGetNewSkillFrame> frmNewSkillDesc{this, "frmNewSkillDesc"};
    Child<UIMoveControlBubbleFrame> frmMoveControlBubble{this, "frmMoveControlBubble"};
    Child<UIEnemyShowAlarmFrame> frmEnemyShowAlarm{this, "frmEnemyShowAlarm"};
    Child<UIBattleKillText> frmKillText{this, "frmKillText"};
    Child<Image> imgEnemyFrenzied{this, "imgEnemyFrenzied"};
    Child<TextField> txtDPS{this, "txtDPS"};
    Child<Transition> tHit{this, "tHit"};
    Child<Transition> tlShowSkillDesc{this, "tlShowSkillDesc"};
    Child<Transition> tBossShow{this, "tBossShow"};
    Child<Transition> tEnemyFrenzied{this, "tEnemyFrenzied"};

private:
    // UIBattleFrame.cpp
    void OnConstructed() override;
    void InitView();
    void InitControl();
    void OnFrameUpdate();
    void OnPauseBtnClick();
    void OnHeroDie();
    void OnHeroRevive();

    // UIBattleFrameJoystick.cpp
    void OnFrameTouchBegin(UiEvent& event);
    void OnFrameTouchMove(UiEvent& event);
    void OnFrameTouchEnd(UiEvent& event);
    bool IsRollSwipe(Vec2 touchEndPosition) const;
    static void UpdatePlayerIdleRunBlendValue();

    // UIBattleFrameSuperSkills.cpp
    void InitSuperSkillBtns();
    void RefreshHandDirection();
    void RefreshSuperSkillBtnVisible();
    void RefreshAssistantHeroSuperSkillBtnList();
    void RenderAssistantHeroSuperSkillBtnListItem(int index, UIAssistantHeroSuperSkillBtn& item);
    void UpdateSuperSkillEnergy();
    void OnAddEnergy(float energy);
    void OnSuperSkillBtnClick();
    void OnAssistantHeroSuperSkillBtnListClickItem(int index);
    void OnBattleGuideStepChange();

    // UIBattleFrameIndicators.cpp
    void RefreshBattleCoin();
    void RefreshActivityDifficulty();
    void RefreshBattleProgress();
    void RenderBattleProgressListItem(int index, UIBattleProgressGrid& item);
    void UpdateCountDown();
    void UpdateEnemyWaveFrame();
    void UpdateTimeLimitFrame();
    void UpdateSurpriseEnemyCountDown();
    void ShowSecondsLeft(UITimeLimitFrame::Text text, int seconds);
    void FitKillTitleStamp();
    // The praise of kills and the news of a skill share the band over the hero, and take turns:
    // one that comes while the other is shown waits until that one has gone, the latest of each.
    void ShowInTurn(bool isKillText, std::function<void()> show);
    void OnBannerGone();
    void UpdateExpeditionBattleTime();
    void OnShowGetSkillDesc(int skillId);
    void UpdateDPS();

    // UIBattleFrameExperience.cpp
    void InitBattleLvAndEx();
    void ShowBattleLv(int level);
    Routine WaitAddBattleExperience();
    Sequence FillLevelBar();

    Vec2 _touchBeginPosition{0};
    float _touchBeginTime = 0;
    // The bar's level, which lags behind the model's while the bar fills.
    int _currShowBattleLv = 0;
    Sequence _sequenceAddBattleExperience;
    // How far over its size the kill banner's title is stamped from, as the package has it.
    std::optional<float> _killTitleStampZoom;
    // Whether the kill banner or the skill's line is shown, and what waits for it to go.
    bool _killTextShown = false;
    bool _skillDescShown = false;
    std::function<void()> _waitingKillText;
    std::function<void()> _waitingSkillDesc;
};

}  // namespace tarnwick
