#pragma once

#include "engine/core/Map.h"
#include "game/home/screens/MainButtons.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/UIGuideFrame.h"
#include "widgets/ListView.h"

namespace tarnwick {

// The home page: the chosen section's island and the way into its battle, between the entry buttons
// of the game's features and those of the running offers.
class UIMainFrame : public Container {
public:
    UI_COMPONENT(UIMainFrame, "Main/MainFrame");

    Child<Graph> imgBangs{this, "imgBangs"};
    Child<Loader> islandHolder{this, "islandHolder"};
    Child<Graph> mainEffect2Holder{this, "mainEffect2Holder"};
    Child<TextField> txtCurrSection{this, "txtCurrSection"};
    Child<TextField> txtCurrCheckPoint{this, "txtCurrCheckPoint"};
    Child<Button> btnStart{this, "btnStart"};
    Child<UISectionGroupSelectBtn> btnSelectSectionGroup{this, "btnSelectSectionGroup"};
    Child<UIExpeditionBtn> btnExpedition{this, "btnExpedition"};
    Child<UIExpeditionRankBtn> btnExpeditionRank{this, "btnExpeditionRank"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};

    Child<UIHomeMainQuestBtn> btnMainQuest{this, "btnMainQuest"};
    Child<UIMatchTokenBtn> btnMatchToken{this, "btnMatchToken"};
    Child<UIPlayerInfoBtn> btnPlayerInfo{this, "btnPlayerInfo"};
    Child<UITimeRewardBtn> btnTimeReward{this, "btnTimeReward"};
    Child<UISignInBtn> btnSignIn{this, "btnSignIn"};
    Child<UIShopBtn> btnShop{this, "btnShop"};
    Child<UIBarBtn> btnBar{this, "btnBar"};
    Child<Button> btnPoker{this, "btnPoker"};
    Child<UISuperRouletteBtn> btnSuperRoulette{this, "btnSuperRoulette"};
    Child<Button> btnSetting{this, "btnSetting"};
    Child<UIDailyRewardBtn> btnDailyGift{this, "btnDailyGift"};
    Child<UIBountyTokenBtn> btnBountyToken{this, "btnBountyToken"};
    Child<UIAchievementBtn> btnAchievement{this, "btnAchievement"};

    Child<ListView> lstHeroGiftBtn{this, "lstHeroGiftBtn"};
    Child<ListView> lstPetGiftBtn{this, "lstPetGiftBtn"};
    Child<ListView> lstEquipGiftBtn{this, "lstEquipGiftBtn"};
    Child<Group> materialGroup{this, "materialGroup"};
    Child<UIPurchaseWindowCoolBtn> btnPurchaseGold{this, "btnPurchaseGold"};
    Child<UIPurchaseWindowCoolBtn> btnPurchaseMaterial{this, "btnPurchaseMaterial"};
    Child<UIPurchaseWindowCoolBtn> btnPurchaseHeroUpgrade{this, "btnPurchaseHeroUpgrade"};
    Child<UIPurchaseWindowCoolBtn> btnPurchaseHeroAwake{this, "btnPurchaseHeroAwake"};
    Child<UIPurchaseWindowCoolBtn> btnPurchasePetUp{this, "btnPurchasePetUp"};
    Child<UIPurchaseWindowCoolBtn> btnPurchaseEquip{this, "btnPurchaseEquip"};
    Child<UISecondDayGiftBtn> btnSecondDayGift{this, "btnSecondDayGift"};

private:
    // Offer buttons of one kind, of which only one is seen until a tap spreads them out.
    struct Stack {
        bool SpreadsOnTap() const { return !expanded && shownCount > 1; }

        Ref<Container> area;
        bool expanded = false;
        // Those that are on offer, seen or not.
        int shownCount = 0;
    };
    // A stack with a button for each of some goods.
    struct GiftList : Stack {
        // The latest section's goods lie on top.
        const GoodsData& GoodsAt(int item) const {
            return *goods[expanded ? item : goods.Count() - 1 - item];
        }

        GoodsList goods;
    };

    // --- The section, the modes and the tutorial (UIMainFrame.cpp) ---
    void OnConstructed() override;
    void InitSection();
    void RefreshSelectSection();
    void RefreshSelectSectionGroup();
    void RefreshSelectSectionGroupUnlockState();
    void RefreshExpeditionUnlockState();
    void OnSelectSectionGroupChange();
    void OnSecondUpdate();
    Ref<Widget> GuideTarget() const;
    void RefreshGuide();

    // --- Entry buttons (UIMainFrameEntries.cpp) ---
    void InitEntries();
    void ListenToEntryModels();
    void WireEntries();
    void InitBarBtn();
    void InitMainQuestBtn();
    void ShowMatchTokenBtnEffect();
    void RefreshTimeRewardBtn();
    void RefreshSignInBtn();
    void PrepareHeavyWindows();
    void RefreshDailyGiftBtn();
    void RefreshAchievementRewardBtn();
    void RefreshMatchTokenBtnInfo();
    void RefreshBountyTokenBtn();
    void RefreshShopBtn();
    void RefreshBarBtn();
    void RefreshSuperRouletteBtn();
    void RefreshPlayerInfoBtn();
    void RefreshPlayerInfoBtnNewTag();
    void RefreshMainQuestBtn();
    void RefreshExpeditionBtnRedDot();

    // --- Offer buttons (UIMainFrameOffers.cpp) ---
    void InitOffers();
    template <class Btn>
    void InitGiftList(GiftList& gifts, const Ref<ListView>& list, GoodsGroup group,
                      bool (UIMainFrame::*render)(const GoodsData&, Btn&),
                      void (*open)(const GoodsData&));
    void RefreshOffers();
    static void RefreshGiftList(GiftList& gifts);
    // These are false for goods that are not on offer.
    bool RenderHeroGift(const GoodsData& goods, UIHeroGiftBtn& button);
    bool RenderPetGift(const GoodsData& goods, UIPetGiftBtn& button);
    bool RenderEquipGift(const GoodsData& goods, UIPurchaseWindowEquipGiftBtn& button);
    void ShowPurchaseMiniIconInfo();
    void RememberPlace(const Ref<Widget>& button, std::function<void(Vec2)> store);
    void OnStackClick(Stack& stack, const std::function<void()>& open);
    void OnFrameClick();

    GiftList _heroGifts;
    GiftList _petGifts;
    GiftList _equipGifts;
    Stack _materials;
    // By goods; it lacks a pack that holds no pet.
    Map<std::string, int> _giftPetIds;
    bool _openedBountyToken = false;
};

}  // namespace tarnwick
