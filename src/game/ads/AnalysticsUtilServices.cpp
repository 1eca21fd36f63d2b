/*
 * Sends the events around the services: loading, login, data sync, attribution, ads and revenue.
 * Load, attribution, deep link and store country events go through Queue, which stores them until
 * thirdDependencesOver is set; the others go through Send, which drops them until Init has run. A
 * paid ad does more than report, as it also raises the total in GameManager and tells AdAgent
 * while its event is being built. The only state held here is the time of the last load event.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/data/Prefs.h"
#include "engine/system/Locale.h"
#include "game/ads/AdAgent.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/EventReads.h"
#include "game/ads/EventSending.h"
#include "game/ads/SDKMgr.h"
#include "game/core/GameManager.h"
#include "game/core/GameModel.h"
#include "game/core/GameTool.h"
#include "game/data/GlobalDef.h"
#include "game/data/LangueModel.h"
#include "game/data/PrefsKey.h"
#include "services/Device.h"

namespace tarnwick {

using namespace analytics;

namespace {

// The most of an error message that goes into "reason"; the rest is cut off.
constexpr int ERROR_TEXT_LENGTH = 100;
constexpr int LTV_STAGES = 5;

// Lives in GlobalState, since each load event needs the time of the one before it.
struct LoadTimes {
    // In milliseconds since the start; 0 before the first event.
    int LAST_LOAD_EVENT_TIME = 0;
};

// The keys say "use", but readers of this event expect what was gained.
void LifetimeGains(EventParams& params) {
    const GameManager& game = *GameManager::inst();
    Add(params, {{"usecoin", game.totalGetCoin()}, {"usegems", game.totalGetDiamond()}});
}

// The region and the device's language go by their names.
void Country(EventParams& params) {
    const Device& device = Device::Current();
    // "reason" is the store's currency and "grade" the device's, so the two can differ for one
    // player.
    Add(params, {{"source", GameTool::GetSystemCountryCode(false)},
                 {"unit", Locale::OfDevice().LanguageName()},
                 {"scene", LangueModel::inst()->langueCode()},
                 {"reason", StoreCurrency},
                 {"grade", device.currencyCode()}});
}

// Section, map and entry count belong to a running section battle, so they are read only inside
// one. Elsewhere the four keys still go out, as 0, so the event has the same keys either way.
void AdAudience(EventParams& params) {
    Progress(params);
    if (InSectionBattle()) {
        Add(params, {{"level", Section},
                     {"num", MapNumber},
                     {"use", SDKMgr::Instance()->Progress},
                     {"time", SectionEnterCount}});
    } else {
        for (const char* key : {"level", "num", "use", "time"}) params.Set(key, 0);
    }
}

// The total is raised first, so it already includes the payment when AdAgent is told. From a total
// of 1.50, a payment of 0.02 makes it 1.52, while AdAgent gets just the 0.02.
void CountAdRevenue(float dollars) {
    GameManager& game = *GameManager::inst();
    game.SetTotalAdPaid(game.totalAdPaid() + dollars);
    AdAgent::OnAdPaid(dollars);
}

void LogAdEvent(const std::string& name, const AdEventInfo& ad) {
    // A name on this list skips only the log line; CollectAD still sends its event.
    if (std::ranges::count(GlobalDef::AD_IGNORE_EVENTS, name) > 0) return;
    Log::Info(
        "CollectAdInfo e : [{0}] source : [{1}] unit : [{2}] r : [{3}] loadSec : [{4}] "
        "game : [{5}] fcnt : [{6}] ftotal : [{7}] scene : [{8}] group : [{9}]",
        name, ad.source, ad.unit, ad.reason, ad.loadSec, ad.game, ad.fcnt, ad.ftotal, ad.scene,
        ad.group);
}

}  // namespace

void AnalysticsUtil::CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS progress) {
    // Any value but 0 means no event, and the stored time stays as it was.
    if (Prefs::GetInt(PrefsKey::IS_FIRST_ENTER_PLAYER) != 0) return;
    const int now = static_cast<int>(Time::RealNow() * 1000);
    // The exchange stores the new time and hands back the old one. Events at 1200 and 3500 ms give
    // "usage" 0 and then 2300. Both numbers are fixed before Queue is called, so an event that
    // waits there keeps the time at which it happened.
    const int previous = std::exchange(GlobalState<LoadTimes>().LAST_LOAD_EVENT_TIME, now);
    Queue("NEW_PLAYER_LOAD",
          {{"stage", progress}, {"time", now}, {"usage", previous == 0 ? 0 : now - previous}});
}

void AnalysticsUtil::CollectLoginFirebase(Id userId, const std::string& displayName,
                                          const std::string& email) {
    Send("FIREBASE_LOGIN", {{"id", userId}, {"unit", displayName}, {"source", email}});
}

void AnalysticsUtil::CollectRemoteSyncDataStart() { Send("REMOTE_SYNC_START"); }

void AnalysticsUtil::CollectRemoteSyncDataEnd(EventCode result, int errorCode,
                                              const std::string& errMsg) {
    // Only 0 counts as success. A failure adds the code as "usage" and, unless the message is
    // empty, its beginning as "reason"; a success leaves both keys out.
    const bool failed = result.value != 0;
    Send("REMOTE_SYNC_END",
         {Defaults,
          {"cause", result.value},
          If(failed, {"usage", errorCode}),
          If(failed && !errMsg.empty(), {"reason", Text::Left(errMsg, ERROR_TEXT_LENGTH)}),
          Balances,
          LifetimeGains,
          {"num", PurchaseCount}});
}

void AnalysticsUtil::NotifyMarkTester() { Send("NOTIFY_MARK_TESTER"); }

void AnalysticsUtil::CollectMaxSdkUserIdEvent(Id userId) {
    Send("AD_MAX_USERID", {{"id", userId}});
}

void AnalysticsUtil::CollectAdjustAttributionEvent(const std::string& network,
                                                   const std::string& campaignName) {
    // The log lines tell the two paths of Queue apart: stored for later, or sent now. With
    // thirdDependencesOver set but IsReady() still false neither is written, since Queue then
    // calls Send, which sends nothing.
    if (!GameModel::inst()->thirdDependencesOver) {
        Log::Info("temp send from ad , network={0}", network);
    } else if (IsReady()) {
        Log::Info("send from ad , network={0}", network);
    }
    Queue("from_tenjin", {{"ad_network", network}, {"campaign_name", campaignName}});
}

void AnalysticsUtil::CollectFbDeepLink(const std::string& url) {
    Queue("from_ad", {{"source", url}});
}

void AnalysticsUtil::CollectTempTestEvent(TempTestMsgType tempTestMsgType, EventCode cause,
                                          int usage) {
    Send("TEMP_TEST_MSG",
         {Defaults, {"type", tempTestMsgType}, {"cause", cause.value}, {"usage", usage}});
}

void AnalysticsUtil::CollectTempTestIapCountryEvent() {
    // If the event has to wait, Country is still read now, not when the event leaves.
    Queue("TEMP_TEST_MSG", {Defaults, {"type", TempTestMsgType::RECORD_IAP_COUNTRY}, Country});
}

void AnalysticsUtil::CollectADBtnClickEvent(const std::string& scnName, bool bAdAvailable,
                                            int clickCount) {
    // A count equal to the maximum is still sent; only higher ones are dropped.
    if (clickCount > AD_CLICK_COUNT_MAX) return;
    Send("AD_BTN_CLICK", {Defaults, {"id", scnName}, {"usage", bAdAvailable}, {"num", clickCount}});
}

void AnalysticsUtil::CollectFreeAdCharClickEvent(const std::string& scnName) {
    Send("CHAR_FREE_AD_CLICK", {Defaults, {"id", scnName}});
}

// The log line comes first, so it is written even while Send is not ready. What stands for "not
// given" differs by field: -1 for loadSec, game and adType, 0 for fcnt, ftotal and paidType, and
// an empty text for the others. A loadSec of 0 is therefore sent, but a fcnt of 0 is not.
void AnalysticsUtil::CollectAD(const std::string& strEvent, const AdEventInfo& ad) {
    LogAdEvent(strEvent, ad);
    // Besides writing the two paid keys this counts the revenue, so it must run just once per
    // payment. It is skipped when paidType is 0, and before Init, when Send builds nothing. It
    // holds ad by reference and has to run before CollectAD returns.
    const auto payment = [&](EventParams& params) {
        Add(params, {{"paidType", ad.paidType}, {"paidValue", ad.paidValue}});
        CountAdRevenue(static_cast<float>(ad.paidValue));
    };
    Send(strEvent, {{"source", ad.source},
                    {"unit", ad.unit},
                    If(!ad.reason.empty(), {"reason", ad.reason}),
                    If(ad.loadSec != -1, {"load_sec", ad.loadSec}),
                    If(ad.game != -1, {"game_name", ad.game}),
                    If(ad.fcnt != 0, {"fcnt", ad.fcnt}),
                    If(ad.ftotal != 0, {"ftotal", ad.ftotal}),
                    If(!ad.scene.empty(), {"scene", ad.scene}),
                    If(!ad.group.empty(), {"group", ad.group}),
                    If(ad.adType != -1, {"adType", ad.adType}),
                    If(ad.paidType != 0, payment),
                    If(strEvent == "ad_showed", AdAudience)});
}

void AnalysticsUtil::NotifyAdLtvTopPercent(int stage) {
    // Stage 1 gives 5 + 1 - 1 = 5 and the name "AdLTV_OneDay_Top50Percent"; stage 5 gives 1 and
    // "AdLTV_OneDay_Top10Percent". A stage outside 1 to 5 also goes out as the latter.
    const int tenths = stage >= 1 && stage <= LTV_STAGES ? LTV_STAGES + 1 - stage : 1;
    Send(Format("AdLTV_OneDay_Top{0}0Percent", tenths));
}

void AnalysticsUtil::NotifyRecycleAdRevenue(float adRevenue) {
    Send("Total_Ads_Revenue_001", {{"currency", "USD"}, {"value", adRevenue}});
}

}  // namespace tarnwick
