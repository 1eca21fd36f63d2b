#include <chrono>
#include <climits>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/data/Database.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "journeys/FaultPlay.h"
#include "support/FullDisk.h"
#include "support/game/PlayTest.h"

// Each saved key in turn damaged in a rich save, which has every mode open: the game starts and
// plays, the other keys keep their progress, and what cannot be read is set aside.
// TARNWICK_DAMAGED_KEYS=0 takes every key; the short form takes a few at random.
namespace tarnwick {
namespace {

constexpr int SHORT_FORM_CASES = 8;
constexpr int ACTIONS_AFTER_START = 20;

struct Damage {
    const char* name;
    Prefs::Value ofNumber;
    Prefs::Value ofText;
    // No reader can make sense of it as a text, so it is either kept or set aside.
    bool unreadable = false;
};

const Damage DAMAGES[] = {
    {"empty", std::string(), std::string()},
    {"garbage", std::string("\x7f\x01}{ not\xff saved"), std::string("\x7f\x01}{ not\xff saved"),
     true},
    {"of the wrong type", 2.5f, 12345},
    {"negative", -7, std::string("-7")},
    {"huge", INT_MAX, std::string("99999999999999999999999")},
    {"JSON of the wrong shape", std::string(R"({"a":[1,{}]})"),
     std::string(R"([[1],{"x":null},"text"])")},
};

// Keys whose values follow from another's, and so change with it.
const std::multimap<std::string, std::string> FOLLOWERS{
    // Energy below the most starts the count towards the next point.
    {"PowerCount", "PowerCountDown"},
    // A player who has never entered the game is sent into the first battle.
    {"是否第一次进入游戏", "LastEnterSection"},
    {"是否第一次进入游戏", "SectionInfo"},
    // The player heads that the sections passed unlock are handed out at a start, and the quests
    // that count sections passed count them anew.
    {"SectionPassInfo", "ItemInfo"},
    {"SectionPassInfo", "QuestInfo"},
};

// Keys that the game writes anew at a start whatever they held: a first sign-in on this device
// names the player after the account, and the expedition, open in the rich save with no run under
// way, begins its stage with a floor's grids of its own and no battle to resume.
const std::set<std::string> REWRITTEN{"PlayerName", "ExpeditionGridIno",
                                      "ExpeditionBattleProgress"};

bool Follows(const std::string& key, const std::string& leader) {
    const auto [first, last] = FOLLOWERS.equal_range(leader);
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == key; });
}

List<std::string> SetAside(const std::filesystem::path& file) {
    Database save(file);
    List<std::string> keys;
    for (const SqlRow& row : save.Query("SELECT key FROM unreadable"))
        keys.Add(std::get<std::string>(row[0]));
    return keys;
}

struct Case {
    std::string key;
    const Damage* damage;
    bool isText;

    Prefs::Value Value() const { return isText ? damage->ofText : damage->ofNumber; }
};

using Values = std::map<std::string, Prefs::Value>;

Values AllValues() {
    Values all;
    for (const std::string& key : Prefs::Keys()) all.emplace(key, *Prefs::Get(key));
    return all;
}

std::string Show(const Prefs::Value& value) {
    return std::visit([](const auto& held) { return Format("{0}", held); }, value).substr(0, 80);
}

// Of each per-item key, the key of one item that the tables hold, and whether it holds a text: the
// offers' gifts, the goods and shops, and the maps' filters. The tables must be loaded.
using ItemKeys = std::map<std::string, bool>;
ItemKeys OneKeyOfEachItem() {
    ItemKeys keys;
    for (const PrefsKeyStruct& key : PrefsKey::lstPrefsKey()) {
        if (!key.generateKeys) continue;
        const List<std::string> items = key.generateKeys(key.name);
        if (!items.empty()) keys.emplace(items.front(), key.type == PrefDataType::STRING);
    }
    return keys;
}

// The rich save's keys, every fixed key and a key of each per-item key, each with each damage.
List<Case> AllCases(const ItemKeys& itemKeys) {
    std::map<std::string, bool> isText;
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    for (const std::string& key : Prefs::Keys())
        isText[key] = std::holds_alternative<std::string>(*Prefs::Get(key));
    for (const PrefsKeyStruct& key : PrefsKey::lstPrefsKey()) {
        if (!Text::Contains(key.name, "{"))
            isText.emplace(key.name, key.type == PrefDataType::STRING);
    }
    for (const auto& [key, text] : itemKeys) isText.emplace(key, text);
    Prefs::DeleteAll();
    List<Case> cases;
    for (const auto& [key, text] : isText)
        for (const Damage& damage : DAMAGES) cases.Add({key, &damage, text});
    return cases;
}

