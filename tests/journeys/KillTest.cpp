#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "game/data/PrefsKey.h"
#include "journeys/FaultPlay.h"
#include "support/game/PlayTest.h"

extern char** environ;

// The game killed at random moments of random play from a rich save, which buys, pays real money,
// merges, fights, steps on through the expedition, sweeps an activity, spins the roulette, plays a
// poker hand, claims the season pass's rewards and now and then restores its cloud save or uploads
// it: the save always opens, and holds what it held before the action under way or after it, never
// a part of it. Each kill falls within an action of the kind whose turn it is. TARNWICK_KILLS and
// TARNWICK_FAULT_SEED make the long run.
namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Values = Json;
using Clock = std::chrono::steady_clock;

// At least; a visit adds several at once.
constexpr int ACTIONS = 120;
// Before the first action: seed, start and the first look at the save.
constexpr int SETUP_ANSWERS = 3;
// What a step of the script is, as planned: a tap or so, or a tap on the cloud button.
enum class Step { PLAY, SYNC };

using Steps = List<std::pair<Step, std::string>>;

// Visits: the taps that lead from wherever random play is to a deed, each an action of its own:
// restoring the cloud's save or uploading this one, merging, buying chests and offers, choosing the
// expedition's team and taking a step there, sweeping, spinning, a poker hand, claiming the season
// pass and fighting. Random play comes upon buying and fighting now and then, and
// seldom on the others, so a visit takes the place of one random action in so many. Where a tap
// finds nothing to tap, nothing happens.
constexpr int VISIT_EVERY = 8;
// Each visit sets out from the home page: it declines a purchase or an advertisement under way,
// leaves the battle if there is one, claims the main quest, whose window otherwise comes back, and
// closes the offers and daily windows that the home page opens by itself, one after another.
const Steps WAY_HOME{
    {Step::PLAY, "tap btnCancel\n"},          {Step::PLAY, "tap btnSkip\nwait 1\n"},
    {Step::PLAY, "tap btnClose\n"},           {Step::PLAY, "tap btnPause\nwait 0.5\n"},
    {Step::PLAY, "tap btnHome\nwait 0.5\n"},  {Step::PLAY, "tap btnSure\nwait 2\n"},
    {Step::PLAY, "tap btnReward\nwait 2\n"},  {Step::PLAY, "tap txtContinue\nwait 0.5\n"},
    {Step::PLAY, "tap btnClose\nwait 0.5\n"}, {Step::PLAY, "tap btnClose\nwait 0.5\n"},
    {Step::PLAY, "tap btnClose\nwait 0.5\n"}};
