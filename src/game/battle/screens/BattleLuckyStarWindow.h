#pragma once

#include "game/battle/screens/BattleVideo.h"
#include "game/battle/screens/CharacterParts.h"

namespace tarnwick {

struct SkillData;

// The skin of BattleLuckyStarWindow.
class UIBattleLuckyStarFrame : public Container {
public:
    UI_COMPONENT(UIBattleLuckyStarFrame, "Battle/BattleLuckyStarFrame");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    // Page 0 has nothing to accept.
    Child<Controller> ctrlOffer{this, "ctrlOffer"};
    Child<TextField> txtSkillName{this, "txtSkillName"};
    Child<TextField> txtSkillDesc{this, "txtSkillDesc"};
    Child<TextField> txtSkillEffect{this, "txtSkillEffect"};
    Child<Loader> imgSkillIcon{this, "imgSkillIcon"};
    Child<UIAcceptWatchAdBtn> btnAcceptWatchAd{this, "btnAcceptWatchAd"};
    Child<Button> btnAcceptFree{this, "btnAcceptFree"};
    Child<Button> btnClose{this, "btnClose"};
    Child<Button> btnRemoveAdSubscribe{this, "btnRemoveAdSubscribe"};
    Child<Transition> t0{this, "t0"};
};

// The lucky star's offer: one skill for a video, or free to a member. Closing loses it.
class BattleLuckyStarWindow : public CharacterWindow<UIBattleLuckyStarFrame> {
public:
    BattleLuckyStarWindow() : CharacterWindow(FULL_SCREEN) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void ShowAttributeGain();
    void RefreshFreeState();
    void OnAcceptWatchAdBtnClick();
    void OnAcceptFreeBtnClick();
    void Accept(bool free);

    // Null when the pool yields nothing.
    const SkillData* _skillData = nullptr;
    BattleVideo _video{"scn_video_lucky_star_skill"};
};

}  // namespace tarnwick
