/*
 * Compiles the statements of the `.tpl` sources into JSON files for templates and animators. It
 * takes three passes over the whole set: parse, declare, then expand and ship. Declarations from
 * all the files are therefore in the expander before the first statement is expanded, and the
 * order of the files does not decide what a statement can refer to.
 */
#include "Packer.h"
#include "Steps.h"
#include "templates/AnimatorCompiler.h"
#include "templates/Expander.h"
#include "templates/NodeCompiler.h"

namespace tarnwick {
namespace {

void Ship(Packer& packer, const Statement& statement) {
    const bool animator = statement.keyword == "animator";
    if (!animator && statement.keyword != "template") {
        statement.Fail("expected `template`, `animator`, `define` or `let`, not `" +
                       statement.keyword + "`");
    }
    const Json packed = animator ? CompileAnimator(statement) : CompileTemplate(statement);
    // The keyword doubles as the file's extension, as in "Door.template".
    statement.Blame(
        [&] { packer.Write(statement.Name() + "." + statement.keyword, packed.Dump()); });
}

}  // namespace

void PackTemplates(Packer& packer) {
    std::vector<Statement> sources;
    packer.ForEach("templates", ".tpl", [&](const Source& source) {
        std::ranges::move(ParseStatements(source.Read(), source.file.string()),
                          std::back_inserter(sources));
    });

    Expander expander;
    for (const Statement& line : sources)
        packer.Attempt(line.place.file, [&] { expander.Declare(line); });
    for (const Statement& line : sources) {
        packer.Attempt(line.place.file, [&] {
            for (const Statement& statement : expander.Expand(line)) Ship(packer, statement);
        });
    }
}

}  // namespace tarnwick
