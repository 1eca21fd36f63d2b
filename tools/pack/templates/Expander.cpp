/*
 * Walks a tree of statements and rewrites it into plain ones, carrying a chain of variable scopes.
 * Each line passes through `ExpandVariants`, which decides how often it is expanded, and then
 * `ExpandLine`, which puts its variables in. A plain line is emitted with its expanded children,
 * while a control keyword emits its children straight into the output of its parent. `use` moves
 * on to the block of a definition, and `content` moves back to the lines of the caller.
 */
#include "Expander.h"

#include <fmt/format.h>

namespace tarnwick {
namespace {

constexpr int MAX_USE_DEPTH = 32;
// Bounds a single `repeat`; nested ones multiply.
constexpr int MAX_REPEATS = 2000;

// The line without its children, and with its variables put in.
Statement Substituted(const Statement& line, const Variables& variables, const std::string& trail) {
    // The children are left out because their variables are not all known yet: each is substituted
    // when its own scope exists.
    Statement head{line.place, line.keyword, line.arguments, line.settings, {}};
    // Set before anything can fail, so that the message also tells through which uses the line was
    // reached.
    head.place.trail = trail;
    head.Blame([&] {
        head.keyword = variables.Substitute(head.keyword);
        for (auto& argument : head.arguments) argument = variables.Substitute(argument);
        for (auto& setting : head.settings) setting.value = variables.Substitute(setting.value);
    });
    return head;
}

// One at a time, so that each value may build on those before it.
void Assign(const Statement& line, Variables& variables, const std::string& trail) {
    if (!line.arguments.empty())
        line.Fail(fmt::format("`{}` takes name=value pairs", line.keyword));
    for (const auto& setting : line.settings) {
        // A statement made up for one setting, so that a failure in its value is reported at the
        // line's place.
        const Statement one{.place = line.place, .settings = {setting}};
        variables.Set(setting.name, Substituted(one, variables, trail).settings[0].value);
    }
}

int RepeatCount(const Statement& head) {
    const auto count =
        head.settings.size() == 1 ? SpelledNumber(head.settings[0].value) : std::nullopt;
    if (!count || *count < 0 || *count > MAX_REPEATS) {
        head.Fail(
            fmt::format("`repeat` takes a counter and a count up to {}, as in i=5", MAX_REPEATS));
    }
    // The range was checked above, so the cast cannot overflow. A count of 0 is allowed and gives
    // nothing.
    return static_cast<int>(*count);
}

bool Holds(const Statement& head) {
    const auto& words = head.arguments;
    // Compared as text after substitution, so 1 and 1.0 differ.
    if (words.size() == 3 && words[1] == "is") return words[0] == words[2];
    const std::string value = head.Name();
    return !value.empty() && value != "0" && value != "false";
}

}  // namespace

std::vector<Statement> Expander::Expand(const Statement& line) {
    Output out;
    // These two give no output: they took effect in `Declare`.
    if (line.keyword != "define" && line.keyword != "let")
        ExpandVariants(line, _globals, nullptr, out);
    return out;
}

void Expander::Declare(const Statement& line) {
    if (line.keyword == "define") {
        // On a duplicate, `emplace` keeps the first definition, whose place the message can then
        // name.
        const auto [known, added] = _definitions.emplace(line.Name(), &line);
        if (!added)
            line.Fail(fmt::format("`{}` is already defined at {}", line.Name(),
                                  known->second->place.Text()));
    } else if (line.keyword == "let") {
        for (const auto& setting : line.settings) {
            // The sources share one set of globals, so a name may be set by one `let` line only. A
            // `let` inside a block has no such check.
            if (_globals.HasOwn(setting.name))
                line.Fail(fmt::format("`{}` is already set", setting.name));
        }
        // Worked out at once, so a global can build only on those declared before it.
        Assign(line, _globals, "");
    }
}

void Expander::ExpandBlock(const std::vector<Statement>& lines, const Variables& outer,
                           const Use* use, Output& out) {
    // A scope for this block: a `let` reaches the lines after it and ends with the block.
    Variables variables(&outer);
    for (const auto& line : lines) {
        if (line.keyword == "let") {
            Assign(line, variables, use ? use->trail : "");
        } else if (line.keyword != "variant") {
            ExpandVariants(line, variables, use, out);
        }
    }
}

// A line with two `variant` children comes out twice, each time with the settings of one of them
// as variables; without any, it comes out once. `ExpandBlock` skips the variants themselves, as
// they are dealt with here.
void Expander::ExpandVariants(const Statement& line, const Variables& variables, const Use* use,
                              Output& out) {
    bool varied = false;
    for (const auto& child : line.children) {
        if (child.keyword != "variant") continue;
        Variables own(&variables);
        Assign(child, own, use ? use->trail : "");
        ExpandLine(line, own, use, out);
        varied = true;
    }
    if (!varied) ExpandLine(line, variables, use, out);
}

void Expander::ExpandLine(const Statement& line, const Variables& variables, const Use* use,
                          Output& out) {
    const std::string trail = use ? use->trail : "";
    // The head has its values put in, while the children are still taken from the unsubstituted
    // line.
    Statement head = Substituted(line, variables, trail);
    Variables own(&variables);

    if (head.keyword == "use") {
        // The nearest use comes first in the trail, then those around it.
        const std::string longer = fmt::format(" (used at {}){}", line.place.Text(), trail);
        ExpandUse(head, {line, variables, use, longer, use ? use->depth + 1 : 0}, out);
    } else if (head.keyword == "content") {
        if (!use) head.Fail("`content` belongs inside a `define`");
        // The lines under the `use` were written by the caller, so they see the caller's variables
        // and not the parameters. Passing the outer use makes a `content` among them mean that of
        // the definition around the caller.
        ExpandBlock(use->statement.children, use->variables, use->outer, out);
    } else if (head.keyword == "repeat") {
        // The counter starts at 0: `i=3` expands the block with 0, 1 and 2.
        for (int i = 0, count = RepeatCount(head); i < count; ++i) {
            own.Set(head.settings[0].name, std::to_string(i));
            ExpandBlock(line.children, own, use, out);
        }
    } else if (head.keyword == "if" || head.keyword == "unless") {
        if (Holds(head) == (head.keyword == "if")) ExpandBlock(line.children, own, use, out);
    } else if (head.keyword == "each") {
        // Leaves no statement of its own, so its variants can repeat a group of lines.
        ExpandBlock(line.children, own, use, out);
    } else if (head.keyword == "mirror") {
        // The right half goes out as it is. The left half is expanded anew with the other side and
        // put under a reflected statement, which the compilers turn into mirrored values.
        own.Set("side", "R");
        ExpandBlock(line.children, own, use, out);
        own.Set("side", "L");
        head.keyword = REFLECTED;
        ExpandBlock(line.children, own, use, head.children);
        out.push_back(std::move(head));
    } else {
        ExpandBlock(line.children, own, use, head.children);
        out.push_back(std::move(head));
    }
}

void Expander::ExpandUse(const Statement& head, const Use& use, Output& out) {
    const auto found = _definitions.find(head.Name());
    if (found == _definitions.end())
        head.Fail(fmt::format("nothing is defined as `{}`", head.Name()));
    // The outermost use has depth 0, so 33 nested uses pass and the next one fails. It is reported
    // at the source line, as the head's trail would list every use on the way.
    if (use.depth > MAX_USE_DEPTH) use.statement.Fail(fmt::format("`{}` uses itself", head.Name()));
    const Statement& definition = *found->second;

    for (const auto& given : head.settings) {
        // Otherwise a misspelt name would silently leave the parameter at its default.
        if (!definition.Find(given.name))
            head.Fail(fmt::format("`{}` has no parameter `{}`", head.Name(), given.name));
    }
    // Based on the globals and not on the caller's variables: a definition sees nothing of the
    // caller but what it is given.
    Variables parameters(&_globals);
    for (const auto& parameter : definition.settings) {
        if (const std::string* given = head.Find(parameter.name)) {
            // Already substituted in the caller's scope, as part of the head.
            parameters.Set(parameter.name, *given);
        } else if (parameter.value.empty()) {
            // An empty default marks a parameter that must be given.
            head.Fail(fmt::format("`{}` needs its parameter `{}`", head.Name(), parameter.name));
        } else {
            // A default may build on the parameters listed before it in the definition, whatever
            // their order in the `use`.
            Assign({.place = definition.place, .settings = {parameter}}, parameters, use.trail);
        }
    }
    ExpandBlock(definition.children, parameters, &use, out);
}

}  // namespace tarnwick
