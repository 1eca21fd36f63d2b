/*
 * Plays the social network's part by writing events to a journal and answering through the
 * engine's queue, after the call has returned.
 */
#include "services/local/LocalSocial.h"

#include <utility>

#include "engine/scene/Engine.h"

namespace tarnwick {

void LocalSocial::Init(Action done) {
    Engine::Post(Action(&_lifetime, [this, done] {
        // The flag is read when the action runs, and `done` is called either way, so the caller
        // must ask IsInitialized.
        _initialized = !failsToStart;
        done();
    }));
}

void LocalSocial::ActivateApp() { _journal.Append("activate_app"); }

void LocalSocial::FetchDeferredAppLink(Callback<std::string> done) {
    // Emptied at the call itself, so a second fetch gets an empty link even before the first is
    // answered.
    Engine::Post([done, link = std::exchange(deferredAppLink, {})] { done(link); });
}

void LocalSocial::LogAppEvent(const std::string& name,
                              const Map<std::string, std::string>& parameters) {
    List<AnalyticsParameter> texts;
    for (const auto& [key, text] : parameters) texts.Add({key, text});
    _journal.Append(name, texts);
}

}  // namespace tarnwick
