/*
 * Plays out ad units locally: a load marks a unit as filled, and a show uses that fill up and
 * reaches Finish through a scripted outcome, the presenter's card or, with no presenter, as
 * skipped. Shows are journalled, and events go out through the server's Later instead of inside
 * the caller's call.
 */
#include "services/local/LocalAdMediation.h"

#include "services/Service.h"
#include "services/ServicePresenter.h"

namespace tarnwick {

LocalAdMediation::LocalAdMediation(LocalServer& server)
    : _server(server), _journal(server.deviceFolder(), "ads") {}

void LocalAdMediation::InitializeSdk() {
    // Without a key the kit stays unstarted and loads fail; once started, a repeated call sends
    // nothing.
    if (_started || _sdkKey.empty()) return;
    _started = true;
    _server.Later([this] { initialised.Send(); });
}

void LocalAdMediation::Load(AdUnitEvents& events, const std::string& adUnitId) {
    _server.Later([this, &events, adUnitId] {
        if (!_started) return events.loadFailed.Send(adUnitId, "the kit has not started");
        if (!_server.conditions().networkUp) return events.loadFailed.Send(adUnitId, "no fill");
        _filled.insert(adUnitId);
        events.loaded.Send(adUnitId);
    });
}

void LocalAdMediation::Show(AdUnitEvents& events, const std::string& adUnitId, bool rewarding) {
    using enum LocalConditions::Outcome;
    const auto fail = [this, &events, adUnitId](const std::string& message) {
        _journal.Append("display_failed", {{"unit", adUnitId}, {"reason", message}});
        _server.Later(
            [&events, adUnitId, message] { events.displayFailed.Send(adUnitId, message); });
    };
    // Erasing both tests and uses up the fill, so a show that fails further down still needs a new
    // load.
    if (_filled.erase(adUnitId) == 0) return fail("the unit holds no ad");

    const auto scripted = _server.conditions().TakeNext(LocalConditions::Request::AD);
    if (scripted == FAIL) return fail("the ad could not be shown");
    const Callback<bool> finish{
        this, [=, this, &events](bool watched) { Finish(events, adUnitId, rewarding, watched); }};
    // Only SUCCEED and CANCEL get this far, and CANCEL finishes as not watched.
    if (scripted) return _server.Later([finish, scripted] { finish(scripted == SUCCEED); });

    ServicePresenter* presenter = Service<ServicePresenter>::Find();
    if (!presenter) return _server.Later([finish] { finish(false); });
    presenter->ShowAd(CARD_SECONDS, finish);
}

void LocalAdMediation::Finish(AdUnitEvents& events, const std::string& adUnitId, bool rewarding,
                              bool watched) {
    _journal.Append(watched ? "watched" : "skipped", {{"unit", adUnitId}});
    // Never inside the presenter's call, which the show may still be in.
    _server.Later([&events, adUnitId, rewarding, watched] {
        // A skipped ad sends only hidden, which comes last in either case.
        if (watched) events.revenuePaid.Send(adUnitId, REVENUE_PER_VIEW);
        if (watched && rewarding) events.rewardReceived.Send(adUnitId);
        events.hidden.Send(adUnitId);
    });
}

}  // namespace tarnwick
