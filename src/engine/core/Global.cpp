/*
 * Builds the globals on demand and records each one once its constructor has succeeded. A global
 * that is first used inside another's constructor is therefore recorded earlier, and tear-down,
 * which goes backwards, destroys it after the one that needed it.
 */
#include "engine/core/Global.h"

#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Owner.h"

namespace tarnwick {
namespace {

struct Entry {
    detail::GlobalSlot* slot;
    void (*destroy)(void*);
};

std::vector<Entry>& Entries() {
    static auto& entries = *new std::vector<Entry>;
    return entries;
}

}  // namespace

void* detail::CreateGlobal(GlobalSlot& slot, const std::type_info& type, void* (*create)(),
                           void (*destroy)(void*)) {
    if (slot.constructing) Fail("{0} is used during its own construction", TypeName(type));
    slot.constructing = true;
    try {
        slot.value = create();
    } catch (...) {
        // Lets a later use try again after a constructor that threw.
        slot.constructing = false;
        throw;
    }
    slot.constructing = false;
    Entries().push_back({&slot, destroy});
    return slot.value;
}

void TearDownGlobals() {
    FreeDestroyed();
    while (!Entries().empty()) {
        const Entry youngest = Entries().back();
        // Removed before it is destroyed, because its destructor may create further globals, which
        // land at the back and are handled by the next turns.
        Entries().pop_back();
        youngest.destroy(youngest.slot->value);
        youngest.slot->value = nullptr;
        FreeDestroyed();
    }
}

Owner* GameLifetime() {
    struct Lifetime : Owner {};
    return &GlobalState<Lifetime>();
}

}  // namespace tarnwick
