/*
 * Checks, charges and starts a battle, and answers small questions about versions, daily limits,
 * number texts and the device's region. TryEnterBattle does the checks and the payment and then
 * hands over to EnterBattle, which a caller may also use directly. The other functions stand apart
 * from these and from that order, and take what they need from the models and services at the time
 * of the call.
 */
#include "game/core/GameTool.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/system/Locale.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/runtime/EnterBattleLoadWindow.h"
#include "game/battle/runtime/SectionData.h"
#include "game/core/EventCenter.h"
#include "game/core/GameManager.h"
#include "game/core/Message.h"
#include "game/core/SoundTool.h"
#include "game/data/GameConfig.h"
#include "game/data/GameText.h"
#include "game/liveops/MatchTokenModel.h"
#include "game/online/RmtCfg.h"
#include "game/store/IAPCenter.h"
#include "game/ui/WindowManager.h"
#include "services/Device.h"

namespace tarnwick {
namespace {

constexpr float SEASON_PASS_EXPERIENCE_BONUS = 0.1f;
constexpr int DAILY_SWEEPS = 3;
constexpr int DAILY_SWEEPS_OF_MEMBERS = 7;

// The two campaigns list more sections than can be played yet.
bool IsComingSoon(const SectionData& sectionData) {
    const SectionGroup group = sectionData.sectionGroup;
    // Groups other than the two campaigns are not held back by openedSectionCount.
    if (group != SectionGroup::NORMAL_MODE && group != SectionGroup::HERO_MODE) return false;
    const auto& sections = Must(GameManager::inst()->GetSectionDatasByGroup(group));
    // The index starts at 0, so a count of 10 opens 0 to 9. The search is by address, so the
    // caller must pass the table's own row.
    return sections.IndexOf(&sectionData) >= GameConfig::inst()->openedSectionCount;
}

std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must fill the whole text: "12" gives 12, while "12b", an empty text and a number
    // too big for int give nothing.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string OrLogged(std::string answer, std::string_view query) {
    if (answer.empty()) Log::Info("{0} error, errorMsg = the device names no region", query);
    return answer;
}

}  // namespace

bool GameTool::TryEnterBattle(const SectionData& sectionData) {
    // Comes before the energy check, so that nobody is offered energy for a section that cannot be
    // played yet.
    if (IsComingSoon(sectionData)) {
        ShowGameTip(GameText::COMMONG_SOON());
        return false;
    }
    // Energy equal to the cost is enough.
    if (GameManager::inst()->GetPower() < sectionData.cosrPower) {
        ShowBuyPowerWindow();
        return false;
    }
    SoundTool::inst()->PlaySoundEffect("Sound/Main/BattleStart");
    GameManager::inst()->ChangePower(-sectionData.cosrPower);
    EnterBattle(sectionData.section);
    return true;
}

void GameTool::EnterBattle(int section) {
    // The battle model is told the section before the music, the window and the listeners are set
    // going.
    BattleModel::inst()->EnterSection(section);
    EventCenter::Broadcast(SelfEventType::MUSICINDEX, section, false);
    WindowManager::Open<EnterBattleLoadWindow>();
    Message::Send(MsgType::ENTER_BATTLE);
}

bool GameTool::CanOpenGMBtn() { return RmtCfg::FetchRmtValue<int64_t>("gm_btn_opened") == 1; }

int GameTool::CompareVersion(const std::string& vA, const std::string& vB) {
    const auto partsA = Text::Split(vA, '.');
    const auto partsB = Text::Split(vB, '.');
    for (int i = 0; i < partsA.Count() && i < partsB.Count(); ++i) {
        // Equal texts are skipped unparsed, so a part such as "beta" on both sides does no harm.
        if (partsA[i] == partsB[i]) continue;
        const std::optional<int> a = WholeNumber(partsA[i]);
        const std::optional<int> b = WholeNumber(partsB[i]);
        // A part that is no number ranks below one that is: "1.beta" comes before "1.0".
        if (!a) return -1;
        if (!b) return 1;
        // Compared as numbers, so "1.10" is later than "1.9". "01" and "1" differ as text but not
        // here, and the loop goes on.
        if (a != b) return a < b ? -1 : 1;
    }
    // With the shared parts equal, the longer version is the later one: "1.2" comes before
    // "1.2.0".
    if (partsA.Count() == partsB.Count()) return 0;
    return partsA.Count() < partsB.Count() ? -1 : 1;
}

// What the pass would add to the player's experience. No battle asks it: a battle pays its
// section's experience with the pass or without, so the pass's purchase does not promise it.
float GameTool::GetPlayerExperienceAddRatio() {
    return MatchTokenModel::inst()->HasBuyMatchToken() ? SEASON_PASS_EXPERIENCE_BONUS : 0;
}

bool GameTool::IsRemoveAdSubscribeOpen() { return BattleModel::inst()->enterBattleCount > 0; }

int GameTool::GetSweepCountMax() {
    const bool isMember = IAPCenter::inst()->supremeMemberSubscriptionValid();
    return isMember ? DAILY_SWEEPS_OF_MEMBERS : DAILY_SWEEPS;
}

std::string GameTool::GetNumberBriefDesc(int number) {
    constexpr int THOUSAND = 1000;
    constexpr int MILLION = THOUSAND * THOUSAND;
    // Millions are tested first, or 2000000 would come out as "2000k". Negative numbers pass both
    // tests and are written in full.
    if (number >= MILLION) return Format("{0}m", number / MILLION);
    if (number >= THOUSAND) return Format("{0}k", number / THOUSAND);
    return std::to_string(number);
}

std::string GameTool::CountText(std::string_view least, std::string_view most) {
    std::string text = "x" + std::string(least);
    if (!most.empty()) text += "~" + std::string(most);
    return text;
}

std::string GameTool::GetSystemCountryCode(bool twoLetter) {
    // The two forms come from different sources; an empty answer is logged and still returned, so
    // callers must handle it.
    return OrLogged(twoLetter ? Device::Current().countryCode() : Locale::RegionNameOfDevice(),
                    "GetSystemCountryCode");
}

std::string GameTool::GetSystemISOCurrencyCode() {
    return OrLogged(Device::Current().currencyCode(), "GetSystemISOCurrencyCode");
}

}  // namespace tarnwick
