#pragma once

#include "game/items/DropInfo.h"
#include "game/store/offers/screens/PurchaseWindowSkins.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick {

struct GoodsData;
struct HeroInfo;
struct PetInfo;

// Sells a chest of coins, its size picked by the player's level, while the offer's button on the
// home page lasts.
class PurchaseWindowGoldWindow : public WindowOf<UIPurchaseWindowGoldFrame> {
public:
    explicit PurchaseWindowGoldWindow(bool bReopen);

    // By the player's level: "4001" up to level 10, "4008" from level 71.
    static std::string GetGoldGoodsId(int playerLv);

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void OnSecondUpdate();
    void RefreshCountDown();
    void OnBuyBtnClick();

    // Null when the catalogue lacks the tier: the window then shows the package and sells nothing.
    const GoodsData* _goldGoodsData = nullptr;
    uint32_t _countDown = 0;
};

// The four material offers: three goods of a pack picked by how far the equipment, the hero or
// the pet has come, one price, and the time the offer's button has left.
class PurchaseMaterialWindowBase : public WindowOf<UIPurchaseWindowMaterialFrame> {
protected:
    PurchaseMaterialWindowBase() : WindowOf(DIALOG) {}

    virtual std::string GetMaterialGoodsId() = 0;
    virtual uint32_t IconEndTime() const = 0;
    virtual Vec2 IconPosition() const = 0;
    // What the roll shows once it is made the offer's own.
    virtual DropList AdaptPreview(DropList drops) const { return drops; }
    // A slot without a known drop: hidden, or left as the package shows it.
    virtual bool HidesEmptySlots() const { return true; }
    virtual void ReportOpening() const {}

    const GoodsData* materialGoods() const { return _materialGoods; }
    void InitView() override;

private:
    void InitModel() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void InitMaterialDropList();
    void ShowAllMaterialDropInfo();
    void OnSecondUpdate();
    void RefreshCountDown();
    void OnMaterialGridClick(int index);
    void OnBuyBtnClick();
    List<Ref<UIPurchaseWindowMaterialCom>> Slots() const;

    const GoodsData* _materialGoods = nullptr;
    DropList _lstDropInfo;
    uint32_t _countDown = 0;
};

// Equipment-upgrade material for the part whose upgrade lacked it.
class PurchaseWindowMaterialWindow : public PurchaseMaterialWindowBase {
public:
    static constexpr int LST_EQUIP_LV_RANGE[] = {10, 20, 30, 40, 50, 60, 70, 80};

    explicit PurchaseWindowMaterialWindow(bool bReopen);

private:
    std::string GetMaterialGoodsId() override;
    uint32_t IconEndTime() const override;
    Vec2 IconPosition() const override;
    DropList AdaptPreview(DropList drops) const override;
    bool HidesEmptySlots() const override { return false; }
    void ReportOpening() const override;
    void InitView() override;
};

class PurchaseWindowHeroUpgradeWindow : public PurchaseMaterialWindowBase {
public:
    static constexpr int LST_HERO_LV_RANGE[] = {10, 20, 30, 40, 50, 60, 70, 80};

    explicit PurchaseWindowHeroUpgradeWindow(Shared<HeroInfo> heroInfo)
        : _heroInfo(std::move(heroInfo)) {}

private:
    std::string GetMaterialGoodsId() override;
    uint32_t IconEndTime() const override;
    Vec2 IconPosition() const override;

    Shared<HeroInfo> _heroInfo;
};

class PurchaseWindowHeroAwakeWindow : public PurchaseMaterialWindowBase {
public:
    static constexpr int LST_HERO_STAR_RANGE[] = {0, 1, 2, 3, 4, 5, 6, 7};

    explicit PurchaseWindowHeroAwakeWindow(Shared<HeroInfo> heroInfo)
        : _heroInfo(std::move(heroInfo)) {}

private:
    std::string GetMaterialGoodsId() override;
    uint32_t IconEndTime() const override;
    Vec2 IconPosition() const override;
    DropList AdaptPreview(DropList drops) const override;

    Shared<HeroInfo> _heroInfo;
};

class PurchaseWindowPetUpWindow : public PurchaseMaterialWindowBase {
public:
    static constexpr int LST_PET_LV_RANGE[] = {10, 20, 30, 40, 50, 60, 70, 80};

    explicit PurchaseWindowPetUpWindow(Shared<PetInfo> petInfo) : _petInfo(std::move(petInfo)) {}

private:
    std::string GetMaterialGoodsId() override;
    uint32_t IconEndTime() const override;
    Vec2 IconPosition() const override;
    void ReportOpening() const override;

    Shared<PetInfo> _petInfo;
};

// Offers, for diamonds, one more copy of up to two pieces of which the player owns exactly two,
// so that each pair can be merged.
class PurchaseWindowEquipWindow : public WindowOf<UIPurchaseWindowEquipFrame> {
public:
    static constexpr int COMPOUND_MAX_CNT = 2;

    explicit PurchaseWindowEquipWindow(bool bReopen) : WindowOf(DIALOG), _bReopen(bReopen) {}

private:
    void InitModel() override;
    void InitView() override;
    void InitControl() override;
    void OnCloseBtnClick() override;

    void InitCompoundEquipInfo();
    void ShowCompoundEquipInfo(UIPurchaseWindowEquipCom& card, const std::string& itemId);
    int Price() const;
    void OnBuyBtnClick();

    List<std::string> _compoundEquipInfo;
    bool _bReopen;
};

// Entry t (from 1) of a tier list: one past the first threshold that reaches the value, and the
// last entry above them all.
int TierOf(int value, std::span<const int> thresholds);

}  // namespace tarnwick
