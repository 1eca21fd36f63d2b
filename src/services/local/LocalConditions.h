#pragma once

#include <map>
#include <optional>

namespace tarnwick {

// The circumstances under which the local services work. Tests and scripts change them, and keep
// them from one run of the game to the next.
class LocalConditions {
public:
    enum class Request { BACKEND_START, SIGN_IN, PURCHASE, AD };
    // CANCEL is also an ad that is skipped.
    enum class Outcome { SUCCEED, CANCEL, FAIL };

    // The next such request ends this way, and shows no sheet.
    void SetNext(Request request, Outcome outcome) { _next[request] = outcome; }
    // Nothing when it is for the player to decide.
    std::optional<Outcome> TakeNext(Request request) {
        const auto entry = _next.extract(request);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

    bool networkUp = true;
    // How long a request takes, in real time.
    float delaySeconds = 0;

private:
    std::map<Request, Outcome> _next;
};

}  // namespace tarnwick