// In the order of their first visits, which come before any random play, from a home page with
// nothing in the way: the restore, while the save is still the local one, and after the others
// the cloud once more, which now uploads.
const Steps VISITS[] = {
    {{Step::PLAY, "tap btnSetting\n"},
     {Step::SYNC, "service signin ok\ntap btnSyncData\nwait 2\n"},
     {Step::PLAY, "tap btnClose\n"}},
    {{Step::PLAY, "tap btnChar\nwait 1\n"},
     {Step::PLAY, "tap btnEquipCompound\nwait 1\n"},
     {Step::PLAY, "tap btnOnceCompound\nwait 0.5\n"},
     {Step::PLAY, "tap btnOnceCompound\nwait 1\n"},
     {Step::PLAY, "tap txtContinue\n"},
     {Step::PLAY, "tap btnClose\n"}},
    {{Step::PLAY, "tap btnShop\nwait 1\n"},
     {Step::PLAY, "tap btnChestPurple\nwait 1\n"},
     {Step::PLAY, "tap btnOpen\nwait 1\n"},
     {Step::PLAY, "tap btnClose\n"}},
    // The day's sign-in card, the ladder's next rung and the idle rewards.
    {{Step::PLAY, "tap btnSignIn\nwait 1\n"},
     {Step::PLAY, "tap lstPageBtn.0\nwait 0.5\n"},
     {Step::PLAY, "tap btnDraw\nwait 1\n"},
     {Step::PLAY, "tap txtContinue\n"},
     {Step::PLAY, "tap btnClose\n"}},
    {{Step::PLAY, "tap btnAchievement\nwait 1\n"},
     {Step::PLAY, "tap btnAchievementReward\nwait 1\n"},
     {Step::PLAY, "tap btnClose\n"}},
    {{Step::PLAY, "tap btnTimeReward\nwait 1\n"},
     {Step::PLAY, "tap btnReward\nwait 1\n"},
     {Step::PLAY, "tap txtContinue\n"},
     {Step::PLAY, "tap btnClose\n"}},
    // A spin of the super wheel, paid with its free turn or diamonds, and its prize taken: a kill
    // during the spin pays the prize whole or not at all.
    {{Step::PLAY, "tap btnSuperRoulette\nwait 1\n"},
     {Step::PLAY, "tap btnSpin\nwait 3\n"},
     {Step::PLAY, "wait 6\n"},
     {Step::PLAY, "tap btnGetItem\nwait 5\n"},
     {Step::PLAY, "tap btnClose\n"},
     {Step::PLAY, "tap btnOK\nwait 0.5\n"}},
    // The season pass, bought with real money: a kill between payment and grant must leave it
    // granted once at the next start.
    {{Step::PLAY, "tap btnMatchToken\nwait 2\n"},
     {Step::PLAY, "service purchase paid\ntap btnBuy\nwait 1\n"},
     {Step::PLAY, "tap btnBuy\nwait 3\n"},
     {Step::PLAY, "tap btnBack\n"}},
    // Onto the expedition's floor map, where the team is chosen again.
    {{Step::PLAY, "tap btnExpedition\nwait 1\n"},
     {Step::PLAY, "tap frmCurrGrid\nwait 0.5\n"},
     {Step::PLAY, "tap lstHero.0\n"},
     {Step::PLAY, "tap btnConfirm\nwait 0.5\n"},
     {Step::PLAY, "tap btnClose\nwait 0.5\n"}},
    // An activity's difficulty, and into its battle.
    {{Step::PLAY, "tap btnActivity\nwait 1\n"},
     {Step::PLAY, "tap frmTimeLimitSurviveActivity.btnSelectDifficulty\nwait 0.5\n"},
     {Step::PLAY, "tap lstDifficulty.0.btnSelectDifficulty\n"},
     {Step::PLAY, "tap frmTimeLimitSurviveActivity.btnEnter\nwait 3\n"},
     {Step::PLAY, "fight 1\n"}},
    // Into a battle, and past the wheel that may open as it begins.
    {{Step::PLAY, "tap btnStart\nwait 1\n"},
     {Step::PLAY, "fight 1\n"},
     {Step::PLAY, "tap btnStart\nwait 4\n"},
     {Step::PLAY, "fight 1\n"}},
    // A spin of the super roulette, to its pay-out, and a poker hand raised once and folded.
    {{Step::PLAY, "tap btnSuperRoulette\nwait 1\n"},
     {Step::PLAY, "tap btnSpin\nwait 8\n"},
     {Step::PLAY, "tap btnGetItem\nwait 4\n"},
     {Step::PLAY, "tap btnClose\n"},
     {Step::PLAY, "tap btnOK\nwait 1\n"}},
    // One step on the expedition's floor map, whose team is chosen by now: a grid of the next line,
    // its entry, and the battle or the stop there. The entry is saved at once, and the battle is
    // entered, and counted by the quests, when the hero has walked there a second later; each is
    // whole without the other, as a start after a kill between them takes the grid up again.
    {{Step::PLAY, "tap btnExpedition\nwait 1\n"},
     {Step::PLAY, "tap frmGrid1\nwait 0.5\n"},
     {Step::PLAY, "tap btnGo\n"},
     {Step::PLAY, "wait 3\n"},
     {Step::PLAY, "fight 1\n"}},
    // A sweep of an activity won three times, and back to the home page.
    {{Step::PLAY, "tap btnActivity\nwait 1\n"},
     {Step::PLAY, "tap frmTimeLimitSurviveActivity.btnEnter\nwait 1\n"},
     {Step::PLAY, "tap btnSweep\nwait 2\n"},
     {Step::PLAY, "tap txtContinue\nwait 0.5\n"},
     {Step::PLAY, "tap btnClose\nwait 0.5\n"},
     {Step::PLAY, "tap btnHome\nwait 0.5\n"}},
    // The season pass's rewards that are due, claimed at once.
    {{Step::PLAY, "tap btnMatchToken\nwait 2\n"},
     {Step::PLAY, "tap btnOnceReward\nwait 4\n"},
     {Step::PLAY, "tap txtContinue\nwait 0.5\n"},
     {Step::PLAY, "tap btnBack\nwait 0.5\n"}},
    // The gold offer of the home page, bought with real money: paid once, granted once.
    {{Step::PLAY, "tap btnPurchaseGold\nwait 1\n"},
     {Step::PLAY, "service purchase paid\ntap btnBuy\nwait 2\n"},
     {Step::PLAY, "tap txtContinue\nwait 0.5\n"},
     {Step::PLAY, "tap btnClose\nwait 0.5\n"}},
    {{Step::PLAY, "tap btnPoker\nwait 1\n"},
     {Step::PLAY, "tap frmStart1.btnStart\nwait 12\n"},
     {Step::PLAY, "tap btnAddWagerOpenCard\nwait 3\n"},
     {Step::PLAY, "tap btnDiscard\n"},
     {Step::PLAY, "tap btnConfirm\nwait 1\n"},
     {Step::PLAY, "tap btnClose\n"}},
};

