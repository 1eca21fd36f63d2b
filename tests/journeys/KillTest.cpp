#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/system/Process.h"
#include "journeys/FaultPlay.h"
#include "support/game/PlayTest.h"

// The game killed at random moments of random play from a rich save, which buys, merges and
// fights: the save always opens, and holds what it held before the action under way or after it,
// never a part of it. TARNWICK_KILLS and TARNWICK_FAULT_SEED make the long run.
namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using Values = Json;

constexpr int ACTIONS = 60;
// Before the first action: seed, start and the first look at the save.
constexpr int SETUP_ANSWERS = 3;

class KillTest : public testing::Test {
protected:
    void SetUp() override {
        {
            Driver driver(Save(_start));
            FaultPlay::Fill(FaultPlay::SaveKind::RICH);
        }
        std::string script = Format("seed {0}\nstart\nprefs\n", FaultPlay::Seed());
        for (int action = 0; action < ACTIONS; ++action) script += "monkey 1\nprefs\n";
        Files::Write(_script, script);
    }

    static fs::path Save(const TempFolder& home) { return home.path() / "tarnwick/save.db"; }

    // The answers of the script, up to the end or to a kill so many seconds into the actions, and
    // how long the actions took.
    std::pair<List<Json>, double> Play(const TempFolder& home, std::optional<double> killAfter) {
        const fs::path playtest = fs::canonical("/proc/self/exe").parent_path() / "playtest";
        fs::copy(_start.path(), home.path(), fs::copy_options::recursive);
        const fs::path output = home.path() / "answers";
        const Process::Result timing = Process::Run(
            {"env", "XDG_DATA_HOME=" + home.path().string(), "sh", "-c", PLAY, playtest.string(),
             _script.string(), output.string(), killAfter ? Format("{0}", *killAfter) : "",
             std::to_string(SETUP_ANSWERS), std::to_string(SETUP_ANSWERS + 2 * ACTIONS)});
        List<Json> answers;
        for (const std::string& line : Text::Split(Files::Read(output).value_or(""), '\n')) {
            // The last line may have been cut by the kill.
            try {
                answers.Add(Json::Parse(line).At("value"));
            } catch (const Fault&) {
            }
        }
        return {answers, std::atof(timing.output.c_str())};
    }

    // Plays the script, waits for the answers of its set-up, and kills the game after the given
    // seconds, if any; prints the seconds until the last answer, which leave out the exit.
    static constexpr const char* PLAY = R"sh(
        game=$0 script=$1 answers=$2 kill=$3 setup=$4 all=$5
        : > "$answers"
        "$game" < "$script" > "$answers" 2>/dev/null & pid=$!
        answered() { [ "$(wc -l < "$answers")" -ge "$1" ] || ! kill -0 $pid 2>/dev/null; }
        until answered "$setup"; do sleep 0.01; done
        began=$(date +%s.%N)
        if [ -n "$kill" ]; then sleep "$kill"; kill -KILL $pid; fi
        until answered "$all"; do sleep 0.01; done
        awk "BEGIN { print $(date +%s.%N) - $began }"
        wait $pid)sh";

    static Values Opened(const TempFolder& home) {
        Driver driver(Save(home));
        Values all = Json::Object();
        for (const std::string& key : Prefs::Keys())
            all.Set(key, std::visit([](const auto& held) { return Json(held); }, *Prefs::Get(key)));
        return Progress(all);
    }

    // Which track the next scene plays is chosen as that scene loads, frames after the action that
    // leads there; it is no part of the player's progress.
    static Values Progress(const Values& all) {
        Values kept = Json::Object();
        for (const Json::Member& entry : all.members())
            if (entry.name != "BackMusicIndex") kept.Set(entry.name, entry.value);
        return kept;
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
};

TEST_F(KillTest, TheSaveHoldsTheStateBeforeOrAfterEachAction) {
    const uint64_t seed = FaultPlay::Seed();
    SCOPED_TRACE(Format("seed {0}", seed));
    TempFolder reference;
    const auto [answers, seconds] = Play(reference, std::nullopt);
    ASSERT_EQ(answers.Count(), SETUP_ANSWERS + 2 * ACTIONS);
    // After each action, from the one before the first.
    List<Values> states;
    for (int index = SETUP_ANSWERS - 1; index < answers.Count(); index += 2)
        states.Add(Progress(answers[index]));
    // A kill while the game quits may find what quitting saves, such as the battle's time so far.
    const Values quit = Opened(reference);

    RandomStream dice(seed);
    int duringActions = 0, atTheEnd = 0;
    const int kills = FaultPlay::Count("TARNWICK_KILLS", 5);
    for (int kill = 0; kill < kills; ++kill) {
        TempFolder home;
        const double moment = dice.Range(0.0f, static_cast<float>(seconds));
        SCOPED_TRACE(Format("killed after {0} s", moment));
        const int answered = Play(home, moment).first.Count();
        const Values saved = Opened(home);
        ASSERT_GE(answered, SETUP_ANSWERS);
        ++(answered < answers.Count() ? duringActions : atTheEnd);
        // The action under way, or the look after it.
        const int action = std::min((answered - SETUP_ANSWERS) / 2, ACTIONS - 1);
        const bool before = saved == states[action];
        const bool after = saved == states[action + 1] || (action == ACTIONS - 1 && saved == quit);
        if (!before && !after)
            ADD_FAILURE() << "action " << action + 1
                          << " is half saved: " << Torn(saved, states[action], states[action + 1]);
        Driver driver(Save(home));
        driver.Start();
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    }
    std::cout << "kills: " << duringActions << " during the actions, " << atTheEnd
              << " after the end, of " << seconds << " s\n";
}

}  // namespace
}  // namespace tarnwick
