/*
 * Plays the expedition through a Driver that taps controls by path, then compares what the windows
 * show with what ExpeditionModel and Prefs hold. Every test fills a rich save before it starts the
 * game, and moves over the map with a MapWalker or the walk command, whose WalkResult names the
 * stops visited and the windows met. Extra Prefs values go in between Fill and Start, so that
 * order matters. To check what survives a restart, a test copies values first and compares them
 * afterwards. The last test also answers time requests from a thread of its own, and its stages
 * build on one another, so they can't be reordered.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <optional>
#include <thread>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "game/battle/hero/SelectSkillInfo.h"
#include "game/battle/runtime/BattleHeroInfo.h"
#include "game/battle/runtime/BattleManager.h"
#include "game/battle/runtime/BattleModel.h"
#include "game/battle/screens/SkillDraw.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/core/TimeTool.h"
#include "game/data/GameText.h"
#include "game/data/PrefsKey.h"
#include "game/liveops/QuestTool.h"
#include "game/modes/ExpeditionModel.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/modes/screens/ExpeditionRankWindows.h"
#include "game/modes/screens/ExpeditionWindow.h"
#include "game/store/StoreModel.h"
#include "game/store/goods/GoodsData.h"
#include "game/ui/WindowManager.h"
#include "journeys/FaultPlay.h"
#include "playtest/MapWalker.h"
#include "support/LoopbackUdp.h"
#include "support/ScopedVariable.h"
#include "support/game/PlayTest.h"

// The expedition by touch alone, from the home page: a team, a whole floor of battles and stops,
// the portal, and a stop and restart in the middle that finds the run where it was.
namespace tarnwick {
namespace {

// A time server on loopback that tells the true time, so that the game has a network clock.
class LoopbackTimeServer {
public:
    // The thread starts inside the constructor and uses the socket and the stop flag at once, so
    // both must already exist by then.
    LoopbackTimeServer() : _answering([this] { Answer(); }) {}
    ~LoopbackTimeServer() {
        // The thread must be joined before the members go, since it still reads the socket and the
        // flag. It notices the flag within about 20 ms, the length of one poll.
        _stop = true;
        _answering.join();
    }
    const std::string& server() const { return _socket.address(); }

private:
    // Serves one datagram per round until told to stop. A timeout, an error or an empty datagram
    // just starts the next round, so a failed read doesn't end the server.
    void Answer() {
        // Network time counts seconds from 1900 and Unix time from 1970; this is the distance
        // between the two. Unix time 1,700,000,000 goes out as 3,908,988,800, which still fits 32
        // bits.
        constexpr uint32_t SECONDS_1900_1970 = 2'208'988'800;
        while (!_stop) {
            pollfd waiting{_socket.socket(), POLLIN, 0};
            // Waiting without a limit would leave the destructor stuck in join when no further
            // request comes.
            if (poll(&waiting, 1, 20) <= 0) continue;
            // The request's content is never looked at; it is read to learn the sender's address
            // and to clear the datagram from the queue.
            std::string request(64, '\0');
            sockaddr client{};
            socklen_t size = sizeof client;
            if (recvfrom(_socket.socket(), request.data(), request.size(), 0, &client, &size) <= 0)
                continue;
            // Whole seconds and a zero fraction, both in network byte order.
            const uint32_t stamp[] = {
                htonl(static_cast<uint32_t>(time(nullptr)) + SECONDS_1900_1970), 0};
            // 40 zero bytes and the 8 bytes of the stamp make the 48 bytes of a basic NTP packet,
            // with the stamp at offset 40, the place of the transmit time. The other fields stay
            // zero.
            const std::string answer =
                std::string(40, '\0') +
                std::string(reinterpret_cast<const char*>(stamp), sizeof stamp);
            sendto(_socket.socket(), answer.data(), answer.size(), 0, &client, size);
        }
    }

    LoopbackUdp _socket;
    std::atomic<bool> _stop = false;
    // Declared last because members are built in the order of declaration: the thread must not run
    // before the socket and the flag are ready.
    std::thread _answering;
};

class ExpeditionJourneyTest : public PlayTest {
protected:
    // Asked for anew at each use, so no test holds a reference to the model across a restart.
    static ExpeditionModel& run() { return *ExpeditionModel::inst(); }

    // Goes through the text command and reads its JSON reply. Tests that need to set the walker's
    // options, such as otherWays or holdFire, use a MapWalker directly instead.
    WalkResult Walk(int steps) { return FromJson<WalkResult>(Do(Format("walk {0}", steps))); }
    void Take(const std::string& path) {
        // The message is put together before the wait begins, so on a timeout it names the windows
        // that were open at the start of the wait, not at its end.
        driver.WaitUntil([&] { return driver.CanTap(path); }, 10,
                         path + " over " + Text::Join(driver.windows(), ", "));
        driver.Tap(path);
        // Callers look at TopWindow right after Take, so the window that the tap opens or closes
        // needs a moment to settle.
        driver.Wait(0.6);
    }
    int Page(const std::string& path, const std::string& controller) {
        return driver.Describe(path).At("controllers").At(controller).AsInt();
    }
    // Scrolls the daily quests to the one that sends the player into the expedition, and takes its
    // way there.
    void TapExpeditionQuest() {
        // The quest is picked from the data by its condition and then found on screen by its text,
        // so the test doesn't depend on which row it lands in.
        const List<const QuestData*> daily =
            QuestTool::GetSortedValidQuestDataListByGroup(QuestGroup::DAILY);
        const auto quest = std::ranges::find_if(daily, [](const QuestData* quest) {
            return quest->conditionType == QuestConditionType::ENTER_EXPEDITION_BATTLE_TIMES;
        });
        // Guards the dereference below. A failed ASSERT leaves only this method, not the test, so
        // the caller checks that the expedition window has really opened.
        ASSERT_NE(quest, daily.end());
        const std::string words = QuestTool::GetQuestDesc(**quest);
        for (int scroll = 0; scroll < 8; ++scroll) {
            // Read again after each scroll, since row numbers and texts from before the drag may
            // no longer hold.
            const List<Json> rows = driver.Describe("lstQuest").At("children").items();
            for (int row = 0; row < rows.Count(); ++row) {
                const std::string path = Format("lstQuest.{0}.btnGoTo", row);
                const bool match = rows[row].At("children").items().Any([&](const Json& child) {
                    return child.At("name").AsText() == "txtQuestDesc" &&
                           child.At("text").AsText() == words;
                });
                // A matching row whose button can't be tapped yet, perhaps because it is partly
                // out of view, is passed over; the next drag gets another try at it.
                if (match && driver.CanTap(path)) return Take(path);
            }
            driver.Drag({360, 1000}, {360, 600}, 0.5);
            driver.Wait(0.5);
        }
        FAIL() << "no way into the expedition among the daily quests";
    }
    // Counts the entries whose state in the model is not 0, so one successful claim must raise the
    // result by exactly one.
    static int Claimed() {
        return static_cast<int>(std::ranges::count_if(run().lstProgressRewardState,
                                                      [](int state) { return state != 0; }));
    }
    // Gives -1 while the ranking window isn't open, which lets a wait poll this method without
    // checking for the window first.
    static int RankPage() {
        const Ref<ExpeditionRankWindow> window = WindowManager::GetWindow<ExpeditionRankWindow>();
        return window ? window->skin()->ctrlState->selectedIndex() : -1;
    }
    // The first row of the progress rewards that can be claimed, claimed.
    void TakeClaimableProgressReward() {
        // The model gives the number of rows, but only rows the driver can describe are tried,
        // without scrolling. The method returns after the first claim, so the caller can expect
        // exactly one more.
        for (int row = 0; row < run().lstProgressRewardState.Count(); ++row) {
            const std::string path = Format("lstProgressReward.{0}", row);
            Json shown;
            try {
                shown = driver.Describe(path);
            } catch (const Fault&) {
                continue;  // out of view
            }
            // Page 1 of the row's controller marks a reward that can be claimed; rows on other
            // pages are skipped.
            if (shown.At("controllers").At("ctrlRewardState").AsInt() != 1) continue;
            Take(path);
            ASSERT_EQ(TopWindow(), "GetItemWindow");
            return Take("ribbon");
        }
        FAIL() << "no progress reward to claim";
    }
    // Values to be compared must be copied before this call, because run() reads the live model.
    void Restart() {
        driver.Stop();
        driver.Start();
    }
};

// A window of the map, the tap that opens it and one way out of it.
struct MapWayOut {
    const char* opener;
    const char* window;
    // A path, or "blank" for a tap on the dimmed screen outside the window.
    const char* wayOut;
};

// Each row begins on the map and must end there, or the ASSERT at the top of the next round stops
// the test. The horn window has two rows because it is left in two ways.
const List<MapWayOut> MAP_WAYS_OUT{
    {"btnRank", "ExpeditionRankWindow", "btnClose"},
    {"btnReward", "ExpeditionRewardWindow", "btnClose"},
    {"btnSummon", "ExpeditionUseHornWindow", "btnClose"},
    {"btnSummon", "ExpeditionUseHornWindow", "blank"},
    {"btnReset", "ExpeditionResetWindow", "btnClose"},
    {"btnSkill", "ExpeditionSkillWindow", "btnClose"},
    {"frmCurrGrid", "ExpeditionHeroSelectWindow", "btnConfirm"},
};

// What the whole run must have shown and been through.
const List<std::string> STOPS{
    "NORMAL_ENEMY", "LIMIT_TIME_SURVIVE", "ANGEL",         "DEVIL", "FORGING",
    "ADD_HP",       "REVIVE_ANGEL",       "SURPRISE_CHEST"};

// Climbs in two walks, of 4 and 8 steps, with a restart between them, so the second walk has to go
// on from the restored run.
TEST_F(ExpeditionJourneyTest, AFloorIsClimbedGridByGridAndARestartFindsTheRunWhereItWas) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    driver.Start();
    const WalkResult first = Walk(4);
    ASSERT_EQ(first.visited.Count(), 4) << Text::Join(first.visited, " ");
    EXPECT_FALSE(run().lstHeroOrder.empty()) << "a team was chosen";
    // A copy, as the list in the model grows with the run.
    const List<int> path = run().lstSelectGridIndex;
    const float used = run().usedExpeditionBattleTime;
    EXPECT_GT(used, 0) << "battles took time";

    driver.Stop();
    driver.Start();
    EXPECT_EQ(run().lstSelectGridIndex, path);
    // The floats are compared exactly, so the save must bring the time back without rounding it.
    EXPECT_EQ(run().usedExpeditionBattleTime, used);

    const WalkResult rest = Walk(8);
    EXPECT_TRUE(rest.visited.Contains("floor")) << Text::Join(rest.visited, " ");
    // The index counts from 0, so 1 is the second floor, while passedBestFloor counts floors
    // passed.
    EXPECT_EQ(run().currFloorIndex, 1);
    EXPECT_GE(run().passedBestFloor, 1);
    // The required kinds may turn up in either walk, so the two lists are joined before the check.
    List<std::string> kinds = first.visited;
    for (const std::string& kind : rest.visited) kinds.Add(kind);
    for (const char* kind : {"NORMAL_ENEMY", "ANGEL", "LIMIT_TIME_SURVIVE", "DEVIL"}) {
        EXPECT_TRUE(kinds.Contains(kind)) << kind << " in " << Text::Join(kinds, " ");
    }
    // The map's back button leads home.
    driver.Tap("btnClose");
    driver.Wait(1);
    EXPECT_THAT(driver.windows(), testing::IsEmpty());
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// Opens each map window and leaves it again, then buys horns in both ways, restarts, and at last
// backs out from a grid's preview to the home page.
TEST_F(ExpeditionJourneyTest, EveryWindowOfTheMapIsLeftByEachWayOut) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    driver.Start();
    // An empty text means that nothing stayed open. Otherwise the failed check prints the windows
    // that are stuck.
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    MapWalker(driver).Walk(2);
    for (const MapWayOut& way : MAP_WAYS_OUT) {
        SCOPED_TRACE(Format("{0} by {1}", way.window, way.wayOut));
        ASSERT_EQ(TopWindow(), "ExpeditionWindow");
        Take(way.opener);
        ASSERT_EQ(TopWindow(), way.window);
        // The string_view makes this a comparison of the text; two const char pointers would be
        // compared by address.
        if (std::string_view(way.wayOut) == "blank") {
            driver.TapAt({360, 1260});
            driver.Wait(0.6);
        } else {
            Take(way.wayOut);
        }
        EXPECT_EQ(TopWindow(), "ExpeditionWindow");
    }
    // Out of horns, the player buys them: for diamonds, and for money on the store's sheet.
    const auto horns = [] { return GameManager::inst()->GetExpeditionHornCount(); };
    // The first pack is the one sold for diamonds and the second the one sold for money, matching
    // btnBuyHorn1 and btnBuyHorn2.
    const List<const GoodsData*>& packs = StoreModel::inst()->GetGoodsDataByGroup(GoodsGroup::HORN);
    for (const bool forMoney : {false, true}) {
        SCOPED_TRACE(forMoney ? "horns for money" : "horns for diamonds");
        // Emptied in each round and before the window opens: the offers show only without horns,
        // and the count after the purchase can then be compared with the pack alone.
        Prefs::SetInt(PrefsKey::OWN_EXPEDITION_HORN_COUNT, 0);
        Take("btnSummon");
        ASSERT_EQ(TopWindow(), "ExpeditionUseHornWindow");
        EXPECT_EQ(TextOf("txtHornCount"), "0/1");
        const int diamonds = GameManager::inst()->GetDiamant();
        const GoodsData& pack = *packs[forMoney ? 1 : 0];
        Take(forMoney ? "btnBuyHorn2" : "btnBuyHorn1");
        if (forMoney) {
            Take("btnConfirm");
            // The first payment brings the offer to keep the save in the cloud, declined.
            EXPECT_EQ(TopWindow(), "GameTipFrame2Window");
            Take("btnCancel");
        }
        EXPECT_EQ(horns(), pack.itemCount);
        // Paying with money must leave the diamonds untouched; the other way takes exactly the
        // pack's cost.
        EXPECT_EQ(GameManager::inst()->GetDiamant(), diamonds - (forMoney ? 0 : pack.cost()));
        EXPECT_EQ(TextOf("txtHornCount"), Format("{0}/1", pack.itemCount));
        EXPECT_FALSE(driver.CanTap("btnBuyHorn1") || driver.CanTap("btnBuyHorn2"))
            << "the offers make way for the horn";
        Take("btnClose");
        EXPECT_EQ(TopWindow(), "ExpeditionWindow");
    }
    // Holds the money pack alone, because the count was set to zero again after the diamond
    // purchase.
    const int bought = horns();
    Restart();
    EXPECT_EQ(horns(), bought) << "the bought horns are kept";
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    Take("btnExpedition");
    driver.Wait(1);

    // A grid's preview goes back to the map, and so does the map to the home page.
    const int line = run().lstSelectGridIndex.Count();
    int first = 0;
    for (int before = 0; before < line; ++before) first += ExpeditionWindow::LINE_WIDTHS[before];
    // At least one grid of the next line must be clickable, for that is what ends the search.
    int column = 0;
    while (!ExpeditionWindow::GridCanClick(line, column)) ++column;
    Take(Format("frmGrid{0}", first + column));
    EXPECT_THAT(TopWindow(), testing::StartsWith("ExpeditionGoTo"));
    Take("btnClose");
    EXPECT_EQ(TopWindow(), "ExpeditionWindow");
    // Entering the grid would have added it to the list, so an unchanged count shows that the
    // preview was only looked at.
    EXPECT_EQ(run().lstSelectGridIndex.Count(), line) << "nothing chosen";
    Take("btnClose");
    EXPECT_EQ(Text::Join(driver.windows(), ","), "");
    EXPECT_EQ(driver.scene(), "MainScene");
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// Walks one step at a time, because each check compares the state just before a step with the
// state just after it.
TEST_F(ExpeditionJourneyTest, EveryStopIsLeftByItsOtherWaysToo) {
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    // Written after Fill, so that no value from the filled save can replace it.
    Prefs::SetInt(PrefsKey::OWN_EXPEDITION_HORN_COUNT, 9);
    driver.Seed(2);
    driver.Start();
    MapWalker walker(driver);
    walker.otherWays = true;
    // Repeats are kept in both lists, since the check on the floor windows below counts them.
    List<std::string> kinds, windows;
    bool angelGaveTime = false;
    // Stays at -1 when no forge was used, so the check on the price fails instead of passing by
    // chance.
    int forgePaid = -1;
    // Keeps just the skills picked in battle upgrades, so skills from other sources, such as the
    // devil, don't disturb the comparison around the forge.
    const auto picks = [] {
        return run().lstSelectedSkill.Where([](const auto& take) {
            return take->skillSource == SkillSource::BATTLE_UPGRADE_SELECT_SKILL;
        });
    };
    // Ends once both a chest and a new floor have been seen; the limit of 40 steps stops a run
    // that never meets them.
    for (int step = 0; step < 40 && !(kinds.Contains("SURPRISE_CHEST") && kinds.Contains("floor"));
         ++step) {
        const float before = run().hasExpeditionBattleTime;
        const int diamonds = GameManager::inst()->GetDiamant();
        const List<Shared<SelectSkillInfo>> picked = picks();
        const int floor = run().currFloorIndex;
        const WalkResult walked = walker.Walk(1);
        for (const std::string& kind : walked.visited) kinds.Add(kind);
        for (const std::string& window : walked.windows) windows.Add(window);
        if (walked.visited.Contains("ANGEL")) {
            // One angel that adds exactly 20 to the time is enough; later angels can't take the
            // flag back.
            angelGaveTime |= run().hasExpeditionBattleTime == before + 20;
        }
        if (walked.visited.Contains("FORGING") &&
            walked.windows.Contains("ExpeditionSelectSkillWindow")) {
            // The pick that was discarded at once stands, in place of the one forged anew, and
            // the run has gone on past the forge.
            forgePaid = diamonds - GameManager::inst()->GetDiamant();
            // The forge swaps one pick for another: the number stays the same while the list
            // differs.
            EXPECT_EQ(picks().Count(), picked.Count());
            EXPECT_NE(picks(), picked) << "a pick was forged anew";
        }
        // The window was opened but no floor was taken, which is the step where it was closed
        // beside its button.
        if (walked.windows.Contains("ExpeditionFloorPassWindow") &&
            !walked.visited.Contains("floor")) {
            EXPECT_EQ(run().currFloorIndex, floor) << "a tap beside the button stays on the floor";
            EXPECT_EQ(TopWindow(), "ExpeditionWindow");
        }
    }
    for (const std::string& kind : STOPS) {
        EXPECT_TRUE(kinds.Contains(kind)) << kind << " in " << Text::Join(kinds, " ");
    }
    EXPECT_EQ(forgePaid, SkillDraw::CHANGE_SKILL_COST_DIAMOND) << "the forge was paid for";
    // Each floor taken shows the window once, and the one refusal shows it once more: two floors
    // taken mean three windows.
    EXPECT_EQ(std::ranges::count(windows, "ExpeditionFloorPassWindow"),
              std::ranges::count(kinds, "floor") + 1)
        << "closed once, and taken for each floor";
    EXPECT_GE(run().currFloorIndex, 1);
    EXPECT_TRUE(angelGaveTime) << "the angel's second card is time";
    EXPECT_FALSE(run().lstSelectedSkill.Any([](const auto& take) {
        return take->skillSource == SkillSource::BATTLE_DEVIL;
    })) << "the devil was refused";
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

// One long run in stages: quest, climb, defeat, reset, ranking, rewards, and a claim without
// network time.
TEST_F(ExpeditionJourneyTest, TheWholeExpeditionByTouchWithRestartsOnTheWay) {
    const LoopbackTimeServer timeServer;
    // Held in an optional so that it can be ended in the middle of the test, long before the scope
    // closes.
    std::optional<ScopedVariable> timeServers(std::in_place, "TARNWICK_TIME_SERVERS",
                                              timeServer.server());
    FaultPlay::Fill(FaultPlay::SaveKind::RICH);
    // Horns enough for the bot's falls on the way, and a rank reward last taken two days ago.
    Prefs::SetInt(PrefsKey::OWN_EXPEDITION_HORN_COUNT, 9);
    // Two days back is 172,800 seconds, which puts the last claim before the current day and
    // leaves today's rank reward open.
    Prefs::SetInt(PrefsKey::EXPEDITION_LAST_GETED_RANK_REWARD_TIME,
                  static_cast<int>(time(nullptr)) - 2 * 86400);
    driver.Seed(1);
    driver.Start();
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");

    // From its quest, the daily quests' way there; a team, and on.
    Take("btnSignIn");
    Take("lstPageBtn.2");
    TapExpeditionQuest();
    // Also catches a failure inside TapExpeditionQuest, which ends that method but not this test.
    ASSERT_EQ(TopWindow(), "ExpeditionWindow");
    MapWalker walker(driver);
    List<std::string> kinds, windows;
    // Adds each walk to the totals and hands back its own result too, which the lost battle needs.
    // Windows are kept once each here, as they are only looked up by name.
    const auto walk = [&](int steps) {
        const WalkResult walked = walker.Walk(steps);
        for (const std::string& kind : walked.visited) kinds.Add(kind);
        for (const std::string& window : walked.windows) {
            if (!windows.Contains(window)) windows.Add(window);
        }
        return walked;
    };
    walk(3);
    EXPECT_FALSE(run().lstHeroOrder.empty()) << "a team was chosen";
    EXPECT_TRUE(windows.Contains("ExpeditionHeroSelectWindow"));
    {
        const List<int> path = run().lstSelectGridIndex;
        const float used = run().usedExpeditionBattleTime;
        Restart();
        EXPECT_EQ(run().lstSelectGridIndex, path);
        EXPECT_EQ(run().usedExpeditionBattleTime, used);
    }

    // And from the home page.
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    Take("btnExpedition");
    ASSERT_EQ(TopWindow(), "ExpeditionWindow");
    const auto allTaken = [&] {
        return kinds.Contains("floor") &&
               !STOPS.Any([&](const std::string& kind) { return !kinds.Contains(kind); });
    };
    // Stops met in the first three steps count as well, so this walks only until the missing kinds
    // have turned up.
    for (int step = 0; step < 40 && !allTaken(); ++step) walk(1);
    for (const std::string& kind : STOPS)
        EXPECT_TRUE(kinds.Contains(kind)) << kind << " in " << Text::Join(kinds, " ");

    for (const char* window :
         {"ExpeditionAngelWindow", "ExpeditionDevilWindow", "ExpeditionForgingWindow",
          "ExpeditionSelectSkillWindow", "ExpeditionRestoreHpWindow", "ExpeditionReviveWindow",
          "SurpriseChestWindow", "ExpeditionFloorPassWindow", "ExpeditionRewardTimeWindow"}) {
        EXPECT_TRUE(windows.Contains(window)) << window << " in " << Text::Join(windows, " ");
    }
    // Kept for later: neither the reset nor the restart after it may change the best floor.
    const int bestFloor = run().passedBestFloor;
    EXPECT_GE(bestFloor, 2);
    EXPECT_TRUE(RemoteExpeditionRankModel::inst()->IsUploadedRecord()) << "the best floor went up";

    // The time is nearly spent when the game comes back. The team holds its fire: the budget runs
    // out, the last hero falls and a horn calls the team back; it falls again, and the battle is
    // lost.
    driver.Stop();
    {
        // Edited while the game is stopped, so that no running model writes over it and the next
        // start reads it. With a budget of, say, 600 seconds, 598 are marked as used and 2 are
        // left.
        Json saved = Json::Parse(Prefs::GetString(PrefsKey::EXPEDITION_INFO));
        saved.Set("usedExpeditionBattleTime", saved.At("hasExpeditionBattleTime").AsFloat() - 2);
        Prefs::SetString(PrefsKey::EXPEDITION_INFO, saved.Dump());
    }
    driver.Start();
    // Read before the battle, to show afterwards that exactly one horn was spent.
    const int horns = GameManager::inst()->GetExpeditionHornCount();
    walker.holdFire = true;
    WalkResult lost;
    // lost holds the last step alone, so the horn window and the defeat must both come up in the
    // same step.
    for (int step = 0; step < 6 && !lost.windows.Contains("ExpeditionBattleFailWindow"); ++step) {
        lost = walk(1);
    }
    EXPECT_TRUE(lost.windows.Contains("ExpeditionUseHornWindow")) << Text::Join(lost.windows, " ");
    EXPECT_TRUE(lost.windows.Contains("ExpeditionBattleFailWindow"))
        << Text::Join(lost.windows, " ");
    EXPECT_GT(run().usedExpeditionBattleTime, run().hasExpeditionBattleTime);
    EXPECT_EQ(GameManager::inst()->GetExpeditionHornCount(), horns - 1);
    EXPECT_TRUE(run().lstHeroOrder.empty()) << "the team has fallen";
    {
        const List<int> path = run().lstSelectGridIndex;
        Restart();
        EXPECT_EQ(run().lstSelectGridIndex, path);
        EXPECT_TRUE(run().lstHeroOrder.empty());
    }

    // Three days on, the map is reset: the stage begins anew, with a fresh budget.
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    Clock::Set(Clock::Now().AddDays(3));
    walker.holdFire = false;
    Take("btnExpedition");
    driver.Wait(1);
    // The map and the window both have a btnReset. The check in between makes sure that the second
    // tap confirms in the window and isn't another tap on the map.
    Take("btnReset");
    ASSERT_EQ(TopWindow(), "ExpeditionResetWindow");
    Take("btnReset");
    EXPECT_EQ(run().currFloorIndex, 0);
    // A fresh map already has one grid chosen, so the count starts at 1 and not at 0.
    EXPECT_EQ(run().lstSelectGridIndex.Count(), 1);
    EXPECT_EQ(run().usedExpeditionBattleTime, 0);
    Restart();
    EXPECT_EQ(run().currFloorIndex, 0);
    EXPECT_EQ(run().passedBestFloor, bestFloor) << "the best floor stays";

    // The ranking, from the home page: the player's best floor among robots.
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    Take("btnExpeditionRank");
    ASSERT_EQ(TopWindow(), "ExpeditionRankWindow");
    // RankPage gives -1 without the window, so the wait goes on until the list's own page is
    // showing.
    driver.WaitUntil([&] { return RankPage() == 1; }, 10, "the ranked players");
    EXPECT_GE(driver.Describe("lstPlayer").At("children").items().Count(), 5);
    // Floors are shown as stage and floor, four to a stage, and counted from 1: a best floor of 2
    // reads 1-2, and 5 reads 2-1.
    EXPECT_EQ(TextOf("frmSelfRank.txtFloor"),
              Format("{0}-{1}", (bestFloor - 1) / 4 + 1, (bestFloor - 1) % 4 + 1));
    EXPECT_NE(TextOf("frmSelfRank.txtRank"), "");
    Take("btnClose");

    // The rewards, from the map: one for a floor passed, and the day's for the rank.
    Take("btnExpedition");
    driver.Wait(1);
    Take("btnRank");
    ASSERT_EQ(TopWindow(), "ExpeditionRankWindow");
    Take("btnClose");
    Take("btnReward");
    ASSERT_EQ(TopWindow(), "ExpeditionRewardWindow");
    const int claimed = Claimed();
    TakeClaimableProgressReward();
    EXPECT_EQ(Claimed(), claimed + 1);
    Take("btnPageRankReward");
    driver.WaitUntil(
        [&] { return driver.Describe("frmSelfRankReward.btnReward").At("enabled").AsBool(); }, 10,
        "the rank reward to be open");
    Take("frmSelfRankReward.btnReward");
    EXPECT_EQ(TopWindow(), "GetItemWindow");
    // The time of the claim must now lie in the current day by network time, where the save had
    // started with one from two days before.
    EXPECT_GE(run().lastGetedRankRewardTime(),
              TimeTool::GetDayBegin(TimeManager::GetRemoteUtcTimeStamp()));
    Take("ribbon");
    EXPECT_FALSE(driver.Describe("frmSelfRankReward.btnReward").At("enabled").AsBool())
        << "once a day";

    // Without network time, the claim is refused with a word on the clock.
    timeServers.reset();
    Restart();
    ASSERT_EQ(FaultPlay::LeaveOpenWindows(driver), "");
    Take("btnExpedition");
    driver.Wait(1);
    Take("btnReward");
    Take("btnPageRankReward");
    driver.WaitUntil(
        [&] { return driver.Describe("frmSelfRankReward.btnReward").At("enabled").AsBool(); }, 10,
        "the rank reward's button");
    // Read before the tap, so that a refused claim can be shown to leave the time as it was.
    const uint32_t taken = run().lastGetedRankRewardTime();
    // A plain tap without the pause that Take adds, so the tip is read straight away.
    driver.Tap("frmSelfRankReward.btnReward");
    EXPECT_EQ(TextOf("txtTip"), GameText::SYNC_SERVER_TIME_FAIL());
    EXPECT_EQ(TopWindow(), "ExpeditionRewardWindow");
    EXPECT_EQ(run().lastGetedRankRewardTime(), taken) << "nothing paid";
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