// The notes that a pop-up or a guide was shown. The home page opens its offers by itself frames
// after the deed that leads there, such as leaving a battle, and a guide is noted as read when it
// is closed, seconds after the deal of a poker hand; each is saved in a frame of its own, and each
// half is whole without the other. A kill before the note only shows the offer or the guide again,
// or not at all: the offer has taken no payment and granted nothing, and the deed before it is
// saved whole. So the state after an action may keep these notes from before it.
bool NotesAShowing(std::string_view key) {
    static constexpr std::string_view NOTES[] = {
        "TexasHoldemPokerShowed",  "EquipGiftAutoPopupWindow_", "EquipGiftWindowLastOpenTime_",
        "EquipGiftDropInfo_",      "HeroGiftAutoPopupWindow_",  "HeroGiftWindowLastOpenTime_",
        "PetGiftAutoPopupWindow_", "PetGiftWindowLastOpenTime_"};
    return std::ranges::any_of(NOTES,
                               [key](std::string_view note) { return key.starts_with(note); });
}

// What the idle rewards gather by themselves as time passes, a few coins at a time, each gathering
// in a frame of its own: while an action does not claim them, they may lag behind it.
bool Gathers(std::string_view key) {
    static constexpr std::string_view GATHERED[] = {
        "TimeRewardLastAddCoinTime", "TimeRewardRewardCoin", "TimeRewardRewardExperience",
        "TimeRewardLastDropItemTime", "TimeRewardDropedItem"};
    return std::ranges::find(GATHERED, key) != std::end(GATHERED);
}

// What an action did, as the reference run shows it.
enum class Deed {
    BUYING,
    PAYING,
    MERGING,
    FIGHTING,
    EXPEDITION_STEP,
    SWEEPING,
    SPINNING,
    POKER_HAND,
    PASS_CLAIM,
    RESTORING,
    UPLOADING,
    OTHER
};
constexpr Deed DEEDS[] = {Deed::BUYING,          Deed::PAYING,    Deed::MERGING,   Deed::FIGHTING,
                          Deed::EXPEDITION_STEP, Deed::SWEEPING,  Deed::SPINNING,  Deed::POKER_HAND,
                          Deed::PASS_CLAIM,      Deed::RESTORING, Deed::UPLOADING, Deed::OTHER};

