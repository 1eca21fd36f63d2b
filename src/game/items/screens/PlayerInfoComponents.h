/*
 * Declares the profile and rename skins as typed views over UI components. UIPlayerInfoFrame is
 * the outer skin and holds two pages: the basic one is filled from data handed to it, while the
 * head page fetches its own items when constructed. The rename frame stands apart, with its own
 * button type. The strings given to UI_COMPONENT and Child tie the code to the UI resources, so
 * both sides have to be renamed together.
 */
#pragma once

#include "game/items/PlayerBasicInfo.h"
#include "game/ui/UIPlayerHeadFrame.h"
#include "game/ui/UIToolTipFrame.h"
#include "widgets/Button.h"
#include "widgets/Graph.h"
#include "widgets/Image.h"
#include "widgets/Label.h"
#include "widgets/ListView.h"
#include "widgets/ProgressBar.h"
#include "widgets/TextInput.h"

namespace tarnwick {

// The lists below hold only pointers to it, so the full type is not needed here.
struct ItemData;

namespace UI::PlayerInfo {

// One of the three stats, with its picture by "ctrlAttrType".
class UIHeroAttributeFrame : public Container {
public:
    UI_COMPONENT(UIHeroAttributeFrame, "PlayerInfo/HeroAttributeFrame");

    Child<Controller> ctrlAttrType{this, "ctrlAttrType"};
    Child<TextField> txtValue{this, "txtValue"};
};

}  // namespace UI::PlayerInfo

// A profile's hero with its weapon and pets, the hero's level and its three base stats.
class UIPlayerBasicInfoFrame : public Container {
public:
    UI_COMPONENT(UIPlayerBasicInfoFrame, "PlayerInfo/PlayerBasicInfoFrame");

    // Sets the models, the hero's name, the level bar and the stats. The player's name, head and
    // frame are not shown here; the window sets them on the outer skin.
    void InitBasicInfo(const PlayerBasicInfo& info);

    Child<Graph> heroHolder{this, "heroHolder"};
    Child<Graph> pet1Holder{this, "pet1Holder"};
    Child<Graph> pet2Holder{this, "pet2Holder"};
    Child<TextField> txtHeroName{this, "txtHeroName"};
    Child<ProgressBar> pgbHeroLevel{this, "pgbHeroLevel"};
    Child<UI::PlayerInfo::UIHeroAttributeFrame> frmAtk{this, "frmAtk"};
    Child<UI::PlayerInfo::UIHeroAttributeFrame> frmSuperSkill{this, "frmSuperSkill"};
    Child<UI::PlayerInfo::UIHeroAttributeFrame> frmHp{this, "frmHp"};

private:
    void ShowHeroModel(const std::string& heroId, const std::string& weaponId);
    void RefreshHeroName(const std::string& heroId);
    void RefreshHeroLv(int heroLv, int playerLv);
    void RefreshAttribute(int attack, int superSkill, int hp);
    void OnHeroWeaponChange();
};

// A cell for a head or a frame alike; the list that draws it decides which worn id it is compared
// with.
class UIPlayerHeadItem : public Container {
public:
    UI_COMPONENT(UIPlayerHeadItem, "PlayerInfo/PlayerHeadItem");

    // Page 1 when the player has at least one of the item, page 0 otherwise.
    Child<Controller> ctrlUnlocked{this, "ctrlUnlocked"};
    Child<Controller> ctrlSelected{this, "ctrlSelected"};
    Child<Loader> imgPlayerHead{this, "imgPlayerHead"};
    Child<Widget> imgNew{this, "imgNew"};
};

// Every head and frame, owned ones first; a tap wears an owned one, or tells where to get it.
class UIPlayerHeadSelectFrame : public Container {
public:
    UI_COMPONENT(UIPlayerHeadSelectFrame, "PlayerInfo/PlayerHeadSelectFrame");

    Child<ListView> lstPlayerHead{this, "lstPlayerHead"};
    Child<ListView> lstPlayerHeadFrame{this, "lstPlayerHeadFrame"};
    // One tip serves both lists.
    Child<UIToolTipFrame> frmToolTip{this, "frmToolTip"};

private:
    void OnConstructed() override;
    void OnItemClick(const Ref<ListView>& list, const List<const ItemData*>& items, int index);

    // Row i of a list widget shows element i here, and a tap on it reads element i. The renderers
    // refer to these lists, so a change of order or length needs the matching widget updated too.
    List<const ItemData*> _heads;
    List<const ItemData*> _frames;
};

// The skin of the player's own profile and of another player's; the window sets ctrlIsSelf to 1
// for the first and 0 for the second.
class UIPlayerInfoFrame : public Container {
public:
    UI_COMPONENT(UIPlayerInfoFrame, "PlayerInfo/PlayerInfoFrame");

    Child<Controller> ctrlPage{this, "ctrlPage"};
    Child<Controller> ctrlIsSelf{this, "ctrlIsSelf"};
    Child<Label> frame{this, "frame"};
    Child<UIPlayerHeadFrame> frmHead{this, "frmHead"};
    Child<TextField> txtUUID{this, "txtUUID"};
    Child<TextField> txtPlayerName{this, "txtPlayerName"};
    Child<Button> btnChangeName{this, "btnChangeName"};
    Child<Button> btnPageBasicInfo{this, "btnPageBasicInfo"};
    Child<Button> btnPageHeadSelect{this, "btnPageHeadSelect"};
    // Visible while a head or a frame is new, and hidden on another player's profile.
    Child<Widget> imgNewPlayerHead{this, "imgNewPlayerHead"};
    Child<UIPlayerBasicInfoFrame> frmBasicInfo{this, "frmBasicInfo"};
    Child<UIPlayerHeadSelectFrame> frmHeadSelect{this, "frmHeadSelect"};
};

class UIPlayerNameChangeBtn : public Button {
public:
    UI_COMPONENT(UIPlayerNameChangeBtn, "PlayerInfo/PlayerNameChangeBtn");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<TextField> txtCost{this, "txtCost"};
};

// The skin of PlayerNameChangeWindow. Its ctrlFree is on page 1 while the change is free.
class UIPlayerNameChangeFrame : public Container {
public:
    UI_COMPONENT(UIPlayerNameChangeFrame, "PlayerInfo/PlayerNameChangeFrame");

    Child<Controller> ctrlFree{this, "ctrlFree"};
    Child<Label> frame{this, "frame"};
    // Starts with the current name; what it holds when the button is pressed is the name asked
    // for.
    Child<TextInput> txtPlayerName{this, "txtPlayerName"};
    Child<UIPlayerNameChangeBtn> btnChange{this, "btnChange"};
};

}  // namespace tarnwick
