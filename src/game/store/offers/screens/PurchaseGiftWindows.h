#pragma once

#include "game/items/DropInfo.h"
#include "game/store/offers/screens/PurchaseWindowSkins.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

struct EquipData;
struct GoodsData;
struct ItemData;
struct PetData;
class SceneObject;

// Sells an equipment pack for 48 hours: one fine piece, fitted to what the player wears, turns on
// its stage above the rest. The contents are rolled once for each pack and kept, so every showing
// and the purchase itself give the same.
class PurchaseWindowEquipGiftWindow : public WindowOf<UIPurchaseWindowEquipGiftFrame> {
public:
    explicit PurchaseWindowEquipGiftWindow(std::string goodsId)
        : WindowOf(POPUP), _goodsId(std::move(goodsId)) {}

    // The pack's contents, rolled and kept at its first showing.
    static DropList LoadOrRollContents(const GoodsData& goods);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void RefreshCountDown();
    void OnSecond();
    void TurnModel();
    void OnItemClick(int index);
    void OnBuyBtnClick();

    std::string _goodsId;
    const GoodsData* _goodsData = nullptr;
    DropList _lstOtherItems;
    const ItemData* _equipItemData = nullptr;
    const EquipData* _equipData = nullptr;
    uint32_t _countDown = 0;
    Ref<SceneObject> _model;
};

// Sells a pet's pack for a day: the pet and its two best skills, with its first meals.
class PurchaseWindowPetGiftWindow : public WindowOf<UIPurchaseWindowPetGiftFrame> {
public:
    explicit PurchaseWindowPetGiftWindow(std::string goodsId)
        : WindowOf(POPUP), _goodsId(std::move(goodsId)) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void RefreshCountDown();
    void OnSecond();
    void OnSkillClick(UiEvent& event, int skillId);
    void OnItemClick(int index);
    void OnBuyBtnClick();

    std::string _goodsId;
    const GoodsData* _goodsData = nullptr;
    DropList _lstOtherItems;
    const PetData* _petData = nullptr;
    uint32_t _countDown = 0;
};

}  // namespace tarnwick