std::string_view NameOf(Deed deed) {
    switch (deed) {
        case Deed::BUYING: return "buying";
        case Deed::PAYING: return "paying real money";
        case Deed::MERGING: return "merging";
        case Deed::FIGHTING: return "fighting";
        case Deed::EXPEDITION_STEP: return "an expedition step";
        case Deed::SWEEPING: return "an activity sweep";
        case Deed::SPINNING: return "a roulette spin";
        case Deed::POKER_HAND: return "a poker hand";
        case Deed::PASS_CLAIM: return "a pass claim";
        case Deed::RESTORING: return "restoring";
        case Deed::UPLOADING: return "uploading";
        case Deed::OTHER: return "other";
    }
    return "";
}

int IntOf(const Values& state, std::string_view key) {
    const Json* value = state.Find(key);
    return value && value->IsNumber() ? value->AsInt() : 0;
}

int BagSize(const Values& state) {
    const Json* bag = state.Find("UnequipEquipInfoList");
    try {
        return bag && bag->IsText() ? Json::Parse(bag->AsText()).items().Count() : 0;
    } catch (const Fault&) {
        return 0;
    }
}

// The season pass's levels whose rewards are claimed, on either track.
int ClaimsOf(const Values& state) {
    const Json* pass = state.Find("MatchTokeInfo");
    try {
        if (!pass || !pass->IsText()) return 0;
        const Json info = Json::Parse(pass->AsText());
        return info.At("normalDraws").items().Count() + info.At("highDraws").items().Count();
    } catch (const Fault&) {
        return 0;
    }
}

// How the states name the session that came with the cloud's save.
constexpr const char* CLOUDS_SESSION = "the cloud's";

// A restore takes the session of the upload that made the cloud's save; an upload makes a new one.
Deed DeedOf(Step step, const Values& before, const Values& after) {
    if (step == Step::SYNC) {
        const auto cloudsIn = [&](const Values& state) {
            const Json* session = state.Find("FirebaseRemoteSyncSession");
            return session && *session == Json(CLOUDS_SESSION);
        };
        if (cloudsIn(after) && !cloudsIn(before)) return Deed::RESTORING;
        return IntOf(after, "FirebaseRemoteSyncId") != IntOf(before, "FirebaseRemoteSyncId")
                   ? Deed::UPLOADING
                   : Deed::OTHER;
    }
    List<std::string> changed;
    for (const Values* side : {&before, &after})
        for (const Json::Member& entry : side->members()) {
            const Json* other = (side == &before ? after : before).Find(entry.name);
            if ((!other || !(*other == entry.value)) && !changed.Contains(entry.name))
                changed.Add(entry.name);
        }
    const auto changes = [&](std::string_view prefix) {
        return changed.Any([prefix](const std::string& key) { return key.starts_with(prefix); });
    };
    if (IntOf(after, "IapPurchaseCount") > IntOf(before, "IapPurchaseCount")) return Deed::PAYING;
    if (changes("Expedition")) return Deed::EXPEDITION_STEP;
    if (IntOf(after, "SweepedCountToday") > IntOf(before, "SweepedCountToday"))
        return Deed::SWEEPING;
    if (changes("SuperRoulette")) return Deed::SPINNING;
    if (changes("TexasHoldemPoker")) return Deed::POKER_HAND;
    if (ClaimsOf(after) > ClaimsOf(before)) return Deed::PASS_CLAIM;
    if (changes("Battle") || changes("Section")) return Deed::FIGHTING;
    const bool spent = IntOf(after, "TotalUseCoin") > IntOf(before, "TotalUseCoin") ||
                       IntOf(after, "TotalUseDiamond") > IntOf(before, "TotalUseDiamond") ||
                       IntOf(after, "CoinCount") < IntOf(before, "CoinCount") ||
                       IntOf(after, "DiamondCount") < IntOf(before, "DiamondCount");
    if (spent) return Deed::BUYING;
    // Three pieces become one.
    if (BagSize(after) <= BagSize(before) - 2) return Deed::MERGING;
    return Deed::OTHER;
}

