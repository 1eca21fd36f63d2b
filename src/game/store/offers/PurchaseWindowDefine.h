#pragma once

#include <array>
#include <cstdint>

namespace tarnwick::PurchaseWindowDefine {

// The goods of an offer, from the tier for a beginner to the tier for a veteran.
using TierGoods = std::array<const char*, 8>;

inline constexpr TierGoods PURCHASE_GOLD_GOODS_ID_LIST = {"4001", "4002", "4003", "4004",
                                                          "4005", "4006", "4007", "4008"};
inline constexpr TierGoods PURCHASE_MATERIAL_GOODS_ID_LIST = {"4101", "4102", "4103", "4104",
                                                              "4105", "4106", "4107", "4108"};
inline constexpr TierGoods PURCHASE_HERO_UPGRADE_MATERIAL_GOODS_ID_LIST = {
    "4201", "4202", "4203", "4204", "4205", "4206", "4207", "4208"};
inline constexpr TierGoods PURCHASE_HERO_AWAKE_MATERIAL_GOODS_ID_LIST = {
    "4401", "4402", "4403", "4404", "4405", "4406", "4407", "4408"};
inline constexpr TierGoods PURCHASE_PET_UP_MATERIAL_GOODS_ID_LIST = {
    "4501", "4502", "4503", "4504", "4505", "4506", "4507", "4508"};

// All in seconds. A pack stays on offer for its persist time, and returns after its interval.
inline constexpr int MAIN_PAGE_SHOW_ICON_TIME = 1800;
inline constexpr int EQUIP_GIFT_OPEN_PERSIST_TIME = 172800;
inline constexpr int HERO_GIFT_OPEN_PERSIST_TIME = 86400;
inline constexpr int HERO_GIFT_OPEN_INTERVAL_TIME = 604800;
inline constexpr uint32_t PET_GIFT_OPEN_PERSIST_TIME = 86400;
inline constexpr uint32_t PET_GIFT_OPEN_INTERVAL_TIME = 604800;
inline constexpr int SUPREME_MEMBER_SUBSCRIPTION_OPEN_INTERVAL = 86400;
inline constexpr int SUPREME_MEMBER_SUBSCRIPTION_CLICK_AD_BTN_OPEN_INTERVAL = 86400;

inline constexpr const char* SECOND_DAY_GIFT_HERO_ID = "1001";
inline constexpr int SECOND_DAY_GIFT_DROP_ID = 44100;

}  // namespace tarnwick::PurchaseWindowDefine
