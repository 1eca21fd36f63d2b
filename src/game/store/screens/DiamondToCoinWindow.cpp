/*
 * Trades diamonds for the exact number of coins the player lacks. The rate comes from a step table
 * and the price from that rate, both worked out once when the view is built. A successful trade
 * broadcasts DIAMONDTOCOIN_SUCCESS and a dismissal DIAMONDTOCOIN_CLOSE, so an opener can tell the
 * two apart.
 */
#include "game/store/screens/DiamondToCoinWindow.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/GameTool.h"

namespace tarnwick {
namespace DiamondToCoinTool {
namespace {

// One step of the rate table: the rate holds from this many coins up to the next larger step.
struct RateStep {
    int fromCoins;
    float coinsPerDiamond;
};

// Largest first.
constexpr RateStep RATES[] = {{25000, 125}, {5000, 100}, {0, 75}};

}  // namespace

float GetDiamondToCoinRate(int coinCount) {
    // The first match wins, which is why the table must run from large to small: 6000 coins fail
    // 25000, pass 5000 and get 100.
    for (const RateStep& step : RATES) {
        if (coinCount >= step.fromCoins) return step.coinsPerDiamond;
    }
    // Reached for a negative count alone, as the last step starts at 0.
    return RATES[std::size(RATES) - 1].coinsPerDiamond;
}

int GetConsumeDiamond(int coinCount) {
    const float diamonds = static_cast<float>(coinCount) / GetDiamondToCoinRate(coinCount);
    // The fraction is dropped, with a floor of one: 1000 coins at 75 make 13.3 and cost 13, while
    // 50 make 0.67 and still cost 1.
    return std::max(1, static_cast<int>(diamonds));
}

}  // namespace DiamondToCoinTool

void DiamondToCoinWindow::InitView() {
    _rate = DiamondToCoinTool::GetDiamondToCoinRate(_needCoins);
    // Kept for the tap, so the player is charged the price that was shown.
    _consumDiamond = DiamondToCoinTool::GetConsumeDiamond(_needCoins);
    skin()->txttitle->SetVar("count", std::to_string(_needCoins));
    skin()->btnDiamondToCoin->txtprice->SetText(GameTool::CountText(_consumDiamond));
    AnalysticsUtil::CollectUIShowEvent("DIAMOND_TO_COIN");
}

void DiamondToCoinWindow::InitControl() {
    skin()->btnDiamondToCoin->onClick.Add(this, &DiamondToCoinWindow::OnExchangeBtnClick);
    skin()->btnClose->onClick.Add(this, &DiamondToCoinWindow::OnCloseBtnClick);
}

void DiamondToCoinWindow::OnExchangeBtnClick() {
    GameManager& game = *GameManager::inst();
    // When diamonds are short, the window stays open behind the store and the player can try
    // again.
    if (game.GetDiamond() < _consumDiamond) {
        GameTool::DiamondNotEnoughPopupStoreWindow(0);
        return;
    }
    game.ChangeCoin(_needCoins, true);
    game.ChangeDiamond(-_consumDiamond);
    EventCenter::Broadcast(SelfEventType::DIAMONDTOCOIN_SUCCESS);
    AnalysticsUtil::CollectUseGoldEvent(MONEY_TYPE::MT_DIAMOND, _consumDiamond,
                                        USE_GOLD_USAGE::USE_GOLD_USAGE_DIAMOND_TO_COIN);
    AnalysticsUtil::CollectGainMoneyEvent(MONEY_TYPE::MT_GOLD, _needCoins,
                                          GAIN_MONEY_USAGE::GAIN_MONEY_USAGE_DIAMOND_TO_COIN);
    Close();
}

// The exchange calls Close directly and so never sends this event.
void DiamondToCoinWindow::OnCloseBtnClick() {
    EventCenter::Broadcast(SelfEventType::DIAMONDTOCOIN_CLOSE);
    Close();
}

}  // namespace tarnwick