// An upload names its session at random, so two runs of one script name different ones. What counts
// is which session it is: the one that came with the cloud's save, or the first, the second... that
// the run made. Given the states of a run in order, this names each state's session so.
class Sessions {
public:
    explicit Sessions(const Json& cloud) { _seen.Add(cloud); }

    Values Named(Values state) {
        const Json* session = state.Find(KEY);
        if (!session) return state;
        int index = _seen.IndexOf(*session);
        if (index < 0) {
            index = _seen.Count();
            _seen.Add(*session);
        }
        state.Set(KEY, index == 0 ? Json(CLOUDS_SESSION) : Json(Format("the run's {0}.", index)));
        return state;
    }

private:
    static constexpr std::string_view KEY = "FirebaseRemoteSyncSession";
    List<Json> _seen;
};

// The answers of a run of the game, and when each came, in seconds from the start.
struct Answers {
    List<Json> answers;
    List<double> seconds;
};

// Kills the game so many seconds after it has given so many answers.
struct Kill {
    int answers;
    double seconds;
};

class KillTest : public testing::Test {
protected:
    void SetUp() override {
        {
            Driver driver(Save(_start));
            FaultPlay::Fill(FaultPlay::SaveKind::RICH);
        }
        PrepareCloud();
        if (HasFatalFailure()) return;
        RandomStream dice(FaultPlay::Seed());
        std::string script = Format("seed {0}\nstart\nprefs\n", FaultPlay::Seed());
        _ends.Add(SETUP_ANSWERS - 1);
        const auto add = [&](Step step, const std::string& lines) {
            script += lines + "prefs\n";
            _steps.Add(step);
            _ends.Add(_ends.back() + static_cast<int>(std::ranges::count(lines, '\n')) + 1);
        };
        const auto go = [&](const Steps& visit) {
            for (const Steps* steps : {&WAY_HOME, &visit})
                for (const auto& [step, lines] : *steps) add(step, lines);
        };
        for (const Steps& visit : VISITS) go(visit);
        go(VISITS[0]);
        for (size_t visit = 0; _steps.Count() < ACTIONS;) {
            if (dice.Range(0, VISIT_EVERY) > 0) {
                add(Step::PLAY, "monkey 1\n");
            } else {
                go(VISITS[visit++ % std::size(VISITS)]);
            }
        }
        // Last, the errors that the game logged, of which there should be none.
        Files::Write(_script, script + "errors\n");
    }

    static fs::path Save(const TempFolder& home) { return home.path() / "tarnwick/save.db"; }
    static fs::path ServerOf(const fs::path& home) { return home / "tarnwick/server"; }

