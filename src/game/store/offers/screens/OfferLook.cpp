#include "game/store/offers/screens/OfferLook.h"

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "engine/data/DateTime.h"
#include "game/core/GameTool.h"
#include "game/data/JsonTool.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "game/home/MainModel.h"
#include "game/items/ItemModel.h"
#include "game/store/IAPCenter.h"
#include "game/store/goods/GoodsData.h"
#include "game/store/offers/screens/PurchaseWindowSkins.h"
#include "game/ui/FGUIExtend.h"
#include "game/ui/WindowExtend.h"

namespace tarnwick::OfferLook {
namespace {

constexpr float NO_DISCOUNT = 0.00001f;
constexpr float FLIGHT_SECONDS = 0.2f;

}  // namespace

std::string ValueMultiple(float discount) {
    if (std::abs(discount) < NO_DISCOUNT) return "0X";
    return ValueMultipleAlways(discount);
}

std::string ValueMultipleAlways(float discount) {
    return Format("{0}X", Math::RoundToInt(1 / (1 - discount)));
}

std::string ValueMultipleUnrounded(float discount) {
    if (std::abs(discount) < NO_DISCOUNT) return "0X";
    return Format("{0}X", 1 / (1 - discount));
}

void ShowPrices(UIPurchaseWindowBuyBtn& button, const GoodsData& goods) {
    button.lblPrice->SetText(IAPCenter::inst()->GetIapPrice(goods.goodsId));
    button.lblInvalidPrice->SetText(IAPCenter::inst()->GetIapInvalidPrice(goods.goodsId));
}

std::optional<uint32_t> SecondsLeftSince(const std::string& dateKey, uint32_t persist) {
    const std::optional<DateTime> start = LoadSavedDate(dateKey);
    if (!start) return std::nullopt;
    const int64_t elapsed = static_cast<int64_t>((Clock::Now() - *start).totalSeconds());
    // A clock set back before the start shows 00:00:00. Subtracting the negative time as it
    // comes would add it to what is left: set back a day, the hero's one-day pack would show
    // 48:00:00, twice its length and a day that no offer ever gave.
    if (elapsed < 0 || elapsed > persist) return 0u;
    return static_cast<uint32_t>(persist - elapsed);
}

std::string HexOf(Color color) {
    const auto byte = [](float channel) {
        return Math::Clamp(Math::RoundToInt(channel * 255), 0, 255);
    };
    return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

void ShowDropOn(Loader& icon, TextField& count, const DropList& drops, int index) {
    if (!drops.HasIndex(index)) {
        icon.SetUrl("");
        count.SetText("");
        return;
    }
    const DropInfo& drop = *drops[index];
    icon.SetUrl(ItemModel::inst()->GetItemIcon(drop.dropItemId));
    count.SetText(GameTool::CountText(drop.dropItemCount));
}

void CloseInto(WindowExtend& window, const Ref<Widget>& skin, Vec2 stagePoint) {
    if (MainModel::inst()->activeBtn != BottomBarBtn::HOME) return window.Close();
    // On its way it takes no more touches: a close tapped again would start the flight over, and
    // a purchase tapped would sell what the player has just declined.
    if (!skin->touchable()) return;
    skin->SetTouchable(false);
    const Vec2 target = FGUIExtend::StageToLocal(stagePoint, skin->parent());
    GameTool::MoveAndScaleUI(skin, FLIGHT_SECONDS, target, Vec2(0), Action(skin, [&window, skin] {
                                 skin->SetTouchable(true);
                                 window.Close();
                             }));
}

bool NeedsDefaultFont() {
    const std::string& langue = LangueModel::inst()->langueCode();
    return langue != LangueCode::en_US && langue != LangueCode::zh_CN;
}

}  // namespace tarnwick::OfferLook
