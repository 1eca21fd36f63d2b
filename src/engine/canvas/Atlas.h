#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gl/Bitmap.h"
#include "engine/gl/Texture.h"

namespace tarnwick {

// A digest of everything that a raster depends on.
class RasterKey {
public:
    template <class... Values>
    explicit RasterKey(const Values&... values) {
        (Add(values), ...);
    }

    void Add(uint64_t value) {
        _digest = (_digest ^ value) * 0x9e3779b97f4a7c15;
        _digest ^= _digest >> 29;
    }
    void Add(int value) { Add(static_cast<uint64_t>(value)); }
    void Add(float value) { Add(std::bit_cast<int>(value)); }
    void Add(std::string_view text) { Add(uint64_t{std::hash<std::string_view>()(text)}); }
    void Add(const Color& color) {
        for (float channel : {color.r, color.g, color.b, color.a}) Add(channel);
    }

    uint64_t digest() const { return _digest; }

private:
    uint64_t _digest = 0xcbf29ce484222325;
};

// Pixels to keep, and where their corner lies from the point at which they are drawn.
struct Raster {
    Bitmap bitmap;
    glm::ivec2 offset{0, 0};
};

// A raster's place in a texture. A transparent pixel surrounds it, so that its edges blend.
struct AtlasEntry {
    const Texture* texture = nullptr;
    glm::ivec2 corner{0, 0};
    glm::ivec2 size{0, 0};
    glm::ivec2 offset{0, 0};
};

// Keeps rasters on the graphics device: small ones on one shared page, which starts afresh when it
// is full, and large ones in textures of their own for as long as they are drawn.
class Atlas {
public:
    static constexpr int MARGIN = 1;
    // How far a patch may reach past its entry, in texels. Smooth filtering reads half a texel
    // around each point drawn, so a patch that reached further would pick up its neighbours on the
    // page, or what an earlier use of the page left there, as a seam along its edges.
    static constexpr float REACH = 0.5f;

    // `beforeReuse` must draw whatever still refers to the page.
    explicit Atlas(std::function<void()> beforeReuse);

    // The entry is good until the next call.
    template <class Paint>
    AtlasEntry Get(const RasterKey& key, Paint&& paint) {
        const auto found = _slots.find(key.digest());
        if (found == _slots.end()) return Add(key, paint());
        found->second.lastFrame = _frame;
        return found->second.entry;
    }
    void EndFrame();

    int largestSide() const { return _largestTexture - 2 * MARGIN; }
    int rasterisedCount() const { return _rasterisedCount; }

private:
    struct Slot {
        AtlasEntry entry;
        std::unique_ptr<Texture> ownTexture;
        int lastFrame = 0;
    };
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    AtlasEntry Add(const RasterKey& key, const Raster& raster);
    glm::ivec2 Allocate(glm::ivec2 size);
    void StartAfresh();

    std::function<void()> _beforeReuse;
    int _largestTexture;
    Texture _page;
    std::vector<Shelf> _shelves;
    std::unordered_map<uint64_t, Slot> _slots;
    // The digests of the slots with their own textures, and the pixels of those together.
    std::vector<uint64_t> _large;
    int64_t _largePixels = 0;
    int _frame = 0;
    int _rasterisedCount = 0;
};

}  // namespace tarnwick
