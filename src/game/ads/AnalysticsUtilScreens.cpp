/*
 * Sends the events for screens that are shown, closed or clicked. One family opens with Defaults,
 * the shared picture of the player, while the home, page and hero events use local groups that
 * tell how far the player has come. These groups nest: ReachedWithEnergy runs Reached, which runs
 * Played, so their keys come out in that order. A model function given without parentheses, such
 * as Chapter, is called only when the event is built. No state is kept here, and no method checks
 * that a FIRST event really is the first, so that is for the caller to decide.
 */
#include "game/ads/AnalysticsUtil.h"
#include "game/ads/EventReads.h"
#include "game/ads/EventSending.h"

namespace tarnwick {

using namespace analytics;

namespace {

// How far a newcomer had come when they did something.
void Played(EventParams& params) { params.Set("time", BattlesEntered()); }

// If chapter 4 is the furthest and was entered 7 times, this adds "chapter" 4 and "num" 7 after
// the "time" from Played. "num" counts entries into that one chapter, "time" entries into battles
// as a whole.
void Reached(EventParams& params) {
    Add(params, {Played, {"chapter", Chapter}, {"num", EnterCount(Chapter())}});
}

void ReachedWithEnergy(EventParams& params) { Add(params, {Reached, {"powerCount", Energy}}); }

// The lambda copies its arguments, the id's text included, because it runs later, when the event
// is built. Having 3 of 10 needed gives "num" 3 and "use" 10.
Field Shortage(EventCode itemType, const std::string& itemId, int hasCount, int needCount) {
    return [=](EventParams& params) {
        Add(params, {{"type", itemType.value},
                     Number("item1", itemId),
                     {"num", hasCount},
                     {"use", needCount}});
    };
}

}  // namespace

// The event name itself carries the screen: "BAG" gives "UI_SHOW_BAG". A new uiName therefore
// makes a new event, unlike in the overload below, which puts the screen into "cause".
void AnalysticsUtil::CollectUIShowEvent(const std::string& uiName) {
    Send("UI_SHOW_" + uiName, {Defaults});
}

void AnalysticsUtil::CollectUIShowEvent(UI_SHOW_TYPE uiType, int param1, int item1, int item2,
                                        int item3) {
    // A value of 0 or less leaves its key out. With param1 5 and the items 0, 12 and 0, only
    // "param1" and "item2" follow "cause"; a gap does not move a later item up to "item1".
    Send("UI_SHOW_EVENT", {Defaults,
                           {"cause", uiType},
                           If(param1 > 0, {"param1", param1}),
                           If(item1 > 0, {"item1", item1}),
                           If(item2 > 0, {"item2", item2}),
                           If(item3 > 0, {"item3", item3})});
}

void AnalysticsUtil::CollectUIShowShopPageEvent() { Send("UI_SHOW_SHOP_PAGE", {Defaults}); }

void AnalysticsUtil::CollectUIShowBuyMatchTokenEvent(EventCode openType) {
    Send("UI_SHOW_BUY_MATCH_TOKEN", {Defaults, {"type", openType.value}});
}

void AnalysticsUtil::CollectUICloseEvaluateEvent(int star) {
    Send("UI_CLOSE_EVALUATE", {{"star", star}});
}

void AnalysticsUtil::CollectUIShowContactUsEvent(int star) {
    Send("UI_SHOW_CONTACTUS", {{"star", star}});
}

void AnalysticsUtil::CollectUICloseContactUsEvent(int star) {
    Send("UI_CLOSE_CONTACTUS", {{"star", star}});
}

void AnalysticsUtil::CollectUIShowRemoveAdEvent() { Send("UI_SHOW_REMOVE_AD", {Defaults}); }

void AnalysticsUtil::CollectUIShowGetItemWayEvent(EventCode itemType, Id itemId, int hasCount,
                                                  int needCount) {
    Send("UI_SHOW_GET_ITEM_WAY", {Defaults, Shortage(itemType, itemId, hasCount, needCount)});
}

// Carries the same Shortage keys as the event above, so the two can be compared; only the chosen
// way is added, as "openType".
void AnalysticsUtil::CollectGoToGetItemWayEvent(EventCode itemType, Id itemId, int hasCount,
                                                int needCount, EventCode way) {
    Send("GO_GET_ITEM_WAY",
         {Defaults, Shortage(itemType, itemId, hasCount, needCount), {"openType", way.value}});
}

void AnalysticsUtil::CollectGotoImproveAbilityWayEvent(EventCode way) {
    Send("GO_UP_ATTR_WAY", {Defaults, {"openType", way.value}});
}

void AnalysticsUtil::CollectSelectHeroWindowUIShowEvent(EventCode openSrc) {
    Send("UI_SHOW_SELECT_HERO_WINDOW", {Defaults, {"open_src", openSrc.value}});
}

// SendQuietly logs a std::exception thrown while the models are read or the event is sent, and the
// caller goes on. It returns nothing, so a caller cannot tell whether the event went out.
void AnalysticsUtil::CollectShowHomeEvent() { SendQuietly("SHOW_HOME", {ReachedWithEnergy}); }

void AnalysticsUtil::CollectFirstClickStorePage() {
    SendQuietly("FIRST_CLICK_STORE_PAGE", {Played});
}

void AnalysticsUtil::CollectFirstClickEquipPage() {
    SendQuietly("FIRST_CLICK_EQUIP_PAGE", {Played});
}

void AnalysticsUtil::CollectClickEquipPage() { SendQuietly("CLICK_EQUIP_PAGE", {Reached}); }

void AnalysticsUtil::CollectFirstClickHeroGrid() {
    SendQuietly("FIRST_CLICK_HERO_GRID", {Reached});
}

void AnalysticsUtil::CollectClickHeroGrid() { SendQuietly("CLICK_HERO_GRID", {Reached}); }

void AnalysticsUtil::CollectFirstChangeHero() { SendQuietly("FIRST_CHANGE_HERO", {Reached}); }

void AnalysticsUtil::CollectFirstClickTalentPage() {
    SendQuietly("FIRST_CLICK_TALENT_PAGE", {Played});
}

void AnalysticsUtil::CollectFirstClickActivityPage() {
    SendQuietly("FIRST_CLICK_ACTIVITY_PAGE", {ReachedWithEnergy});
}

void AnalysticsUtil::CollectFirstChangeHeroModeSectionGroup() {
    SendQuietly("FIRST_CHANGE_HERO_MODE", {ReachedWithEnergy});
}

void AnalysticsUtil::CollectEnterChangeHeroPage() {
    SendQuietly("ENTER_CHANGE_HERO_PAGE", {Reached});
}

void AnalysticsUtil::CollectFirstTalentUpgrade() { Send("FIRST_TALENT_UPGRADE", {Played}); }

void AnalysticsUtil::CollectFirstEquip() { Send("FIRST_EQUIP", {Played}); }

// Here the chapter travels as "level", not as the "chapter" of Reached, and without its entry
// count. The compose event below does the same.
void AnalysticsUtil::CollectFirstEquipUpgrade() {
    Send("FIRST_EQUIP_UPGRADE", {Played, {"level", Chapter}});
}

void AnalysticsUtil::CollectFirstEquipCompose() {
    Send("FIRST_EQUIP_COMPOSE", {Played, {"level", Chapter}});
}

void AnalysticsUtil::CollectEnterBarEvent() { Send("GAME_ENTER_BAR", {Defaults}); }

void AnalysticsUtil::CollectOpenTexasHoldemPokerEvent() { Send("BAR_OPEN_POKER_PAGE", {Defaults}); }

void AnalysticsUtil::CollectTexasHoldemPokerStartEvent() { Send("BAR_START_POKER", {Defaults}); }

// "time" is the number passed in here, whereas in Played the same key holds the battles entered.
void AnalysticsUtil::CollectBarNpcTalkEvent(int64_t answerTimes) {
    Send("BAR_NPC_TALK", {Defaults, {"time", answerTimes}});
}

}  // namespace tarnwick
