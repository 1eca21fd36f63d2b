#pragma once

#include <map>
#include <string>
#include <vector>

#include "Statement.h"
#include "Variables.h"

namespace tarnwick {

// Works out the shorthand of template sources: variables, `define` and `use`, `variant`, `repeat`,
// `if` and `mirror`. What is left is plain statements, in which the reflected half of each `mirror`
// stands under a statement of its own.
class Expander {
public:
    static constexpr const char* REFLECTED = "(reflected)";

    // Declare the top-level lines of every source first: their definitions and variables are
    // visible to all. The lines must outlive this.
    void Declare(const Statement& line);
    std::vector<Statement> Expand(const Statement& line);

private:
    // The `use` that is being expanded.
    struct Use {
        const Statement& statement;
        const Variables& variables;
        const Use* outer;
        std::string trail;
        int depth;
    };
    using Output = std::vector<Statement>;

    void ExpandBlock(const std::vector<Statement>& lines, const Variables& outer, const Use* use,
                     Output& out);
    void ExpandVariants(const Statement& line, const Variables& variables, const Use* use,
                        Output& out);
    void ExpandLine(const Statement& line, const Variables& variables, const Use* use, Output& out);
    void ExpandUse(const Statement& head, const Use& use, Output& out);

    std::map<std::string, const Statement*> _definitions;
    Variables _globals;
};

}  // namespace tarnwick
