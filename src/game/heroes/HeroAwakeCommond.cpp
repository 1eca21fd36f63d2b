/*
 * Carries out one awakening step for one hero: it picks the rank-up or the star-up from the cost
 * row of the hero's star, takes the price, changes the record through HeroModel and reports the
 * spending. Excute returns false when a condition or the payment fails, and the hero then keeps
 * its star and rank.
 */
#include "game/heroes/HeroAwakeCommond.h"

#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameTool.h"
#include "game/core/SoundTool.h"
#include "game/data/GameText.h"
#include "game/heroes/HeroDefine.h"
#include "game/heroes/HeroModel.h"
#include "game/heroes/HeroTool.h"
#include "game/heroes/screens/HeroStarUpSuccessWindow.h"
#include "game/home/GuideTool.h"
#include "game/store/offers/PurchaseWindowTool.h"
#include "game/ui/WindowManager.h"

namespace tarnwick {

// The id must have a record in dicHeroInfo. The cost row is fixed here by the present star, so
// after a star-up the next step needs a new command.
HeroAwakeCommond::HeroAwakeCommond(const std::string& heroId)
    : _heroInfo(HeroModel::inst()->dicHeroInfo.At(heroId)),
      _cost(HeroModel::inst()->GetHeroAwakeCostData(_heroInfo->heroStar)) {}

bool HeroAwakeCommond::Excute() {
    GuideTool::SetGuideComplete(GuideKey::HERO_AWAKE);
    if (!(_cost.IsRankUpNext(_heroInfo->heroRank) ? ExcuteRankUp() : ExcuteStarUp())) return false;
    AnalysticsUtil::CollectHeroStarUp(_heroInfo->heroId, _heroInfo->heroLv, _heroInfo->heroStar,
                                      _heroInfo->heroRank);
    SoundTool::inst()->PlaySoundEffect("Sound/Common/Upgrade");
    return true;
}

bool HeroAwakeCommond::ExcuteRankUp() {
    // Worked out before the record changes, as GetAwakePrice would afterwards give the price of
    // the next step.
    const Price price = HeroTool::GetAwakePrice(*_heroInfo);
    if (!TryPay(price)) return false;
    HeroModel::inst()->HeroRankUp(*_heroInfo);
    price.Report(USE_GOLD_USAGE::USE_GOLD_HERO_RANK_UP,
                 USE_MATERIAL_TYPE::MATERIAL_USE_HERO_RANK_UP);
    return true;
}

bool HeroAwakeCommond::ExcuteStarUp() {
    if (_heroInfo->heroLv < _cost.needHeroLv) {
        GameTool::ShowGameTip(GameText::NEED_UPGRADE_HERO_TIP(_cost.needHeroLv),
                              GameTipBgStyle::Dark);
        return false;
    }
    if (_heroInfo->heroStar >= HeroDefine::HERO_AWAKE_STAR_MAX) {
        GameTool::ShowGameTip(GameText::STAR_MAX());
        return false;
    }
    // Payment comes after both checks, so a star-up refused by them costs nothing.
    const Price price = HeroTool::GetAwakePrice(*_heroInfo);
    if (!TryPay(price)) return false;
    // HeroStarUp changes the record in place, so only a copy taken now still holds the old star
    // and rank for the window.
    const Shared<HeroInfo> before = _heroInfo->Clone();
    HeroModel::inst()->HeroStarUp(*_heroInfo);
    WindowManager::Open<HeroStarUpSuccessWindow>(before, _heroInfo);
    price.Report(USE_GOLD_USAGE::USE_GOLD_HERO_STAR_UP,
                 USE_MATERIAL_TYPE::MATERIAL_USE_HERO_STAR_UP);
    return true;
}

bool HeroAwakeCommond::TryPay(const Price& price) const {
    return price.TryPay(
        [&] { return PurchaseWindowTool::ShowPurchaseHeroAwakeAutoPopupWindow(*_heroInfo); });
}

}  // namespace tarnwick
