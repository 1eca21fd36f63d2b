/*
 * Builds events by running their fields in turn on empty parameters, and hands them to ThirdSDK.
 * Two flags gate the way out: nothing is sent until Init sets ready, and thirdDependencesOver
 * decides whether Queue sends an event or stores it. Stored events leave through SendTempEvents.
 */
#include "game/ads/EventSending.h"

#include "engine/core/Log.h"
#include "game/ads/AnalysticsUtil.h"
#include "game/core/GameModel.h"
#include "game/online/ThirdSDK.h"

namespace tarnwick {
namespace analytics {
namespace {

struct TempEvent {
    std::string eventName;
    EventParams dicParams;
};

struct Outbox {
    bool ready = false;
    List<TempEvent> lstTempEvent;
};

Outbox& outbox() { return GlobalState<Outbox>(); }

EventParams Build(Fields fields) {
    EventParams params;
    Add(params, fields);
    return params;
}

void BuildAndSend(const std::string& name, Fields fields) {
    ThirdSDK::SendAnalyticsEvent(name, Build(fields));
}

}  // namespace

// Wraps the fixed value in a function, so that it has the same form as a value read later.
Field::Field(std::string key, EventValue value)
    : Field(std::move(key), [value = std::move(value)] { return value; }) {}

void Add(EventParams& params, Fields fields) {
    for (const Field& field : fields) field.AddTo(params);
}

Field If(bool condition, Field field) {
    return [condition, field = std::move(field)](EventParams& params) {
        if (condition) field.AddTo(params);
    };
}

// The id is parsed only when the field is added, so this happens inside the guarded build.
Field Number(std::string key, std::string id) {
    return {std::move(key), [id = std::move(id)] { return ParseInt(id); }};
}

std::string ItemKey(int position) { return Format("item{0}", position + 1); }

bool IsReady() { return outbox().ready; }

// Before Init this returns false and the fields are not even read.
bool Send(const std::string& name, Fields fields) {
    return IsReady() && Guard(name, [&] { BuildAndSend(name, fields); });
}

void SendQuietly(const std::string& name, Fields fields) {
    RunQuietly(name, [&] { BuildAndSend(name, fields); });
}

void RunQuietly(const std::string& name, const std::function<void()>& work) {
    if (!IsReady()) return;
    try {
        work();
    } catch (const std::exception& fault) {
        Log::Info("{0}: {1}", name, fault.what());
    }
}

void Queue(const std::string& name, Fields fields) {
    if (GameModel::inst()->thirdDependencesOver) {
        Send(name, fields);
    } else {
        // Built now, so a stored event keeps the values of this moment. Storing does not need
        // ready to be set.
        Guard(name, [&] { outbox().lstTempEvent.Add({name, Build(fields)}); });
    }
}

}  // namespace analytics

void AnalysticsUtil::Init() { analytics::outbox().ready = true; }

void AnalysticsUtil::SendTempEvents() {
    // Before Init the list is left as it is, and its events wait for a later call.
    if (!analytics::IsReady()) return;
    Guard("SendTempEvents", [] {
        auto& waiting = analytics::outbox().lstTempEvent;
        for (const auto& [name, params] : waiting) {
            ThirdSDK::SendAnalyticsEvent(name, params);
        }
        waiting.clear();
    });
}

}  // namespace tarnwick
