#pragma once

#include "game/items/DropInfo.h"
#include "game/store/offers/screens/PurchaseWindowSkins.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

struct GoodsData;

// Sells a hero's pack: the hero dances on a lit stage above what comes with it, while the pack's
// day of sale runs out. The window shows whatever pack it is given.
class PurchaseHeroGiftWindow : public WindowOf<UIPurchaseWindowHeroGift> {
public:
    static constexpr const char* HERO_1004_EFFECT_PATH = "Perfabs/HeroGift/Hero1004";

    explicit PurchaseHeroGiftWindow(std::string goodsId)
        : WindowOf(DIALOG), _goodsId(std::move(goodsId)) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void ShowHero();
    void RefreshCountDown();
    void OnItemGridClick(int index);
    void OnBuyBtnClick();

    std::string _goodsId;
    const GoodsData* _giftGoodsData = nullptr;
    DropList _lstDropInfo;
};

}  // namespace tarnwick