    // Another game of the same player puts its save in the cloud that each run starts from: as
    // rich, so that there is still something to merge after a restore, but with other balances.
    void PrepareCloud() {
        TempFolder other;
        {
            Driver driver(Save(other));
            FaultPlay::Fill(FaultPlay::SaveKind::RICH);
            Prefs::SetInt(PrefsKey::OWN_COIN_COUNT, 7'000'000);
            Prefs::SetInt(PrefsKey::OWN_DIAMOND_COUNT, 700'000);
            Prefs::SetInt(PrefsKey::PLAYER_LEVEL, 25);
        }
        Files::Write(_scripts.path() / "upload",
                     "start\nservice signin ok\nopen SettingWindow\ntap btnSyncData\nwait 1\n"
                     "get FirebaseRemoteSyncId\nget FirebaseRemoteSyncSession\n");
        const Answers uploaded =
            Spawn(other.path(), ServerOf(_start.path()), _scripts.path() / "upload", std::nullopt);
        ASSERT_EQ(uploaded.answers.Count(), 7);
        ASSERT_EQ(uploaded.answers[5], Json(1)) << "the other game uploaded nothing";
        _cloudSession = uploaded.answers[6];
    }

    // Runs the game on the script, with its save and server in `home`, and reads its answers as
    // they come; a kill stops it midway. Its log goes to `log`, if given.
    static Answers Spawn(const fs::path& home, const fs::path& server, const fs::path& script,
                         std::optional<Kill> kill, const fs::path& log = "/dev/null") {
        const std::string playtest =
            (fs::canonical("/proc/self/exe").parent_path() / "playtest").string();
        List<std::string> variables{"XDG_DATA_HOME=" + home.string(),
                                    "TARNWICK_SERVER_DIR=" + server.string()};
        for (char** each = environ; *each; ++each) {
            const std::string_view variable = *each;
            if (!variable.starts_with("XDG_DATA_HOME=") &&
                !variable.starts_with("TARNWICK_SERVER_DIR="))
                variables.Add(std::string(variable));
        }
        std::vector<char*> environment;
        for (std::string& each : variables) environment.push_back(each.data());
        environment.push_back(nullptr);
        char* arguments[] = {const_cast<char*>(playtest.c_str()), nullptr};

        int ends[2];
        if (pipe(ends) != 0) Fail("no pipe for the game's answers");
        const int input = open(script.c_str(), O_RDONLY | O_CLOEXEC);
        const int quiet = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const Clock::time_point began = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            dup2(input, STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execve(arguments[0], arguments, environment.data());
            _exit(127);
        }
        close(ends[1]);
        close(input);
        close(quiet);
        if (child < 0) Fail("the game did not start");

        // The answers are read as they come and parsed at the end, so that the game never waits
        // for the pipe and the times are the game's own.
        std::string output;
        size_t scanned = 0;
        List<double> seconds;
        std::optional<Clock::time_point> deadline;
        for (;;) {
            if (kill && !deadline && seconds.Count() >= kill->answers)
                deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(kill->seconds));
            std::optional<timespec> wait;
            if (deadline) {
                const auto left = std::max(*deadline - Clock::now(), Clock::duration::zero());
                if (left == Clock::duration::zero()) {
                    ::kill(child, SIGKILL);
                    kill.reset();
                    deadline.reset();
                } else {
                    const auto nanoseconds =
                        std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
                    wait = timespec{nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000};
                }
            }
            pollfd readable{ends[0], POLLIN, 0};
            if (ppoll(&readable, 1, wait ? &*wait : nullptr, nullptr) == 0) continue;
            char buffer[1 << 16];
            const ssize_t count = read(ends[0], buffer, sizeof buffer);
            if (count <= 0) break;
            output.append(buffer, count);
            const double now = std::chrono::duration<double>(Clock::now() - began).count();
            for (size_t end; (end = output.find('\n', scanned)) != std::string::npos;) {
                seconds.Add(now);
                scanned = end + 1;
            }
        }
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        Answers run{.answers = {}, .seconds = seconds};
        for (const std::string& line : Text::Split(output.substr(0, scanned), '\n')) {
            if (line.empty()) continue;
            const Json answer = Json::Parse(line);
            const Json* value = answer.Find("value");
            run.answers.Add(value ? *value : answer.At("error"));
        }
        // What a kill cut off is no answer.
        return run;
    }

    Answers Play(const TempFolder& home, std::optional<Kill> kill,
                 const fs::path& log = "/dev/null") {
        fs::copy(_start.path(), home.path(), fs::copy_options::recursive);
        return Spawn(home.path(), ServerOf(home.path()), _script, kill, log);
    }

    // What a run logged as going wrong, the latest last.
    static std::string TroublesIn(const fs::path& log) {
        constexpr int SHOWN = 30;
        List<std::string> troubles;
        for (const std::string& line : Text::Split(Files::Read(log).value_or(""), '\n'))
            if (line.find(" error: ") != std::string::npos ||
                line.find(" warning: ") != std::string::npos)
                troubles.Add(line);
        while (troubles.Count() > SHOWN) troubles.RemoveAt(0);
        return Text::Join(troubles, "\n");
    }

