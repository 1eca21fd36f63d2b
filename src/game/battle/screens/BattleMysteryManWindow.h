#pragma once

#include "game/battle/screens/BattleVideo.h"
#include "game/battle/screens/CharacterParts.h"
#include "game/core/TimeManager.h"
#include "widgets/Controller.h"
#include "widgets/Image.h"

namespace tarnwick {

struct GoodsData;
struct SourceText;

// How the hit points were restored, as analytics hears of it.
enum class UsePotionType { NONE, AD, GOODS_1, GOODS_2, LEFT };

// The glowing orb that stands for a full recovery.
class UIMysteryManRestoreHpGrid : public Container {
public:
    UI_COMPONENT(UIMysteryManRestoreHpGrid, "Battle/MysteryManRestoreHpGrid");

    Child<Graph> effectHolder{this, "effectHolder"};
};

// A heap of potions, for sale or in stock.
class UIRestoreHpPotionGrid : public Container {
public:
    UI_COMPONENT(UIRestoreHpPotionGrid, "Battle/RestoreHpPotionGrid");

    // 1 marks the goods as the better buy.
    Child<Controller> ctrlShowRecommend{this, "ctrlShowRecommend"};
    Child<Graph> effectHolder{this, "effectHolder"};
    Child<TextField> txtCount{this, "txtCount"};
    Child<Image> imgRecommend{this, "imgRecommend"};
    Child<Transition> tCountChange{this, "tCountChange"};
};

class UIMysteryManBuyBtn : public Button {
public:
    UI_COMPONENT(UIMysteryManBuyBtn, "Battle/MysteryManBuyBtn");

    Child<TextField> txtPrice{this, "txtPrice"};
};

// The skin of BattleMysteryManWindow. Page 3 of `ctrlUse` is reached through its own button.
class UIBattleMysteryManFrame : public Container {
public:
    UI_COMPONENT(UIBattleMysteryManFrame, "Battle/BattleMysteryManFrame");

    Child<Controller> ctrlUse{this, "ctrlUse"};
    Child<Graph> mysteryManHolder{this, "mysteryManHolder"};
    Child<UIAngelHeroHpBar> frmHeroHp{this, "frmHeroHp"};
    Child<UIMysteryManRestoreHpGrid> frmRestoreHp{this, "frmRestoreHp"};
    Child<UIAcceptWatchAdBtn> btnAccept{this, "btnAccept"};
    Child<UIRestoreHpPotionGrid> frmBuyPotion1{this, "frmBuyPotion1"};
    Child<UIRestoreHpPotionGrid> frmBuyPotion2{this, "frmBuyPotion2"};
    Child<UIMysteryManBuyBtn> btnBuyPotion1{this, "btnBuyPotion1"};
    Child<UIMysteryManBuyBtn> btnBuyPotion2{this, "btnBuyPotion2"};
    Child<TextField> txtPotion1Count{this, "txtPotion1Count"};
    Child<TextField> txtPotion2Count{this, "txtPotion2Count"};
    Child<UIRestoreHpPotionGrid> frmHasPotion{this, "frmHasPotion"};
    Child<Button> btnUsePotion{this, "btnUsePotion"};
    Child<TextField> txtHasPotionCount{this, "txtHasPotionCount"};
    Child<Button> btnClose{this, "btnClose"};
    Child<Button> btnRemoveAdSubscribe{this, "btnRemoveAdSubscribe"};
    Child<Transition> tShow{this, "tShow"};
};

// The mystery man heals the hero to full: for a video, with a potion from the stock, or with one
// of the potions that he sells for money, the first of which is drunk at once.
class BattleMysteryManWindow : public CharacterWindow<UIBattleMysteryManFrame> {
public:
    enum Page { VIDEO, VIDEO_WITH_MEMBERSHIP_OFFER, FREE, OFFER, STOCK };

    BattleMysteryManWindow();

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;
    void ShowGoods(const GoodsData* goods, UIRestoreHpPotionGrid& grid, UIMysteryManBuyBtn& button,
                   TextField& count, const SourceText& countText);
    void RefreshHasRestoreHpPotionCount();
    void RestoreAllHpHandle(UsePotionType type);
    // One potion from the stock, and the hit points that it gives, saved together.
    void DrinkPotion(UsePotionType type);
    void OnAcceptBtnClick();
    void OnUsePotionBtnClick();
    void OnBuyPotionBtnClick(const GoodsData& goods);
    void OnProcessPurchase(const std::string& productId);
    void BuyPotionSuccessHandle(int which);
    void OnSupremeMemberSubscriptionUpdate();
    Page VideoPage() const;
    void CloseAfter(float seconds);

    const GoodsData* _goodsData1 = nullptr;
    const GoodsData* _goodsData2 = nullptr;
    bool _boughtPotion1 = false;
    bool _boughtPotion2 = false;
    bool _used = false;
    BattleVideo _video{"scn_video_mystery_man_add_hp"};
};

}  // namespace tarnwick
