#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>

#include "game/ads/EventParams.h"

// What the builders of AnalysticsUtil are written in. An event is its name and a list of fields:
//
//     Send("SWEEP_MAP", {Defaults, {"level", sectionId}, {"time", BattlesEntered}});
//
// Whatever can fail is given as a function, so that it runs under the sender's guard, and not at
// all for an event that is lost anyway.
namespace tarnwick::analytics {

class Field {
public:
    Field(std::string key, EventValue value);
    template <std::invocable Read>
    Field(std::string key, Read read)
        : _add([key = std::move(key), read](EventParams& params) { params.Set(key, read()); }) {}
    // A group, which adds keys of its own.
    template <std::invocable<EventParams&> Group>
    Field(Group group) : _add(std::move(group)) {}

    void AddTo(EventParams& params) const { _add(params); }

private:
    std::function<void(EventParams&)> _add;
};

using Fields = std::initializer_list<Field>;

void Add(EventParams& params, Fields fields);

// A field that is left out unless the condition holds.
Field If(bool condition, Field field);
// An id, reported as a number.
Field Number(std::string key, std::string id);
// "item1" for position 0.
std::string ItemKey(int position);

// Whether AnalysticsUtil::Init has run; before it, Send loses its event.
bool IsReady();
// A fault is logged as an error, and gives false.
bool Send(const std::string& name, Fields fields = {});
// The same, but a fault goes to the ordinary log.
void SendQuietly(const std::string& name, Fields fields);
void RunQuietly(const std::string& name, const std::function<void()>& work);
// Built now, and kept until the services have started.
void Queue(const std::string& name, Fields fields);

}  // namespace tarnwick::analytics
