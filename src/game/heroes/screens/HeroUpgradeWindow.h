#pragma once

#include "game/heroes/HeroInfo.h"
#include "game/heroes/screens/HeroGrowthParts.h"
#include "game/ui/CommonMarks.h"
#include "game/ui/UIGuideFrame.h"
#include "game/ui/UIMaterialGrid.h"
#include "game/ui/WindowExtend.h"
#include "widgets/Graph.h"
#include "widgets/ListView.h"

namespace tarnwick {

struct HeroAwakeCostData;
struct HeroData;

// The skin of HeroUpgradeWindow.
class UIHeroUpgradeInfoFrame : public Container {
public:
    UI_COMPONENT(UIHeroUpgradeInfoFrame, "Hero/HeroUpgradeInfoFrame");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Button> btnClose{this, "btnClose"};
    Child<Graph> heroHolder{this, "heroHolder"};
    Child<Graph> heroUpgradeEffectHolder{this, "heroUpgradeEffectHolder"};
    Child<TextField> txtHeroName{this, "txtHeroName"};
    Child<ListView> lstHeroStar{this, "lstHeroStar"};
    Child<UIHeroLevelPgb> pgbHeroLevel{this, "pgbHeroLevel"};
    Child<UIHeroAttributeFrame> frmAtk{this, "frmAtk"};
    Child<UIHeroAttributeFrame> frmSuperSkill{this, "frmSuperSkill"};
    Child<UIHeroAttributeFrame> frmHp{this, "frmHp"};
    Child<UIHeroUnlockAttrFrame> frmUnlockAttr1{this, "frmUnlockAttr1"};
    Child<UIHeroUnlockAttrFrame> frmUnlockAttr2{this, "frmUnlockAttr2"};
    Child<UIHeroUnlockAttrFrame> frmUnlockAttr3{this, "frmUnlockAttr3"};
    Child<UIHeroUnlockAttrFrame> frmUnlockAttr4{this, "frmUnlockAttr4"};
    Child<ListView> lstAwakeAttribute{this, "lstAwakeAttribute"};
    Child<UIUpgradePageBtn> btnPageUpgrade{this, "btnPageUpgrade"};
    Child<UIUpgradePageBtn> btnPageAwake{this, "btnPageAwake"};
    Child<UICanUpgradeEffect> frmCanUpgradeEffect{this, "frmCanUpgradeEffect"};
    Child<UICanUpgradeEffect> frmCanAwakeEffect{this, "frmCanAwakeEffect"};
    Child<TextField> txtMedalCount{this, "txtMedalCount"};
    Child<UIHeroUpgradeBtn> btnUpgrade{this, "btnUpgrade"};
    Child<UIMaterialGrid> frmAwakeItemGrid{this, "frmAwakeItemGrid"};
    Child<TextField> txtAwakeItemCount{this, "txtAwakeItemCount"};
    Child<UIHeroRankUpPgb> pgbHeroRank{this, "pgbHeroRank"};
    Child<UIHeroUpgradeBtn> btnAwake{this, "btnAwake"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};
};

// Where one hero, which must be owned, rises in level on one page and in rank and star on the
// other.
class HeroUpgradeWindow : public WindowOf<UIHeroUpgradeInfoFrame> {
public:
    explicit HeroUpgradeWindow(std::string heroId);

    // Closed by its button or a tap outside, the window first completes the level-up lesson and
    // offers what the player lacked. Closing every window before a jump passes by.
    void Close() override;

private:
    enum class Page { UPGRADE, AWAKE };
    struct LevelBonus;

    void InitModel() override;
    void InitView() override;
    void InitControl() override;

    void ShowHeroModel();
    void PlaceUpgradeEffect();
    bool onAwakePage() const;
    void ShowPage(Page page);
    void OnAwakePageBtnClick();
    void OnItemInfoUpdate(const std::optional<std::string>& itemId);
    void ShowValues();
    void CountUpAttributes();
    void RefreshAddAttrValue();
    void RefreshCoinInfo();
    void RefreshGuide();
    void ShowPurchaseWindow();

    // The level-up page.
    bool isAtLevelLimit() const;
    List<LevelBonus> GetLevelBonuses() const;
    void InitLevelPage();
    void RefreshHeroUpgradeData();
    void RefreshLevelPageState();
    void RefreshMedalInfo();
    void OnUpgradeBtnClick();
    void ShowHeroLevelChange();

    // The awaken page.
    const HeroAwakeCostData& awakeCost() const;
    bool isRankUpNext() const;
    bool isFullyAwake() const;
    void InitAwakePage();
    void RefreshAwakeState();
    void RefreshAwakeItemCount();
    void RefreshAwakeNeedCoin();
    void OnAwakeBtnClick();
    void ShowHeroRankChange(const std::string& heroId);
    void ShowHeroStarChange(const std::string& heroId);

    std::string _heroId;
    const HeroData* _heroData = nullptr;
    Shared<HeroInfo> _heroInfo;
    // Only who has tried to grow the hero is offered what it lacks.
    bool _bClickUpgrade = false;
    bool _closed = false;
    bool _clickedAwake = false;
};

}  // namespace tarnwick
