#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "game/ads/AnalysticsTypes.h"

namespace tarnwick {

struct DropInfo;
struct EquipInfo;

// A number, or a value of some feature's own enumeration.
struct EventCode {
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    EventCode(T code) : value(static_cast<int>(code)) {}

    int value;
};

// What the ad layer knows about one event of an ad unit. Members left as they are go unreported.
struct AdEventInfo {
    std::string source;
    std::string unit;
    std::string reason;
    double loadSec = -1;
    int64_t game = -1;
    int64_t fcnt = 0;
    int64_t ftotal = 0;
    std::string scene;
    std::string group;
    int adType = -1;
    int paidType = 0;
    double paidValue = 0;  // US dollars
};

// Reports analytics events, one builder to an event. The caller decides when, and passes only what
// the models do not know: a builder reads the player's progress, the balances, the running battle
// and SDKMgr itself. A builder never throws; a fault in it is logged and costs only its event.
class AnalysticsUtil {
public:
    using Id = const std::string&;
    using Drops = const List<Shared<DropInfo>>&;

    // Later taps on an ad button go unreported.
    static constexpr int AD_CLICK_COUNT_MAX = 15;

    // Until this, events are lost, except for the few that wait for SendTempEvents.
    static void Init();
    // Sends those that waited for the services, oldest first.
    static void SendTempEvents();

    // --- Battles and what is chosen in them (AnalysticsUtilBattle.cpp) ---

    static void CollectGameStartEvent(bool bContinue);
    static void CollectBattleStartEvent(bool bContinue);
    static void CollectGameStageEnterEvent();
    static void CollectGameStageEvent();
    static void CollectGameStageFirstPassEvent();
    static void CollectGameEndEvent(bool bContinue, float duration);
    static void CollectFacebookPassSectionEvent(int section);
    static void CollectBattleEndEvent(bool bContinue);
    static void CollectPlayerChapterUpdate();
    static void CollectSweepMapEvent(int sectionId, int sweepCountToday);

    static void CollectSkillListEvent(int skill1Id, int skill2Id, int skill3Id);
    static void CollectAngelSkillListEvent(int skill1Id, int skill2Id);
    static void CollectDevilSkillListEvent(int skillId);
    static void CollectSelectSkillEvent(int skillId);
    static void CollectSelectAngleSkillEvent(int skillId);
    static void CollectSelectDevilSkillEvent(int skillId);
    static void CollectUIShowBossWheelEvent(bool bAdAvailable);
    static void CollectUIShowReviveEvent(bool bAdAvailable);
    static void CollectUIShowMysteryManAddHpEvent(bool bAdAvailable);
    static void CollectAcceptBattleMysteryManEvent(float hpRatio, EventCode useType);
    static void CollectUIShowBattleLuckyStarEvent(bool buyToken, bool bAdAvailable);
    static void CollectAcceptBattleLuckyStarEvent(bool buyToken);

    // Those without arguments report the grid that the team stands on.
    static void CollectEnterExpeditionEvent();
    static void CollectGoToExpeditionFloorEvent(int floorIndex);
    static void CollectExpeditionFloorPassEvent(int floorIndex);
    static void CollectGoToExpeditionGridEvent();
    static void CollectExpeditionUseHornEvent();
    static void CollectExpeditionGameEnd(float duration);
    static void CollectExpedition2GameStart(int floorIndex, int enterCount);
    static void CollectExpedition2GameEnd(int floorIndex, int enterCount, float duration);

    // --- Progress and the economy (AnalysticsUtilProgress.cpp) ---

