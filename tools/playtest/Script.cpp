/*
 * Turns lines of text into calls on the driver and answers them in JSON. RunScript reads the
 * commands one by one and hands them to RunCommand, which looks up the first word in a table,
 * checks the number of arguments and runs the entry's action. Failures travel as exceptions up to
 * RunScript, which turns them into answers, so a failed command does not end the script. The
 * driver carries the game's state from one command to the next.
 */
#include "playtest/Script.h"

#include <istream>
#include <ostream>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/data/DateTime.h"
#include "engine/data/Prefs.h"
#include "playtest/Bot.h"
#include "playtest/CommandLine.h"
#include "playtest/Driver.h"
#include "playtest/MapWalker.h"

namespace tarnwick {
namespace {

using Line = const CommandLine&;

Json ToJson(const List<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

Json ToJson(const FrameStats& stats) {
    return Json::Object({{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}});
}

// A missing key gives null, and a stored value keeps its own type in the JSON.
Json Preference(const std::string& key) {
    const std::optional<Prefs::Value> value = Prefs::Get(key);
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Json AllPreferences() {
    Json all = Json::Object();
    for (const std::string& key : Prefs::Keys()) all.Set(key, Preference(key));
    return all;
}

// The kind the value parses as picks the stored type: 3 becomes an integer, 0.5 a float, and
// anything else, such as true, is kept as the text given.
void SetPreference(Line line) {
    switch (line.Value(1).kind()) {
        case Json::Kind::INTEGER: Prefs::SetInt(line.Text(0), line.Value(1).AsInt()); break;
        case Json::Kind::REAL: Prefs::SetFloat(line.Text(0), line.Value(1).AsFloat()); break;
        default: Prefs::SetString(line.Text(0), line.Text(1));
    }
    Prefs::Commit();
}

void DeletePreference(Line line) {
    Prefs::DeleteKey(line.Text(0));
    Prefs::Commit();
}

// The network is switched and stays so, while the other services are given an outcome through
// SetNext.
void SetService(LocalConditions& conditions, const std::string& name, const std::string& outcome) {
    using enum LocalConditions::Request;
    struct Words {
        std::string_view name;
        LocalConditions::Request request;
        // In the order of LocalConditions::Outcome.
        List<std::string> outcomes;
    };
    // The position of a word is cast straight to the outcome, so "cancelled" for a purchase is
    // outcome 1. Reordering the words or the enum alone would silently change what a script asks
    // for.
    const Words SERVICES[] = {{"ad", AD, {"rewarded", "skipped", "failed"}},
                              {"purchase", PURCHASE, {"paid", "cancelled", "failed"}},
                              {"signin", SIGN_IN, {"ok", "cancelled", "failed"}}};

    // Any other word for the network matches nothing in the table either, and ends in the failure
    // below.
    if (name == "network" && (outcome == "up" || outcome == "down")) {
        conditions.networkUp = outcome == "up";
        return;
    }
    for (const Words& service : SERVICES) {
        if (service.name != name || !service.outcomes.Contains(outcome)) continue;
        return conditions.SetNext(service.request,
                                  LocalConditions::Outcome{service.outcomes.IndexOf(outcome)});
    }
    Fail("there is no service {0} with the outcome {1}", name, outcome);
}

// Reads two arguments in a row, so a drag's points start at 0 and 2, and its seconds are argument
// 4.
Vec2 PointAt(Line line, int index) { return {line.Number(index), line.Number(index + 1)}; }

// Pairs a usage text with an action. The usage is more than help: its first word is the command's
// name, and the count of the rest sets how many arguments are accepted.
struct Command {
    // A command that gives nothing answers null.
    template <class F>
    Command(std::string_view usage, F action) : usage(Text::Words(usage)) {
        // Wraps actions of differing return types into one signature, so that they fit in one
        // list.
        run = [action](Driver& driver, Line line) -> Json {
            // Must be decided at compile time, as a void result cannot be converted to JSON.
            if constexpr (std::is_void_v<decltype(action(driver, line))>) {
                action(driver, line);
                return {};
            } else {
                return action(driver, line);
            }
        };
    }

    // The command's word is not counted. "shot FILE [WIDTH]" takes two arguments or one, "tap
    // PATH" exactly one.
    bool Accepts(int argumentCount) const {
        const int most = usage.Count() - 1;
        return argumentCount == most ||
               (argumentCount == most - 1 && usage.back().starts_with('['));
    }

    // The word, then the arguments' names; the last is optional if it is in brackets.
    List<std::string> usage;
    std::function<Json(Driver&, Line)> run;
};

// A new command needs only an entry here; whatever its action returns becomes the answer's value.
// An action with an optional argument has to check the count before reading it.
const List<Command>& Commands() {
    static const List<Command> COMMANDS{
        {"seed N", [](Driver& d, Line l) { d.Seed(l.Value(0).AsLong()); }},
        {"clock TIME", [](Driver&, Line l) { Clock::Set(DateTime::Parse(l.Text(0))); }},
        {"set KEY VALUE", [](Driver&, Line l) { SetPreference(l); }},
        {"unset KEY", [](Driver&, Line l) { DeletePreference(l); }},
        {"get KEY", [](Driver&, Line l) { return Preference(l.Text(0)); }},
        {"prefs", [](Driver&, Line) { return AllPreferences(); }},
        {"start", [](Driver& d, Line) { return d.Start(); }},
        {"launch", [](Driver& d, Line) { d.Launch(); }},
        {"stop", [](Driver& d, Line) { d.Stop(); }},
        {"frames N", [](Driver& d, Line l) { d.RunFrames(l.Integer(0)); }},
        {"wait SECONDS", [](Driver& d, Line l) { d.Wait(l.Number(0)); }},
        {"scene", [](Driver& d, Line) { return d.scene(); }},
        {"windows", [](Driver& d, Line) { return ToJson(d.windows()); }},
        {"open WINDOW", [](Driver& d, Line l) { d.Open(l.Text(0)); }},
        {"ui [PATH]", [](Driver& d, Line l) { return d.Describe(l.count() > 0 ? l.Text(0) : ""); }},
        {"tap PATH", [](Driver& d, Line l) { d.Tap(l.Text(0)); }},
        {"rightclick PATH", [](Driver& d, Line l) { d.RightClick(l.Text(0)); }},
        {"hover X Y", [](Driver& d, Line l) { d.Hover(PointAt(l, 0)); }},
        {"drag X1 Y1 X2 Y2 SECONDS",
         [](Driver& d, Line l) { d.Drag(PointAt(l, 0), PointAt(l, 2), l.Number(4)); }},
        {"type TEXT", [](Driver& d, Line l) { d.Type(l.Text(0)); }},
        {"fight SECONDS", [](Driver& d, Line l) { return ToJson(Bot(d).Fight(l.Number(0))); }},
        {"walk STEPS", [](Driver& d, Line l) { return ToJson(MapWalker(d).Walk(l.Integer(0))); }},
        {"monkey N", [](Driver& d, Line l) { return ToJson(d.Monkey(l.Integer(0))); }},
        {"remote KEY VALUE", [](Driver& d, Line l) { d.SetRemoteValue(l.Text(0), l.Text(1)); }},
        {"service NAME OUTCOME",
         [](Driver& d, Line l) { SetService(d.conditions(), l.Text(0), l.Text(1)); }},
        {"shot FILE [WIDTH]",
         [](Driver& d, Line l) {
             return ToJson(l.count() > 1 ? d.Shot(l.Text(0), l.Integer(1)) : d.Shot(l.Text(0)));
         }},
        {"frametime SECONDS",
         [](Driver& d, Line l) { return Json::Object({{"ms", d.FrameTime(l.Number(0))}}); }},
        {"show TEMPLATE FILE",
         [](Driver& d, Line l) { return ToJson(d.ShowTemplate(l.Text(0), l.Text(1))); }},
        {"component NAME FILE",
         [](Driver& d, Line l) { return ToJson(d.ShowComponent(l.Text(0), l.Text(1))); }},
        {"errors", [](Driver& d, Line) { return ToJson(d.Errors()); }},
    };
    return COMMANDS;
}

}  // namespace

// The count is checked before the action runs, so actions may read their required arguments by
// index without checking.
Json RunCommand(Driver& driver, std::string_view text) {
    const CommandLine line(text);
    const Command* command =
        Commands().Find([&](const Command& each) { return each.usage.front() == line.word(); });
    if (!command) Fail("there is no command {0}", line.word());
    if (!command->Accepts(line.count())) Fail("usage: {0}", Text::Join(command->usage, " "));
    return command->run(driver, line);
}

bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        // Blank lines get no answer, so answers pair up with the commands that are not blank.
        if (Text::Trim(line).empty()) continue;
        Json answer;
        // Catches every standard exception, not just Fault, so that a parse error in an argument
        // is also answered and the next command still runs.
        try {
            answer = Json::Object({{"ok", true}, {"value", RunCommand(driver, line)}});
        } catch (const std::exception& failure) {
            answer = Json::Object({{"ok", false}, {"error", failure.what()}});
            allSucceeded = false;
        }
        // The flush matters when another program drives the script through a pipe and waits for
        // this answer before sending more.
        answers << answer.Dump() << std::endl;
    }
    // An input with no commands counts as success.
    return allSucceeded;
}

}  // namespace tarnwick
