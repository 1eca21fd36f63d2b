#pragma once

#include "game/items/DropInfo.h"
#include "game/store/chests/StoreChestType.h"
#include "game/ui/UIItemGrid.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

class Template;

// The skin of StoreEquipChestShowWindow; the pages of `ctrlChestType` follow StoreChestType.
class UIStoreEquipChestShowFrame : public Container {
public:
    UI_COMPONENT(UIStoreEquipChestShowFrame, "Store/StoreEquipChestShowFrame");

    Child<Controller> ctrlChestType{this, "ctrlChestType"};
    Child<Container> frame{this, "frame"};
    Child<TextField> txtTitle{this, "txtTitle"};
    Child<TextField> txtChestDesc{this, "txtChestDesc"};
    Child<TextField> txtGuaranteedLeftOpenTimes{this, "txtGuaranteedLeftOpenTimes"};
    Child<UIItemGridList> frmItemList{this, "frmItemList"};
    Child<Transition> t0{this, "t0"};
};

// What a chest, egg or gift can give, best first within each kind of item, and how many opens are
// left to its guarantee.
class StoreEquipChestShowWindow : public WindowOf<UIStoreEquipChestShowFrame> {
public:
    StoreEquipChestShowWindow(StoreChestType equipChestType, int dropId,
                              std::string guaranteedEquipId, int guaranteedLeftTimes);

    // Equipment first and pets last; the better first; then by id as text. Entries of items that
    // the catalogue does not know go last.
    static void SortPreview(List<PreviewDropInfo>& drops);

    const List<PreviewDropInfo>& previewDrops() const { return lstPreviewDropInfo; }

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void RenderItemListItem(int index, UIItemGrid& grid);
    void OnItemListClickItem(int index);

    StoreChestType equipChestType;
    int dropId;
    std::string guaranteedEquipId;
    int guaranteedLeftTimes;
    List<PreviewDropInfo> lstPreviewDropInfo;
    const Template* equipEffectPrefab = nullptr;
};

}  // namespace tarnwick
