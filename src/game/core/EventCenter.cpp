#include "game/core/EventCenter.h"

#include "engine/core/Fault.h"
#include "engine/core/Global.h"
#include "game/core/EventTable.h"

namespace tarnwick {

namespace {

struct CenterTable : EventTable {};

EventTable& Table() { return GlobalState<CenterTable>(); }

const char* NameOf(SelfEventType eventType) {
    static constexpr const char* NAMES[] = {
#define SELF_EVENT(name) #name,
#include "game/core/SelfEventType.inc"
#undef SELF_EVENT
    };
    return NAMES[static_cast<int>(eventType)];
}

// A function without parameters listens to an event without arguments, and to no other.
const std::type_info& SignatureOf(const EventListener& listener) {
    return listener.signature() ? *listener.signature() : typeid(void());
}

// The signature of the event's listeners if it is not this one; otherwise null.
const std::type_info* Conflict(SelfEventType eventType, const std::type_info& signature) {
    const auto listeners = Table().Find(eventType);
    if (!listeners) return nullptr;
    for (const EventListener& listener : *listeners) {
        if (!listener) continue;
        return SignatureOf(listener) == signature ? nullptr : &SignatureOf(listener);
    }
    return nullptr;
}

}  // namespace

void EventCenter::AddListener(SelfEventType eventType, const EventListener& listener) {
    if (const auto* registered = Conflict(eventType, SignatureOf(listener))) {
        Fail("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
             NameOf(eventType), TypeName(*registered), TypeName(SignatureOf(listener)));
    }
    Table().Add(eventType, listener);
}

void EventCenter::RemoveListener(SelfEventType eventType, const EventListener& listener) {
    // A destroyed owner's listeners may have been swept away before it comes to remove them.
    if (listener && !Table().Find(eventType)) {
        Fail("移除监听错误：没有事件码{0}", NameOf(eventType));
    }
    if (const auto* registered = Conflict(eventType, SignatureOf(listener))) {
        Fail(
            "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{"
            "2}",
            NameOf(eventType), TypeName(*registered), TypeName(SignatureOf(listener)));
    }
    Table().Remove(eventType, listener);
}

int EventCenter::ListenerCount() { return Table().LivingCount(); }

void EventCenter::Deliver(SelfEventType eventType, const std::type_info& signature,
                          std::initializer_list<EventArgument> arguments) {
    if (Conflict(eventType, signature)) {
        Fail("广播事件错误：事件{0}对应委托具有不同的类型", NameOf(eventType));
    }
    Table().Send(eventType, arguments.begin());
}

}  // namespace tarnwick