    static Values Opened(const TempFolder& home) {
        Driver driver(Save(home));
        Values all = Json::Object();
        for (const std::string& key : Prefs::Keys())
            all.Set(key, std::visit([](const auto& held) { return Json(held); }, *Prefs::Get(key)));
        return Progress(all);
    }

    // Which track the next scene plays is chosen as that scene loads, frames after the action that
    // leads there; that the store has shown its gift offers is noted once they have been in view
    // for a while, whatever the player does meanwhile. Neither is part of the player's progress.
    static Values Progress(const Values& all) {
        Values kept = Json::Object();
        for (const Json::Member& entry : all.members())
            if (entry.name != "BackMusicIndex" && entry.name != "StoreShowedThemeGift")
                kept.Set(entry.name, entry.value);
        return kept;
    }

    // Whether the save holds the state after the action, but perhaps for notes that a pop-up or a
    // guide was shown and for the idle rewards gathered meanwhile, which keep their values from
    // before it.
    static constexpr std::string_view IDLE_CLAIM = "TimeRewardLastRewardTime";
    static bool After(const Values& saved, const Values& before, const Values& after) {
        if (saved == after) return true;
        List<std::string> names;
        for (const Values* side : {&saved, &before, &after})
            for (const Json::Member& entry : side->members())
                if (!names.Contains(entry.name)) names.Add(entry.name);
        const bool claimsIdleRewards = !Same(before.Find(IDLE_CLAIM), after.Find(IDLE_CLAIM));
        return !names.Any([&](const std::string& name) {
            const Json* kept = saved.Find(name);
            const bool mayLag = NotesAShowing(name) || (Gathers(name) && !claimsIdleRewards);
            return !Same(kept, after.Find(name)) && !(mayLag && Same(kept, before.Find(name)));
        });
    }

    static bool Same(const Json* one, const Json* other) {
        return one && other ? *one == *other : one == other;
    }

    // What makes the save neither state: the keys whose value, or whose absence, it shares with
    // neither, else the keys it keeps from before the action beside those it keeps from after it.
    static std::string Torn(const Values& saved, const Values& before, const Values& after) {
        const auto same = [](const Json* one, const Json* other) {
            return one && other ? *one == *other : one == other;
        };
        List<std::string> names, neither, earlier, later;
        for (const Values* side : {&saved, &before, &after})
            for (const Json::Member& entry : side->members())
                if (!names.Contains(entry.name)) names.Add(entry.name);
        for (const std::string& name : names) {
            const Json* kept = saved.Find(name);
            const bool asBefore = same(kept, before.Find(name));
            const bool asAfter = same(kept, after.Find(name));
            const std::string shown = kept ? name : name + " (missing)";
            if (!asBefore && !asAfter) neither.Add(shown);
            if (asBefore && !asAfter) earlier.Add(shown);
            if (asAfter && !asBefore) later.Add(shown);
        }
        if (neither.Count() > 0) return Text::Join(neither, ", ");
        return "as before in " + Text::Join(earlier, ", ") + "; as after in " +
               Text::Join(later, ", ");
    }

    TempFolder _start;
    TempFolder _scripts;
    fs::path _script = _scripts.path() / "script";
    // What each action is, and the index of the look at the save that ends it; the first look,
    // before any action, leads the list.
    List<Step> _steps;
    List<int> _ends;
    // Which upload made the cloud's save.
    Json _cloudSession;
};