List<Case> ChosenCases(const ItemKeys& itemKeys) {
    List<Case> cases = AllCases(itemKeys);
    const int wanted = FaultPlay::Count("TARNWICK_DAMAGED_KEYS", SHORT_FORM_CASES);
    if (wanted <= 0 || wanted >= cases.Count()) return cases;
    RandomStream dice(FaultPlay::Seed());
    List<Case> chosen;
    while (chosen.Count() < wanted) {
        const int index = dice.Range(0, cases.Count());
        chosen.Add(cases[index]);
        cases.RemoveAt(index);
    }
    return chosen;
}

// The values that were there before and are not so after, but for the keys that may change.
List<std::string> Lost(const Values& before, const Values& after,
                       const std::function<bool(const std::string&)>& mayChange) {
    List<std::string> lost;
    for (const auto& [key, value] : before) {
        if (mayChange(key)) continue;
        const auto now = after.find(key);
        if (now == after.end() || now->second != value)
            lost.Add(Format("{0}: {1} became {2}", key, Show(value),
                            now == after.end() ? "absent" : Show(now->second)));
    }
    return lost;
}

// The saved values right after a start, once the game has read and written everything.
Values StartedRichSave(const std::optional<Case>& damaged, Driver& driver) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    if (damaged) Prefs::Set(damaged->key, damaged->Value());
    driver.Start();
    return AllValues();
}

TEST(DamagedSaveTest, TheGameStartsAndPlaysAndKeepsTheOtherKeys) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    const Values saved = AllValues();
    Prefs::DeleteAll();
    Values undamaged;
    ItemKeys itemKeys;
    {
        TempFolder folder;
        Driver driver(folder.path() / "save.db");
        undamaged = StartedRichSave(std::nullopt, driver);
        itemKeys = OneKeyOfEachItem();
        ASSERT_THAT(driver.Errors(), testing::IsEmpty());
    }
    for (const char* offers :
         {"HeroGiftAutoPopupWindow_", "PetGiftAutoPopupWindow_", "EquipGiftDropInfo_"}) {
        EXPECT_TRUE(std::ranges::any_of(itemKeys, [offers](const auto& entry) {
            return entry.first.starts_with(offers);
        })) << offers;
    }
    for (const Case& damaged : ChosenCases(itemKeys)) {
        SCOPED_TRACE(Format("{0} made {1}", damaged.key, damaged.damage->name));
        TempFolder folder;
        const auto file = folder.path() / "save.db";
        Driver driver(file);
        const Values started = StartedRichSave(damaged, driver);
        EXPECT_THAT(Lost(undamaged, started,
                         [&](const std::string& key) {
                             return key == damaged.key || !saved.contains(key) ||
                                    Follows(key, damaged.key);
                         }),
                    testing::IsEmpty());
        const auto kept = started.find(damaged.key);
        if (damaged.damage->unreadable && damaged.isText && !REWRITTEN.contains(damaged.key) &&
            (kept == started.end() || kept->second != damaged.Value()))
            EXPECT_THAT(SetAside(file), testing::Contains(damaged.key))
                << "it became " << (kept == started.end() ? "absent" : Show(kept->second));
        driver.Monkey(ACTIONS_AFTER_START);
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
        driver.Stop();
        // Each case answers for its own errors, which it has reported.
        Log::Forget(Log::Level::ERROR);
    }
}

// A record that reads well but makes nothing the game can use.
struct UnusableRecord {
    const char* name;
    std::string key;
    // The damaged value, from the saved one.
    std::function<std::string(const std::string&)> damage;
};

std::string FirstKeyOf(const char* prefix, const ItemKeys& itemKeys) {
    const auto found = std::ranges::find_if(
        itemKeys, [prefix](const auto& entry) { return entry.first.starts_with(prefix); });
    return found == itemKeys.end() ? prefix : found->first;
}

// The values after a start, a stop and a second start, with the save damaged before the second:
// the first start begins the expedition's run in the rich save, and draws its floor.
Values RestartedRichSave(Driver& driver, const std::function<void()>& damage) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    driver.Start();
    driver.Stop();
    if (damage) damage();
    driver.Start();
    return AllValues();
}