    static void CollectPlayerLvUp(int newLv);
    static void CollectHeroUpgrade(Id id, int oldLevel);
    static void CollectHeroStarUp(Id id, int heroLv, int starLv, int rankLv);
    static void CollectHeroUnlock(Id id, EventCode openSrc);
    static void CollectPetUnlock(int id);
    static void CollectPetUpgrade(int id, int newLevel);
    static void CollectPetStarUp(int id, int newLevel);
    static void CollectGameUpgrdeEquipEvent(Id equipId, int equipLevel);
    static void CollectGameCompoundEquipEvent(Id equipId, int equipLevel);
    static void CollectGameOnceCompoundEquipEvent(const List<Shared<EquipInfo>>& lstEquipInfos);
    static void CollectGameTalentUpgradeEvent(int talentId, int talentLevel);
    static void CollectGameGetHangUpTimeEvent(int hangUpMinutes, int totalDropCount);
    static void CollectGameAchievementRewardEvent(int level, int stage);
    // `type` is 1 for energy that came back with time, 2 for a step of the reward ladder.
    static void CollectGamePowerEvent(int type, int powerCount);
    static void CollectQuestDrawRewardEvent(EventCode questGroup, int questId);
    static void CollectDrawMatchTokenRewardEvent(int level, bool isHigh);
    static void CollectDrawMatchTokenUnlockEvent(int level, int gems);
    static void CollectDrawDiamondMemberReward(int day, int diamond);
    static void CollectDrawSignInRewardEvent(int64_t drawDay);

    static void CollectGainMoneyEvent(MONEY_TYPE moneyType, int money, GAIN_MONEY_USAGE usage);
    static void CollectUseGoldEvent(MONEY_TYPE moneyType, int num, USE_GOLD_USAGE usage,
                                    int param1 = 0);
    static void CollectGainMaterialEvent(GAIN_MATERIAL_TYPE type, Drops dropInfos);
    static void CollectUseMaterialEvent(USE_MATERIAL_TYPE type, Id id, int count, Id id2 = {},
                                        int count2 = 0);
    static void CollectGameOpenBoxEvent(EventCode boxId, OPEN_BOX_TYPE openType, int openCount,
                                        int totalOpenCount);
    static void CollectGameOpenPetEgg(EventCode boxId, OPEN_BOX_TYPE openType, int openCount,
                                      int totalOpenCount);
    static void CollectGameOpenSuperRollEvent(int totalUseCount);
    static void CollectGameCloseSuperRollEvent(int useCount, int totalUseCount, int guessCount,
                                               int startDiamond, int useDiamond, int getDiamond);
    static void CollectGameOpenFuncSuperRoll();

    // --- Start-up, services and ads (AnalysticsUtilServices.cpp) ---

    // Does nothing once the tutorial battle is over.
    static void CollectNewPlayerLoadEvent(NEW_PLAYER_LOAD_PROGRESS progress);
    static void CollectLoginFirebase(Id userId, const std::string& displayName,
                                     const std::string& email);
    static void CollectRemoteSyncDataStart();
    // `result`: 0 success; a failure of 1 the sign-in, 2 the metadata, 3 download, 4 upload.
    static void CollectRemoteSyncDataEnd(EventCode result, int errorCode = -1,
                                         const std::string& errMsg = {});
    static void NotifyMarkTester();
    static void CollectMaxSdkUserIdEvent(Id userId);
    static void CollectAdjustAttributionEvent(const std::string& network,
                                              const std::string& campaignName);
    static void CollectFbDeepLink(const std::string& url);
    static void CollectTempTestEvent(TempTestMsgType tempTestMsgType, EventCode cause, int usage);
    static void CollectTempTestIapCountryEvent();

    static void CollectADBtnClickEvent(const std::string& scnName, bool bAdAvailable,
                                       int clickCount);
    static void CollectFreeAdCharClickEvent(const std::string& scnName);
    // Also adds what the ad paid to the revenue totals.
    static void CollectAD(const std::string& strEvent, const AdEventInfo& ad);
    static void NotifyAdLtvTopPercent(int stage);
    static void NotifyRecycleAdRevenue(float adRevenue);

    // --- Windows and first-time actions (AnalysticsUtilScreens.cpp) ---

