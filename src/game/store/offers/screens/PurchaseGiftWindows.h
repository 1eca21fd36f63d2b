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

enum class UI_SHOW_TYPE;

// What the equipment and the pet gift offers share: one pack of the store, the items it holds
// beside the one it features, the time left of its offer, and a buy button that hands the pack to
// the store and closes.
template <class Frame>
class GiftPackWindow : public WindowOf<Frame> {
protected:
    explicit GiftPackWindow(std::string goodsId)
        : WindowOf<Frame>(WindowExtend::POPUP), _goodsId(std::move(goodsId)) {}

    // The three item cells, filled from `_lstOtherItems`.
    void ShowOtherItems();
    // The second's timer, the item cells and the two buttons; then the opening is reported.
    void InitPackControls(UI_SHOW_TYPE shown);
    void RefreshCountDown();

    std::string _goodsId;
    const GoodsData* _goodsData = nullptr;
    DropList _lstOtherItems;
    uint32_t _countDown = 0;

private:
    void OnSecond();
    void OnItemClick(int index);
    void OnBuyBtnClick();
};

// Sells an equipment pack for 48 hours: one fine piece, fitted to what the player wears, turns on
// its stage above the rest. The contents are rolled once for each pack and kept, so every showing
// and the purchase itself give the same.
class PurchaseWindowEquipGiftWindow : public GiftPackWindow<UIPurchaseWindowEquipGiftFrame> {
public:
    explicit PurchaseWindowEquipGiftWindow(std::string goodsId)
        : GiftPackWindow(std::move(goodsId)) {}

    // The pack's contents, rolled and kept at its first showing.
    static DropList LoadOrRollContents(const GoodsData& goods);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void TurnModel();

    const ItemData* _equipItemData = nullptr;
    const EquipData* _equipData = nullptr;
    Ref<SceneObject> _model;
};

// Sells a pet's pack for a day: the pet and its two best skills, with its first meals.
class PurchaseWindowPetGiftWindow : public GiftPackWindow<UIPurchaseWindowPetGiftFrame> {
public:
    explicit PurchaseWindowPetGiftWindow(std::string goodsId)
        : GiftPackWindow(std::move(goodsId)) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void OnSkillClick(UiEvent& event, int skillId);

    const PetData* _petData = nullptr;
};

}  // namespace tarnwick