TEST_F(KillTest, TheSaveHoldsTheStateBeforeOrAfterEachAction) {
    const uint64_t seed = FaultPlay::Seed();
    SCOPED_TRACE(Format("seed {0}", seed));
    TempFolder reference;
    const fs::path referenceLog = _scripts.path() / "reference.log";
    const Answers played = Play(reference, std::nullopt, referenceLog);
    ASSERT_EQ(played.answers.Count(), _ends.back() + 2);
    EXPECT_EQ(played.answers.back(), Json::Array()) << TroublesIn(referenceLog);
    // Before the first action, and after each.
    Sessions sessions(_cloudSession);
    List<Values> states;
    for (const int end : _ends) states.Add(sessions.Named(Progress(played.answers[end])));
    // A kill while the game quits may find what quitting saves, such as the battle's time so far.
    const Values quit = sessions.Named(Opened(reference));

    const int actions = _steps.Count();
    List<Deed> deeds;
    std::map<Deed, List<int>> done;
    for (int action = 0; action < actions; ++action) {
        deeds.Add(DeedOf(_steps[action], states[action], states[action + 1]));
        done[deeds.back()].Add(action);
    }
    // Each kind of deed that random play did gets its turn; the rest get none.
    List<Deed> turns;
    for (const Deed deed : DEEDS)
        if (done.contains(deed)) turns.Add(deed);
    // Every mode has its deeds among them.
    List<std::string> missing;
    for (const Deed deed : {Deed::RESTORING, Deed::PAYING, Deed::EXPEDITION_STEP, Deed::SWEEPING,
                            Deed::SPINNING, Deed::POKER_HAND, Deed::PASS_CLAIM})
        if (!done.contains(deed)) missing.Add(std::string(NameOf(deed)));
    ASSERT_THAT(missing, testing::IsEmpty()) << "no action did these; the reference run logged:\n"
                                             << TroublesIn(referenceLog);

    RandomStream dice(seed);
    // How many kills found the state before the action, and how many the state after it.
    std::map<Deed, std::pair<int, int>> killed;
    int atTheEnd = 0;
    const int kills = FaultPlay::Count("TARNWICK_KILLS", static_cast<int>(turns.Count()));
    for (int kill = 0; kill < kills; ++kill) {
        const List<int>& candidates = done[turns[kill % turns.Count()]];
        const int target = candidates[dice.Range(0, candidates.Count())];
        const int from = _ends[target] + 1;
        const double length = played.seconds[_ends[target + 1]] - played.seconds[from - 1];
        const double moment = dice.Range(0.0f, static_cast<float>(length));
        SCOPED_TRACE(Format("killed {0} s into action {1}", moment, target + 1));
        TempFolder home;
        const Answers cut = Play(home, Kill{from, moment});
        const int answered = cut.answers.Count();
        ASSERT_GE(answered, SETUP_ANSWERS);
        Sessions own(_cloudSession);
        for (const int end : _ends)
            if (end < answered) own.Named(Progress(cut.answers[end]));
        const Values saved = own.Named(Opened(home));
        // The action under way, or the last one when the kill came as the game quit.
        int action = 0;
        while (action < actions - 1 && _ends[action + 1] < answered) ++action;
        if (_ends.back() < answered) ++atTheEnd;
        const bool before = saved == states[action];
        const bool after = After(saved, states[action], states[action + 1]) ||
                           (action == actions - 1 && saved == quit);
        ++(before ? killed[deeds[action]].first : killed[deeds[action]].second);
        if (!before && !after)
            ADD_FAILURE() << "action " << action + 1 << " (" << NameOf(deeds[action])
                          << ") is half saved: " << Torn(saved, states[action], states[action + 1]);
        Driver driver(Save(home));
        driver.Start();
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    }
    std::cout << "kills, as before and as after the action:\n";
    for (const Deed deed : DEEDS)
        std::cout << Format("  {0}: {1} and {2}, in {3} actions\n", NameOf(deed),
                            killed[deed].first, killed[deed].second, done[deed].Count());
    std::cout << Format("  {0} as the game quit; the actions took {1} s\n", atTheEnd,
                        played.seconds.back() - played.seconds[SETUP_ANSWERS - 1]);
}

}  // namespace
}  // namespace tarnwick