// Each is set aside, what drew on it is drawn anew, and the rest of the save is kept: the first
// battle grid of the expedition's floor with no map, a summit floor on a map that the game does
// not ship, and equipment packs that hold nothing, an empty item or more than their drop gives.
TEST(DamagedSaveTest, ARecordThatCannotBeUsedIsSetAsideAndTheGameGoesOn) {
    ItemKeys itemKeys;
    Values undamaged;
    {
        TempFolder folder;
        Driver driver(folder.path() / "save.db");
        undamaged = RestartedRichSave(driver, nullptr);
        itemKeys = OneKeyOfEachItem();
        ASSERT_THAT(driver.Errors(), testing::IsEmpty());
    }
    const std::string equipGift = FirstKeyOf("EquipGiftDropInfo_", itemKeys);
    const auto fixed = [](const char* value) {
        return [value](const std::string&) { return std::string(value); };
    };
    const UnusableRecord records[] = {
        {"a battle grid without a map", "ExpeditionGridIno",
         [](const std::string& saved) {
             List<Json> lines = Json::Parse(saved).items();
             List<Json> line = lines[1].items();
             line[0].Set("battleMapDataSection", "");
             lines[1] = Json::Array(line);
             return Json::Array(lines).Dump();
         }},
        {"a summit floor on a map that is gone", "Expedition2CurrFloorMapInfo",
         fixed(R"({"battleMapDataSection":"Nowhere","battleMapDataGroup":"M",)"
               R"("battleMapDataIndex":0,"lstEnemyGroupIndex":[0]})")},
        {"a pack of nothing", equipGift, fixed("[null]")},
        {"a pack of an empty item", equipGift, fixed("[{}]")},
        {"a pack of a million pieces", equipGift,
         fixed(R"([{"dropItemId":"1021","dropItemCount":1000000}])")},
        {"a pack of its own piece many times", equipGift,
         [](const std::string&) {
             const Json piece = Json::Parse(R"({"dropItemId":"1024","dropItemCount":1})");
             return Json::Array(List<Json>(20'000, piece)).Dump();
         }},
    };
    for (const UnusableRecord& record : records) {
        SCOPED_TRACE(record.name);
        TempFolder folder;
        const auto file = folder.path() / "save.db";
        Driver driver(file);
        std::string damaged;
        const Values started = RestartedRichSave(driver, [&] {
            damaged = record.damage(Prefs::GetString(record.key));
            Prefs::SetString(record.key, damaged);
        });
        EXPECT_THAT(Lost(undamaged, started,
                         [&](const std::string& key) {
                             // The grids are drawn anew from the pools.
                             return key == record.key ||
                                    key == "ExpeditionAlternativeBattleGridInfo";
                         }),
                    testing::IsEmpty());
        EXPECT_THAT(SetAside(file), testing::Contains(record.key));
        const auto kept = started.find(record.key);
        EXPECT_TRUE(kept == started.end() || kept->second != Prefs::Value(damaged));
        driver.Monkey(ACTIONS_AFTER_START);
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
        driver.Stop();
        Log::Forget(Log::Level::ERROR);
    }
}

// The three reshapings of a record that reads well: every list in it cut to its first element,
// every list its first element repeated many times, and every count in it made huge. Lists and
// records saved as texts inside it are reshaped too.
constexpr int HUGE_COUNT = 1'000'000;
// More copies than the most entries a few actions may gain, so that granting them shows.
constexpr int REPEATED_ENTRIES = 2'000;
constexpr int SHORT_FORM_RESHAPED = 6;

enum class Reshape { CUT_LISTS, REPEATED_ENTRY, HUGE_COUNTS };

std::optional<Json> RecordIn(const std::string& text) {
    if (!text.starts_with('[') && !text.starts_with('{')) return std::nullopt;
    try {
        return Json::Parse(text);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

bool NamesACount(std::string_view name) { return Text::Contains(Text::ToLower(name), "count"); }

Json Reshaped(const Json& value, std::string_view name, Reshape how) {
    if (value.IsArray()) {
        List<Json> items;
        for (const Json& item : value.items()) {
            items.Add(Reshaped(item, name, how));
            if (how != Reshape::HUGE_COUNTS) break;
        }
        // The copies after the first are of the entry as saved: a list inside a list would
        // otherwise be repeated within each copy, and a grid of lines of enemy groups would grow
        // to billions of entries that no save could hold.
        if (how == Reshape::REPEATED_ENTRY && !items.empty())
            items.resize(REPEATED_ENTRIES, value.items()[0]);
        return Json::Array(items);
    }
    if (value.IsObject()) {
        List<Json::Member> members;
        for (const auto& [member, held] : value.members())
            members.Add({member, Reshaped(held, member, how)});
        return Json::Object(members);
    }
    if (value.IsText()) {
        if (const auto inner = RecordIn(value.AsText()))
            return Json(Reshaped(*inner, name, how).Dump());
    }
    if (how == Reshape::HUGE_COUNTS && value.IsNumber() && NamesACount(name))
        return Json(HUGE_COUNT);
    return value;
}

struct Reshaping {
    const char* name;
    Reshape how;
};
const Reshaping RESHAPINGS[] = {{"with every list cut to one element", Reshape::CUT_LISTS},
                                {"with every list one element repeated", Reshape::REPEATED_ENTRY},
                                {"with every count a million", Reshape::HUGE_COUNTS}};

// The save's stock of what can be granted, key by key: the sum of its counts and the number of
// entries of its lists.
struct Stock {
    int64_t counts = 0;
    int64_t entries = 0;
};

void AddStock(const Json& value, std::string_view name, Stock& stock) {
    if (value.IsArray()) {
        stock.entries += value.items().Count();
        for (const Json& item : value.items()) AddStock(item, name, stock);
    } else if (value.IsObject()) {
        stock.entries += value.members().Count();
        for (const auto& [member, held] : value.members()) AddStock(held, member, stock);
    } else if (value.IsText()) {
        if (const auto inner = RecordIn(value.AsText())) AddStock(*inner, name, stock);
    } else if (value.IsNumber() && NamesACount(name)) {
        stock.counts += value.AsLong();
    }
}

std::map<std::string, Stock> StockOf(const Values& values) {
    std::map<std::string, Stock> stock;
    for (const auto& [key, value] : values) {
        std::visit([&, &key = key](const auto& held) { AddStock(Json(held), key, stock[key]); },
                   value);
    }
    return stock;
}

// Keys that gained so much in a few actions that no roll of the game's gave it.
constexpr int64_t MOST_GAINED_COUNT = HUGE_COUNT / 2;
constexpr int64_t MOST_GAINED_ENTRIES = 1000;
List<std::string> Unrolled(const Values& before, const Values& after, const std::string& damaged) {
    const auto had = StockOf(before);
    List<std::string> gains;
    for (const auto& [key, now] : StockOf(after)) {
        if (key == damaged) continue;
        const Stock was = had.contains(key) ? had.at(key) : Stock{};
        if (now.counts - was.counts >= MOST_GAINED_COUNT ||
            now.entries - was.entries >= MOST_GAINED_ENTRIES)
            gains.Add(Format("{0}: counts {1} to {2}, entries {3} to {4}", key, was.counts,
                             now.counts, was.entries, now.entries));
    }
    return gains;
}

// Plays as the damaged-key journey does, and tells the longest wait from one frame to the next.
double LongestFrameOf(Driver& driver, int actions) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double longest = 0;
    driver.afterFrame = [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - last).count());
        last = now;
    };
    driver.Monkey(actions);
    driver.afterFrame = nullptr;
    return longest;
}

// Every record of the rich save, once the expedition has drawn its floor, reshaped in each way:
// the game goes on with no error, no frame that stands still and nothing granted that it did not
// roll. TARNWICK_DAMAGED_KEYS=0 takes every record; the short form takes a few at random.
TEST(DamagedSaveTest,
     ARecordWithItsListsCutOrRepeatedOrItsCountsHugeStallsNothingAndGrantsNothing) {
    Values undamaged;
    {
        TempFolder folder;
        Driver driver(folder.path() / "save.db");
        undamaged = RestartedRichSave(driver, nullptr);
        ASSERT_THAT(driver.Errors(), testing::IsEmpty());
    }
    struct Case {
        std::string key;
        const Reshaping* how;
    };
    List<Case> cases;
    for (const auto& [key, value] : undamaged) {
        const auto* text = std::get_if<std::string>(&value);
        const auto record = text ? RecordIn(*text) : std::nullopt;
        if (!record) continue;
        for (const Reshaping& how : RESHAPINGS)
            if (Reshaped(*record, key, how.how) != *record) cases.Add({key, &how});
    }
    ASSERT_GT(cases.Count(), SHORT_FORM_RESHAPED);
    std::cout << "records reshaped: " << cases.Count() << '\n';
    const int wanted = FaultPlay::Count("TARNWICK_DAMAGED_KEYS", SHORT_FORM_RESHAPED);
    if (wanted > 0 && wanted < cases.Count()) {
        RandomStream dice(FaultPlay::Seed());
        List<Case> chosen;
        while (chosen.Count() < wanted) {
            const int index = dice.Range(0, cases.Count());
            chosen.Add(cases[index]);
            cases.RemoveAt(index);
        }
        cases = chosen;
    }
    for (const Case& reshape : cases) {
        SCOPED_TRACE(Format("{0} {1}", reshape.key, reshape.how->name));
        std::cout << reshape.key << ' ' << reshape.how->name << '\n';
        TempFolder folder;
        Driver driver(folder.path() / "save.db");
        const Values started = RestartedRichSave(driver, [&] {
            if (const auto record = RecordIn(Prefs::GetString(reshape.key)))
                Prefs::SetString(reshape.key,
                                 Reshaped(*record, reshape.key, reshape.how->how).Dump());
        });
        const double longest = LongestFrameOf(driver, ACTIONS_AFTER_START);
        std::cout << "  longest frame " << longest << " s\n";
        EXPECT_LE(longest, 1.0) << "seconds of a frame";
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
        EXPECT_THAT(Unrolled(started, AllValues(), reshape.key), testing::IsEmpty());
        driver.Stop();
        Log::Forget(Log::Level::ERROR);
    }
}

// The save file itself cut, scrambled or unable to grow, after a start has kept its copy.
class DamagedSaveFileTest : public PlayTest {
protected:
    void SetUp() override {
        FaultPlay::Fill(FaultPlay::SaveKind::RICH);
        driver.Start();
        driver.Stop();
    }

    void ExpectPlaysWith(int coins) {
        driver.Start();
        EXPECT_EQ(Prefs::GetInt(PrefsKey::OWN_COIN_COUNT), coins);
        driver.Monkey(ACTIONS_AFTER_START);
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
        driver.Stop();
    }

    const std::filesystem::path file = folder.path() / "save.db";

    Values InTheFile() const {
        Values all;
        for (SqlRow& row : Database(file).Query("SELECT key, value FROM prefs")) {
            Prefs::Value value = 0;
            if (auto* text = std::get_if<std::string>(&row[1])) value = *text;
            if (auto* number = std::get_if<int64_t>(&row[1])) value = static_cast<int>(*number);
            if (auto* real = std::get_if<double>(&row[1])) value = static_cast<float>(*real);
            all.emplace(std::get<std::string>(row[0]), value);
        }
        return all;
    }
};

// The keys whose values differ.
List<std::string> Differences(const Values& one, const Values& other) {
    List<std::string> keys;
    for (const auto& [key, value] : one)
        if (!other.contains(key) || other.at(key) != value) keys.Add(key);
    for (const auto& [key, value] : other)
        if (!one.contains(key)) keys.Add(key);
    return keys;
}

TEST_F(DamagedSaveFileTest, ACutOrScrambledFileGivesWayToTheCopyOfTheLastGoodStart) {
    const std::string whole = *Files::Read(file);
    std::string scrambled = whole;
    RandomStream dice(FaultPlay::Seed());
    for (size_t at = scrambled.size() / 4; at < scrambled.size(); at += dice.Range(1, 64))
        scrambled[at] = static_cast<char>(dice.Range(0, 256));
    for (const std::string& damage :
         {whole.substr(0, whole.size() / 2), std::string(), scrambled}) {
        SCOPED_TRACE(Format("{0} bytes", damage.size()));
        const int coins = Prefs::GetInt(PrefsKey::OWN_COIN_COUNT);
        Files::Write(file, damage);
        ExpectPlaysWith(coins);
    }
}

TEST_F(DamagedSaveFileTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    driver.Start();
    {
        const FullDisk full;
        driver.Monkey(ACTIONS_AFTER_START);
    }
    driver.Wait(1);
    EXPECT_THAT(Differences(AllValues(), InTheFile()), testing::IsEmpty());
    driver.Stop();
    ExpectPlaysWith(Prefs::GetInt(PrefsKey::OWN_COIN_COUNT));
}

}  // namespace
}  // namespace tarnwick
