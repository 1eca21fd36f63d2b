#include "journeys/FaultPlay.h"

#include <cstdlib>

#include "engine/core/Fault.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Input.h"
#include "game/core/TimeTool.h"
#include "game/data/PrefsKey.h"

namespace tarnwick::FaultPlay {
namespace {

constexpr uint64_t SHORT_FORM_SEED = 20250312;
constexpr double LONGEST_WAY_OUT_SECONDS = 60;

// The counts that a player spends, and so must never see below zero.
constexpr PrefsKeyStruct BALANCES[] = {
    PrefsKey::OWN_COIN_COUNT,
    PrefsKey::OWN_DIAMOND_COUNT,
    PrefsKey::OWN_POWER_COUNT,
    PrefsKey::OWN_FREE_REVIVE_COUNT,
    PrefsKey::OWN_EXPEDITION_HORN_COUNT,
    PrefsKey::OWN_HP_RESTORE_POTION_COUNT,
};

// What closes a window, backs out of it or answers it. A window that asks for a choice is answered
// at random among these, so that a choice that must come first comes in time: the first skills of
// a battle are taken one card at a time until there are enough to confirm, and a new hero or pet
// is acquired. The main-quest window opens again on the home page until its finished quest is
// claimed, so the claim is a way out too.
const List<std::string> WAYS_OUT{"btnClose",
                                 "btnCancel",
                                 "btnBack",
                                 "txtContinue",
                                 "btnContinue",
                                 "btnConfirm",
                                 "btnOK",
                                 "btnOk",
                                 "btnGet",
                                 "btnRight",
                                 "btnStart",
                                 "btnDiscard",
                                 "frmSkill0",
                                 "frmSkill1",
                                 "frmSkill2",
                                 "frmSkill3",
                                 "frmSkill4",
                                 "frmSkill5",
                                 "lstSkill.0.frmSkillIcon",
                                 "lstHero.1",
                                 "btnReward",
                                 "btnReceive",
                                 "btnAnswer1",
                                 "btnGetItem",
                                 "btnAcquire"};

// The rich save's progress: the sections passed, the groups of the activities, and the season
// pass's level.
constexpr int RICH_SECTIONS_PASSED = 4;
constexpr int FIRST_ACTIVITY_GROUP = 3;
constexpr int LAST_ACTIVITY_GROUP = 7;
constexpr int WINS_FOR_A_SWEEP = 3;
constexpr int RICH_PASS_LEVEL = 4;
constexpr int OFFER_ICON_SECONDS = 2 * 86400;

// Counts wins of a section in the saved records of sections.
void Won(Json& records, int section, int wins) {
    const std::string id = std::to_string(section);
    Json record = records.Find(id) ? records.At(id) : Json::Object();
    record.Set("successCount", wins);
    if (!record.Find("enterCount") || record.At("enterCount").AsInt() < wins)
        record.Set("enterCount", wins);
    records.Set(id, std::move(record));
}

Json Middling() {
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    const std::optional<std::string> text = Files::Read(folder / "testdata/middling.json");
    if (!text) Fail("the middling save is not beside the tests");
    return Json::Parse(*text);
}

void Press(Key key) { Input::inst()->Push({.type = InputEvent::Type::KEY, .key = key}); }

}  // namespace

std::string_view NameOf(SaveKind kind) {
    switch (kind) {
        case SaveKind::EMPTY: return "empty";
        case SaveKind::MIDDLING: return "middling";
        case SaveKind::RICH: return "rich";
    }
    return "";
}

void Fill(SaveKind kind) {
    if (kind == SaveKind::EMPTY) return;
    const Json middling = Middling();
    for (const Json::Member& entry : middling.members()) {
        const Json& value = entry.value;
        if (value.IsText())
            Prefs::SetString(entry.name, value.AsText());
        else if (value.kind() == Json::Kind::INTEGER)
            Prefs::SetInt(entry.name, value.AsInt());
        else
            Prefs::SetFloat(entry.name, value.AsFloat());
    }
    if (kind != SaveKind::RICH) return;
    Prefs::SetInt(PrefsKey::OWN_COIN_COUNT, 9'000'000);
    Prefs::SetInt(PrefsKey::OWN_DIAMOND_COUNT, 900'000);
    Prefs::SetInt(PrefsKey::OWN_POWER_COUNT, 500);
    Prefs::SetInt(PrefsKey::PLAYER_LEVEL, 30);
    // The daily rewards are open, as they are from the second section on.
    for (const PrefsKeyStruct& unlock :
         {PrefsKey::SIGN_IN_UNLOCKED, PrefsKey::TIME_REWARD_UNLOCKED, PrefsKey::DAILY_GIFT_UNLOCKED,
          PrefsKey::MATCH_TOKEN_UNLOCKED}) {
        Prefs::SetInt(unlock, 1);
    }
    // Far enough on for every mode of the home page: four sections passed open the bounty pass
    // and the second expedition, and the expedition is open.
    Json sections = Json::Parse(Prefs::GetString(PrefsKey::SECTION_PASS_INFO));
    Json normal = sections.At("NORMAL_MODE");
    normal.Set("currSectionIndex", RICH_SECTIONS_PASSED);
    sections.Set("NORMAL_MODE", std::move(normal));
    Prefs::SetString(PrefsKey::SECTION_PASS_INFO, sections.Dump());
    Prefs::SetInt(PrefsKey::EXPEDITION_OPENED, 1);
    // The activity page is open, and the first difficulty of each activity, won three times, can be
    // swept.
    Prefs::SetString(PrefsKey::ACTIVITY_SECTION_OPEN_TIME, Clock::Now().ToText());
    Json won = Json::Parse(Prefs::GetString(PrefsKey::SECTION_INFO));
    for (int section = 1; section <= RICH_SECTIONS_PASSED; ++section) Won(won, section, 1);
    for (int group = FIRST_ACTIVITY_GROUP; group <= LAST_ACTIVITY_GROUP; ++group)
        Won(won, group * 1000 + 1, WINS_FOR_A_SWEEP);
    Prefs::SetString(PrefsKey::SECTION_INFO, won.Dump());
    // The season pass has levels whose rewards wait to be claimed.
    Json pass = Json::Parse(Prefs::GetString(PrefsKey::MATCH_TOKEN_INFO));
    pass.Set("level", RICH_PASS_LEVEL);
    Prefs::SetString(PrefsKey::MATCH_TOKEN_INFO, pass.Dump());
    // The gold offer waits behind its button on the home page.
    Json offers = Json::Parse(Prefs::GetString(PrefsKey::PURCHASE_WINDOW_INFO));
    offers.Set("goldIconEndTime", int64_t{TimeTool::GetUtcSecond()} + OFFER_ICON_SECONDS);
    Prefs::SetString(PrefsKey::PURCHASE_WINDOW_INFO, offers.Dump());
    // The bar and its two games are open to a rich player.
    Prefs::SetInt(PrefsKey::BAR_UNLOCKED, 1);
    Prefs::SetInt(PrefsKey::BAR_GUIDE_COMPLETE, 1);
    // Three of a kind merge into one of the next quality.
    Json bag = Json::Array();
    for (const char* id :
         {"1021", "1021", "1021", "1011", "1011", "1011", "1001", "1031", "2011"}) {
        bag.Add(Json::Object({{"itemId", id},
                              {"equipId", id},
                              {"equipLv", 1},
                              {"isNew", false},
                              {"isViewed", true}}));
    }
    Prefs::SetString(PrefsKey::UNEQUIPED_EQUIP_INFO_LIST, bag.Dump());
}

int Count(const char* variable, int shortForm) {
    const char* text = std::getenv(variable);
    return text && *text ? std::atoi(text) : shortForm;
}

uint64_t Seed() {
    const char* text = std::getenv("TARNWICK_FAULT_SEED");
    return text && *text ? std::strtoull(text, nullptr, 10) : SHORT_FORM_SEED;
}

List<std::string> NegativeBalances() {
    List<std::string> negative;
    for (const PrefsKeyStruct& key : BALANCES) {
        if (const int value = Prefs::GetInt(key); value < 0)
            negative.Add(Format("{0} = {1}", key.name, value));
    }
    return negative;
}

std::string LeaveOpenWindows(Driver& driver) {
    RandomStream dice(Seed());
    try {
        driver.WaitUntil(
            [&] {
                if (!driver.isRunning()) return true;
                if (driver.windows().empty()) return true;
                List<std::string> reachable;
                for (const std::string& path : WAYS_OUT)
                    if (driver.CanTap(path)) reachable.Add(path);
                if (reachable.empty())
                    Press(Key::ESCAPE);
                else
                    driver.Tap(reachable[dice.Range(0, reachable.Count())]);
                return false;
            },
            LONGEST_WAY_OUT_SECONDS, "the windows to close");
    } catch (const Fault&) {
        return Format("{0} stays open in {1}", Text::Join(driver.windows(), ", "), driver.scene());
    }
    return "";
}

}  // namespace tarnwick::FaultPlay
