#include "engine/core/Owner.h"

#include <cstddef>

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

// Lives are many, small and read at every use of a Ref, so they are packed together in blocks that
// are kept for the next ones. The sanitizers see each on its own, to catch any use after its end.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool PACKS_LIVES = false;
#else
constexpr bool PACKS_LIVES = true;
#endif

union LifeCell {
    LifeCell* next;
    alignas(detail::Life) std::byte life[sizeof(detail::Life)];
};

struct LifeStore {
    static constexpr size_t CELLS_PER_BLOCK = 4096;
    LifeCell* free = nullptr;
    std::vector<std::unique_ptr<LifeCell[]>> blocks;
};

LifeStore& Lives() {
    static auto& lives = *new LifeStore;
    return lives;
}

}  // namespace

void* detail::Life::operator new(size_t size) {
    if (!PACKS_LIVES) return ::operator new(size);
    LifeStore& lives = Lives();
    if (!lives.free) {
        auto& block =
            lives.blocks.emplace_back(std::make_unique<LifeCell[]>(LifeStore::CELLS_PER_BLOCK));
        for (size_t cell = LifeStore::CELLS_PER_BLOCK; cell-- > 0;) {
            block[cell].next = lives.free;
            lives.free = &block[cell];
        }
    }
    return std::exchange(lives.free, lives.free->next);
}

void detail::Life::operator delete(void* life) noexcept {
    if (!PACKS_LIVES) return ::operator delete(life);
    auto* cell = static_cast<LifeCell*>(life);
    cell->next = std::exchange(Lives().free, cell);
}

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
