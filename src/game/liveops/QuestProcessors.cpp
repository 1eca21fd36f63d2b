/*
 * Builds the processors and connects them to the game events that move them. InitQuestProcessors
 * empties the table and fills it group by group. Count and Measure each create a processor and
 * hand back a listener, which the caller registers with a message or a model; conditions that need
 * a filter or a check of the event are wired by hand. When an event fires, a counter adds the
 * amount made to its received quests, while a measure reads the present value again. The table
 * owns the processors, and the listeners hold bare pointers to them.
 */
#include "game/liveops/QuestProcessors.h"

#include "engine/core/Log.h"
#include "game/bar/RouletteModel.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/equipment/EquipModel.h"
#include "game/heroes/HeroModel.h"
#include "game/items/TalentModel.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/modes/ActivitySectionDefine.h"
#include "game/modes/ExpeditionModel.h"
#include "game/pets/PetModel.h"

namespace tarnwick {
namespace {

using enum QuestConditionType;

GameManager& Game() { return *GameManager::inst(); }

// Null for an expedition, and for a battle that is only being continued. The quests that count
// chapters played count them as they are entered: one left from the pause menu has been played.
const SectionData* EnteredSection() {
    const BattleModel& battle = *BattleModel::inst();
    if (battle.battleType != BattleType::SECTION_BATTLE || battle.enterNotCompleteBattle)
        return nullptr;
    return Game().GetSectionData(Game().Section);
}

// Gives 1 when the section just entered belongs to GROUP and 0 otherwise, including when there is
// no section. Count drops the 0, so other battles leave these quests alone.
template <SectionGroup GROUP>
int EnteredGroup() {
    const SectionData* section = EnteredSection();
    return section && section->sectionGroup == GROUP;
}

int EnteredActivity() {
    const SectionData* section = EnteredSection();
    return section &&
           ActivitySectionDefine::LST_ACTIVITY_SECTION_GROUP.Contains(section->sectionGroup);
}

// Asks for the battle type directly, because EnteredSection answers null for an expedition.
int EnteredExpedition() { return BattleModel::inst()->battleType == BattleType::EXPEDITION_BATTLE; }

// The same event also reports other operations, such as PUT_ON, and those must count nothing. An
// upgrade counts the levels gained, not the event: five levels at once add 5.
int EquipLevelsGained(EquipOperation operation) {
    return operation == EquipOperation::UPGRADE ? EquipModel::inst()->lastUpgradeEquipAddLv : 0;
}

// The event brings a flag and not a number, so an opening of ten has to be turned into 10 here.
int OneOrTen(bool tenAtOnce) { return tenAtOnce ? 10 : 1; }
int VideosWatched(int change) { return change; }

// The value is captured by copy, since the filter outlives this call. With 2, only quests whose
// conditionValue2 is 2 pass.
CounterQuestProcessorBase::Filter WithValue2(int value) {
    return [value](const QuestData& quest) { return quest.conditionValue2 == value; };
}

// One loop serves levels and stars alike, because the field is passed as a pointer to member.
// Values of 3, 7 and 5 give 7, and an empty list gives 0.
template <class Record>
int Highest(const List<Shared<Record>>& records, int Record::* field) {
    int highest = 0;
    for (const auto& record : records) highest = std::max(highest, (*record).*field);
    return highest;
}

// The field is a template argument and not a parameter, so that each use is a plain function with
// the signature that the Measure pointer needs.
template <int HeroInfo::* FIELD>
int HighestOfHeroes(const QuestData&) {
    return Highest(HeroModel::inst()->GetHeroInfoList(/*unlocked=*/true), FIELD);
}

template <int PetInfo::* FIELD>
int HighestOfPets(const QuestData&) {
    return Highest(PetModel::inst()->GetUnlockedPets(), FIELD);
}

int HighestEquipLevel(const QuestData&) {
    return Highest(EquipModel::inst()->GetAllEquipInfoList(), &EquipInfo::equipLv);
}

// Counts the worn pieces whose quality is at least conditionValue2; conditionValue is the number
// of pieces wanted. If the worn qualities are 2, 3 and 4 and the quest asks for 3, the result is
// 2. This relies on the quality enum rising from worse to better. Taking a piece off later does
// not lower the stored progress.
int WornOfQuality(const QuestData& quest) {
    const auto isGoodEnough = [&](const Shared<EquipInfo>& piece) {
        return static_cast<int>(piece->quality()) >= quest.conditionValue2;
    };
    return EquipModel::inst()->GetWornEquipInfoList().Where(isGoodEnough).Count();
}

}  // namespace

// A type has one slot. Replacing its processor would leave the listeners that captured the old one
// with a dangling pointer, so a second one fails before it is created.
template <class Processor, class... Args>
Processor* QuestProcessors::Add(QuestConditionType type, Args... arguments) {
    if (_processors.Contains(type)) Fail("two processors serve the quest condition {0}", type);
    auto processor = std::make_unique<Processor>(type, arguments...);
    // Taken before the move, which leaves `processor` empty. The caller only borrows the result;
    // the table stays the owner.
    Processor* added = processor.get();
    _processors.Set(type, std::move(processor));
    return added;
}

// Without an amount function each event counts 1. With one, the event counts only if the function
// returns more than 0.
EventListener QuestProcessors::Count(QuestConditionType type, int (*amount)()) {
    auto* counter = Add<CounterQuestProcessorBase>(type);
    return {counter, [=] {
                if (const int made = amount ? amount() : 1; made > 0)
                    counter->AddCurrConditionQuestsConfitionValue(made);
            }};
}

// The type of the argument is deduced from the amount function and becomes the parameter of the
// callback, so it must fit what the event sends. EquipLevelsGained, for one, makes a listener that
// takes an EquipOperation.
template <class Argument>
EventListener QuestProcessors::Count(QuestConditionType type, int (*amount)(Argument)) {
    auto* counter = Add<CounterQuestProcessorBase>(type);
    return {counter, [=](Argument argument) {
                if (const int made = amount(argument); made > 0)
                    counter->AddCurrConditionQuestsConfitionValue(made);
            }};
}

// The callback is a method without parameters, so nothing is taken from the event: it only says
// that the value should be read again.
EventListener QuestProcessors::Measure(QuestConditionType type,
                                       AchievementQuestProcessorBase::Measure measure) {
    return {Add<AchievementQuestProcessorBase>(type, measure),
            &AchievementQuestProcessorBase::UpdateCurrConditionQuestsConditionValue};
}

void QuestProcessors::InitQuestProcessors() {
    // Add refuses a type that is already in the table, so a repeated call has to start from an
    // empty one.
    _processors.clear();
    // Needs no listener, because such a quest completes at the moment it is received.
    Add<DefaultCompleteQuestProcessorBase>(LOGIN);
    AddBattleCounters();
    AddUpgradeCounters();
    AddStoreCounters();
    AddOtherCounters();
    AddProgressMeasures();
    AddGrowthMeasures();
}

QuestProcessorBase* QuestProcessors::GetQuestProcessor(QuestConditionType type) const {
    if (const auto* processor = _processors.Find(type)) return processor->get();
    Log::Error("任务条件类型 {0} 没有对应的任务处理器", static_cast<int>(type));
    return nullptr;
}

void QuestProcessors::AddBattleCounters() {
    const auto onEntry = [](const EventListener& listener) {
        Message::AddListener(MsgType::ENTER_BATTLE, listener);
    };
    onEntry(Count(ENTER_NORMAL_SECTION_BATTLE_TIMES, EnteredGroup<SectionGroup::NORMAL_MODE>));
    onEntry(Count(ENTER_HERO_SECTION_BATTLE_TIMES, EnteredGroup<SectionGroup::HERO_MODE>));
    onEntry(Count(ENTER_ACTIVITY_SECTION_BATTL_TIMES, EnteredActivity));
    onEntry(Count(ENTER_EXPEDITION_BATTLE_TIMES, EnteredExpedition));

    // Wired by hand, since Count passes no filter and the difficulty is known only when the battle
    // is entered.
    auto* byDifficulty =
        Add<CounterQuestProcessorBase>(ENTER_SPECIFIED_DIFFICULTY_ACTIVITY_SECTION_TIMES);
    onEntry({byDifficulty, [byDifficulty] {
                 // A result other than 0 also means that EnteredSection is not null, which the
                 // next line depends on.
                 if (!EnteredActivity()) return;
                 const int difficulty = EnteredSection()->indexInGroup();
                 byDifficulty->AddCurrConditionQuestsConfitionValue(1, WithValue2(difficulty));
             }});
}

void QuestProcessors::AddUpgradeCounters() {
    EquipModel::inst()->AddListener(EquipEvent::EQUIP_INFO_UPDATE,
                                    Count(UPGRADE_EQUIP_TIMES, EquipLevelsGained));
    HeroModel::inst()->AddListener(HeroEvent::HERO_UPGRADE, Count(UPGRADE_HERO_TIMES));
    PetModel::inst()->AddListener(PetEvent::PET_UPGRADE, Count(UPGRADE_PET_TIMES));
    TalentModel::inst()->AddListener(TalentEvent::TALENT_INFO_UPDATE, Count(UPGRADE_TALENT_TIMES));
}

void QuestProcessors::AddStoreCounters() {
    Message::AddListener(MsgType::BUY_POWER_SUCCESS, Count(BUY_POWER_TIMES));
    Message::AddListener(MsgType::PROCESS_PURCHASE, Count(PURCHASE_TIMES));
    Message::AddListener(MsgType::STORE_BUY_COIN_SUCCESS, Count(STORE_BUY_COIN_TIMES));
    Message::AddListener(MsgType::OPEN_DEBRIS_CHEST_SUCCESS,
                         Count(OPEN_DEBRIS_CHEST_TIMES, OneOrTen));
    Message::AddListener(MsgType::OPEN_PET_EGG_SUCCESS, Count(OPEN_PET_EGG_TIMES, OneOrTen));

    // One listener goes to several messages. A blue chest moves the first type only, while either
    // purple one moves both. Calling Count again for each message would fail, as every call adds a
    // processor for its type.
    const EventListener anyChest = Count(OPEN_EQUIP_CHEST_TIMES);
    const EventListener purpleChest = Count(OPEN_EQUIP_CHEST_PURPLE_OR_PURPLE_GOLDEN_TIMES);
    Message::AddListener(MsgType::OPEN_EQUIP_CHEST_BLUE_SUCCESS, anyChest);
    for (const MsgType opened : {MsgType::OPEN_EQUIP_CHEST_PURPLE_SUCCESS,
                                 MsgType::OPEN_EQUIP_CHEST_PURPLE_GOLDEN_SUCCESS}) {
        Message::AddListener(opened, anyChest);
        Message::AddListener(opened, purpleChest);
    }

    // A single processor serves all three currencies. Each event gets its own callback, which
    // remembers the currency and picks out the quests that name it in conditionValue2.
    auto* spending = Add<CounterQuestProcessorBase>(USE_SPECIFIED_CURRENCY_COUNT);
    const auto spent = [spending](CurrencyType currency) -> EventListener {
        return {spending, [=](int change, bool /*showEffect*/) {
                    // Only a loss is spending: a change of -30 adds 30 to the progress, and a
                    // change of 30 adds nothing.
                    if (change >= 0) return;
                    // Widened to 64 bits before the sign is turned, because the lowest int has no
                    // positive counterpart in 32 bits. Saturate then brings the result back into
                    // the range of an int.
                    spending->AddCurrConditionQuestsConfitionValue(
                        Math::Saturate(-int64_t{change}), WithValue2(static_cast<int>(currency)));
                }};
    };
    EventCenter::AddListener(SelfEventType::UPDATE_DIAMOND, spent(CurrencyType::DIAMOND));
    EventCenter::AddListener(SelfEventType::UPDATECOIN, spent(CurrencyType::COIN));
    EventCenter::AddListener(SelfEventType::UPDATEPOWER, spent(CurrencyType::POWER));
}

void QuestProcessors::AddOtherCounters() {
    Message::AddListener(MsgType::GET_FAST_TIME_REWARD, Count(GET_FAST_TIME_REWARD_TIMES));
    Message::AddListener(MsgType::START_TEXAS_HOLDEM_POKER, Count(START_TEXAS_HOLDEM_POKER_TIMES));
    Message::AddListener(MsgType::RECEIVE_ACHIEVEMENT_REWARD,
                         Count(RECEVIE_SECTION_PASS_REWARD_TIMES));
    RouletteModel::inst()->AddListener(RouletteEvent::TOTAL_ROULETTE_USE_COUNT_CHANGE,
                                       Count(SPIN_SUPER_ROULETTE_TIMES));
    MatchTokenModel::inst()->AddListener(MatchTokenEvent::DRAW_MATCH_TOKEN_REWARD,
                                         Count(RECEVIE_MATCH_TOKEN_REWARD_TIMES));

    // Both messages feed the same processor, so a video counts alike whichever of them reports it.
    // The listener is made once, because a second Count for this type would fail.
    const EventListener videos = Count(WATCH_AD_TIMES, VideosWatched);
    Message::AddListener(MsgType::TOTAL_VIDEOS_COUNT_UPDATE, videos);
    Message::AddListener(MsgType::TOTAL_FREE_VIDEOS_COUNT_UPDATE, videos);
}

void QuestProcessors::AddProgressMeasures() {
    // All or nothing: once the section is passed, the whole target is reported, so the quest
    // completes whatever its conditionValue is.
    const auto sectionPassed = [](const QuestData& quest) {
        return Game().SectionPassed(quest.conditionValue2) ? quest.conditionValue : 0;
    };
    // Reports 1 at most, so it can complete only a quest whose conditionValue is no more than 1.
    // The floor wanted is in conditionValue2: with a best floor of 12, a quest for floor 10 gets 1
    // and one for floor 15 gets 0.
    const auto floorPassed = [](const QuestData& quest) {
        return ExpeditionModel::inst()->passedBestFloor >= quest.conditionValue2 ? 1 : 0;
    };
    const auto playerLevel = [](const QuestData&) { return Game().GetPlayerLv(); };
    // Adds the two totals instead of the change in the event, so that videos watched before the
    // quest was handed out count too.
    const auto videosEver = [](const QuestData&) {
        return Math::SaturatingAdd(Game().totalVideos(), Game().totalFreeVideos());
    };
    Message::AddListener(MsgType::PASS_SECTION, Measure(PASS_SPECIFIED_SECTION, sectionPassed));
    ExpeditionModel::inst()->AddListener(ExpeditionEvent::RECORD_UPDATE,
                                         Measure(PASS_EXPEDITION_SPECIFIED_FLOOR, floorPassed));
    Message::AddListener(MsgType::PLAYER_LEVEL_CHANGE,
                         Measure(UPGRADE_PLAYER_LEVEL_TO_SPECIFIED_LEVEL, playerLevel));

    const EventListener videos = Measure(WATCH_AD_SPECIFIED_TIMES, videosEver);
    Message::AddListener(MsgType::TOTAL_VIDEOS_COUNT_UPDATE, videos);
    Message::AddListener(MsgType::TOTAL_FREE_VIDEOS_COUNT_UPDATE, videos);
}

void QuestProcessors::AddGrowthMeasures() {
    const auto talentLevels = [](const QuestData&) { return TalentModel::inst()->talentTotalLv; };
    TalentModel::inst()->AddListener(TalentEvent::TALENT_INFO_UPDATE,
                                     Measure(UPGRADE_TALENT_TO_SPECIFIED_LEVEL, talentLevels));

    HeroModel& heroes = *HeroModel::inst();
    // The model is fetched again and not captured from above, because only a lambda without
    // captures converts to the plain function pointer that Measure takes.
    const auto heroCount = [](const QuestData&) { return HeroModel::inst()->GetHeroUnlockNum(); };
    heroes.AddListener(HeroEvent::HERO_UNLOCK, Measure(UNLOCK_HERO_SPECIFIED_COUNT, heroCount));
    heroes.AddListener(HeroEvent::HERO_UPGRADE, Measure(UPGRADE_HERO_TO_SPECIFIED_LEVEL,
                                                        HighestOfHeroes<&HeroInfo::heroLv>));
    heroes.AddListener(HeroEvent::HERO_STAR_UP,
                       Measure(AWAKE_HERO_TO_SPECIFIED_STAR, HighestOfHeroes<&HeroInfo::heroStar>));

    PetModel& pets = *PetModel::inst();
    const auto petCount = [](const QuestData&) { return PetModel::inst()->GetUnlockedPetCount(); };
    pets.AddListener(PetEvent::UNLOCK_PET, Measure(UNLOCK_PET_SPECIFIED_COUNT, petCount));
    pets.AddListener(PetEvent::PET_UPGRADE,
                     Measure(UPGRADE_PET_TO_SPECIFIED_LEVEL, HighestOfPets<&PetInfo::petLv>));
    pets.AddListener(PetEvent::PET_STAR_UP,
                     Measure(AWAKE_PET_TO_SPECIFIED_STAR, HighestOfPets<&PetInfo::petStar>));

    // Both equipment measures hang on the same event, and each waits for its own operation. The
    // listener from Measure would not do, since it does not look at the event's argument.
    const auto measureAfter = [](EquipOperation awaited, AchievementQuestProcessorBase* processor) {
        EquipModel::inst()->AddListener(
            EquipEvent::EQUIP_INFO_UPDATE, processor, [=](EquipOperation done) {
                if (done == awaited) processor->UpdateCurrConditionQuestsConditionValue();
            });
    };
    measureAfter(EquipOperation::UPGRADE, Add<AchievementQuestProcessorBase>(
                                              UPGRADE_EQUIP_TO_SPECIFIED_LEVEL, HighestEquipLevel));
    measureAfter(EquipOperation::PUT_ON,
                 Add<AchievementQuestProcessorBase>(
                     PUT_ON_SPECIFIED_COUNT_BETTER_THAN_SPECIFIED_QUALITY_EQUIP, WornOfQuality));
}

}  // namespace tarnwick