    static void CollectUIShowEvent(const std::string& uiName);
    static void CollectUIShowEvent(UI_SHOW_TYPE uiType, int param1 = 0, int item1 = 0,
                                   int item2 = 0, int item3 = 0);
    static void CollectUIShowShopPageEvent();
    static void CollectUIShowBuyMatchTokenEvent(EventCode openType);
    static void CollectUICloseEvaluateEvent(int star);
    static void CollectUIShowContactUsEvent(int star);
    static void CollectUICloseContactUsEvent(int star);
    static void CollectUIShowRemoveAdEvent();
    static void CollectUIShowGetItemWayEvent(EventCode itemType, Id itemId, int hasCount,
                                             int needCount);
    static void CollectGoToGetItemWayEvent(EventCode itemType, Id itemId, int hasCount,
                                           int needCount, EventCode way);
    static void CollectGotoImproveAbilityWayEvent(EventCode way);
    static void CollectSelectHeroWindowUIShowEvent(EventCode openSrc);
    static void CollectShowHomeEvent();

    static void CollectFirstClickStorePage();
    static void CollectFirstClickEquipPage();
    static void CollectClickEquipPage();
    static void CollectFirstClickHeroGrid();
    static void CollectClickHeroGrid();
    static void CollectFirstChangeHero();
    static void CollectFirstClickTalentPage();
    static void CollectFirstClickActivityPage();
    static void CollectFirstChangeHeroModeSectionGroup();
    static void CollectEnterChangeHeroPage();
    static void CollectFirstTalentUpgrade();
    static void CollectFirstEquip();
    static void CollectFirstEquipUpgrade();
    static void CollectFirstEquipCompose();

    static void CollectEnterBarEvent();
    static void CollectOpenTexasHoldemPokerEvent();
    static void CollectTexasHoldemPokerStartEvent();
    static void CollectBarNpcTalkEvent(int64_t answerTimes);

    // --- The store (AnalysticsUtilStore.cpp). `num` is how often these goods were bought ---

    // Also reports the price, in US dollars, to the attribution kit.
    static void CollectIapPurchaseEvent(Id orderId, int num, Id id, float price,
                                        const std::string& adjustToken);
    static void CollectIAPClickEvent(int num, Id id, float price);
    static void CollectIAPFailEvent(int num, Id id, float price, EventCode failReason);
    static void CollectMatchTokenBuyTokenEvent(EventCode openType);
    static void CollectBuyMysteryPotionEvent(Id goodsId);
    static void CollectBuyExpeditionHornEvent(Id goodsId);
    static void CollectBuyHeroInSelectWindowEvent(Id heroId);
    static void CollectShowBoxEvent(BOX_TYPE boxType);
    static void CollectBuyBoxEvent(BOX_TYPE boxType, Id giftId, int time);
    static void CollectPurchaseEquipUIShowEvent(const List<std::string>& itemIdList);
    static void CollectPurchaseMaterialUIShowEvent(Id goodsId, Id itemId1);
    static void CollectPurchaseGoldBuyEvent(bool isReOpen);
    static void CollectPurchaseEquipBuyEvent(bool isReOpen, const List<std::string>& itemIdList);
    static void CollectPurchaseMaterialBuyEvent(bool isReOpen, Id goodsId, Drops dropInfos);
    static void CollectPurchaseStoreSaleUIShowEvent(Id goodsId);
    static void CollectPurchaseStoreSaleBuyEvent(Id goodsId);
    static void CollectPurchaseThemeGiftBuyEvent();
    static void CollectOpenDailyGiftEvent(int groupIndex);
    static void CollectBuyDailyGiftEvent(int groupIndex);
    static void CollectMainSoulStoneShopUIShowEvent();
    static void CollectBuyMainSoulStoneShopItem(Id goodsId, Id itemId, int itemCount,
                                                EventCode buyType, Id costItem, float costCount);
    static void CollectVampireGiftUIShowEvent(Id goodsId);
    static void BuyVampireGiftEvent(Id goodsId);
    static void CollectBuyEquipGiftEvent(Id goodsId, Id itemId1);
};

}  // namespace tarnwick
