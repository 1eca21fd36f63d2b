/*
 * Parses a transition's conditions one word at a time and tests each against a parameter's value;
 * a parsed condition points into the caller's text, which must outlive it.
 */
#include "engine/animation/Condition.h"

#include "engine/core/Fault.h"
#include "engine/core/Text.h"

namespace tarnwick {

Condition Condition::Take(std::string_view& conditions) {
    conditions = Text::Trim(conditions);
    const std::string_view word = conditions.substr(0, conditions.find(' '));
    conditions = Text::Trim(conditions.substr(word.size()));

    Condition condition{word};
    if (const size_t sign = word.find_first_of("<>"); sign != word.npos) {
        condition = {word.substr(0, sign), word[sign] == '<' ? Test::BELOW : Test::ABOVE,
                     ParseFloat(word.substr(sign + 1))};
    } else if (word.starts_with('!')) {
        condition = {word.substr(1), Test::CLEAR};
    }
    // Catches a blank text, a lone "!", and forms such as "!Blend<6" or "Blend==6", whose
    // parameter would keep the stray sign.
    if (condition.parameter.empty() || condition.parameter.find_first_of("!=") != word.npos) {
        Fail("\"{0}\" is no condition", word);
    }
    return condition;
}

bool Condition::HoldsFor(float value) const {
    switch (test) {
        case Test::SET: return value != 0;
        case Test::CLEAR: return value == 0;
        // Both limits are exclusive: at 6, neither "Blend<6" nor "Blend>6" holds.
        case Test::BELOW: return value < limit;
        case Test::ABOVE: return value > limit;
    }
    return false;
}

}  // namespace tarnwick
