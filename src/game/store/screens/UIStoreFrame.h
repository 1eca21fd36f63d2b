#pragma once

#include "game/liveops/screens/MemberSubscriptionFrames.h"
#include "game/store/screens/UIStoreCoinFrame.h"
#include "game/store/screens/UIStoreDebrisChestFrame.h"
#include "game/store/screens/UIStoreDiamondFrame.h"
#include "game/store/screens/UIStorePetEggFrame.h"
#include "game/store/screens/UIStoreSaleFrame.h"
#include "game/store/screens/UIThemeGiftFrame.h"
#include "game/ui/UIGuideFrame.h"
#include "widgets/Label.h"

namespace tarnwick {

// A price, with a currency's icon on page 1 of `ctrlShowIcon`.
class UIStorePriceFrame : public Label {
public:
    UI_COMPONENT(UIStorePriceFrame, "Store/StorePriceFrame");

    Child<Controller> ctrlShowIcon{this, "ctrlShowIcon"};
};

// The store: one long page of sections, each of which looks after itself. It scrolls to the section
// that a message asks for, and shows the tutorial's pointer.
class UIStoreFrame : public Container {
public:
    UI_COMPONENT(UIStoreFrame, "Store/StoreFrame");

    // No other store has been built in front of it.
    bool IsTopStore() const;
    void ScrollToView(const Ref<Widget>& section, bool animated = false);
    void ScrollToDiamondView() { ScrollToView(frmDiamond); }

    Child<Widget> imgBangs{this, "imgBangs"};
    Child<UIStoreSaleFrame> frmStoreSale{this, "frmStoreSale"};
    Child<UIStoreAllMemberSubscriptionFrame> frmMemberSubscription{this, "frmMemberSubscription"};
    Child<UIStoreEquipChestFrame> frmEquipChest{this, "frmEquipChest"};
    Child<UIStorePetEggFrame> frmPetEgg{this, "frmPetEgg"};
    Child<UIThemeGiftFrame> frmThemeGift{this, "frmThemeGift"};
    Child<UIStoreDebrisChestFrame> frmDebrisChest{this, "frmDebrisChest"};
    Child<UIStoreDiamondFrame> frmDiamond{this, "frmDiamond"};
    Child<UIStoreCoinFrame> frmCoin{this, "frmCoin"};
    Child<UIGuideFrame> frmGuide{this, "frmGuide"};

private:
    void OnConstructed() override;
    void ListenToJumps();
    void RefreshGuide();
    void PointAt(const Ref<Container>& section, const Ref<Widget>& target);

    Child<Widget> _imgAwning{this, "imgAwning"};
    Child<Widget> _imgFoot{this, "imgFoot"};
};

}  // namespace tarnwick
