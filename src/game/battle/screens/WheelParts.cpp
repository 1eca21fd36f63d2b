/*
 * Books a wheel's prize in the battle's totals and reports the gain.
 */
#include "game/battle/screens/WheelParts.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/core/EventCenter.h"

namespace tarnwick {

void PayWheelCurrency(CurrencyType currency, int amount, GAIN_MONEY_USAGE usage) {
    BattleModel& battle = *BattleModel::inst();
    if (currency == CurrencyType::DIAMOND) {
        // Stops at the type's limit instead of wrapping round.
        battle.getedDiamond = Math::SaturatingAdd(battle.getedDiamond, amount);
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_DIAMOND, amount, usage);
    } else if (currency == CurrencyType::COIN) {
        battle.getedCoin += static_cast<float>(amount);
        AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, amount, usage);
    }
    // Sent last, so that listeners read the new total; it goes out for other currencies too,
    // though nothing is added.
    EventCenter::Broadcast(SelfEventType::UPDATECOINCOUNT);
}

}  // namespace tarnwick
