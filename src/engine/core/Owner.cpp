#include "engine/core/Owner.h"

#include "engine/core/Fault.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"

namespace tarnwick {
namespace {

// Not in the registry of globals, whose tear-down still destroys things.
std::vector<std::unique_ptr<Owner>>& Destroyed() {
    static auto& destroyed = *new std::vector<std::unique_ptr<Owner>>;
    return destroyed;
}

}  // namespace

void detail::FailHandle(const char* function, bool freed) {
    constexpr std::string_view TYPE_MARK = "[T = ";
    std::string_view type = function;
    type.remove_prefix(type.rfind(TYPE_MARK) + TYPE_MARK.size());
    type.remove_suffix(1);
    Fail("used {0} handle to {1}", freed ? "a stale" : "an empty",
         Text::Replace(type, "tarnwick::", ""));
}

void FailIndex(int64_t index, size_t size) {
    Fail("position {0} is outside a list of {1}", index, size);
}

Owner::~Owner() {
    _life->state = detail::Life::FREED;
    _life->Release();
}

void FreeLater(std::unique_ptr<Owner> destroyed) { Destroyed().push_back(std::move(destroyed)); }

void FreeDestroyed() {
    while (!Destroyed().empty()) std::exchange(Destroyed(), {}).clear();
}

}  // namespace tarnwick
