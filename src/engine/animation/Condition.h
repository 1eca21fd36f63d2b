#pragma once

#include <string_view>

namespace tarnwick {

// One word of a transition's `when`: "IsShoot", "!IsDie", "Blend<6" or "Blend>1".
struct Condition {
    enum class Test { SET, CLEAR, BELOW, ABOVE };

    // Takes the first word off `conditions`. Throws if it is malformed.
    static Condition Take(std::string_view& conditions);

    bool HoldsFor(float value) const;

    std::string_view parameter;
    Test test = Test::SET;
    float limit = 0;
};

}  // namespace tarnwick
