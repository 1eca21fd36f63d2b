/*
 * Packs small rasters onto one shared page in rows of equal height, gives large ones textures of
 * their own, and finds both again by digest. When no row has room, the callback draws what still
 * refers to the page before its slots are forgotten. Large textures outlive that, and go at the
 * end of a frame that leaves them over budget and unused.
 */
#include "engine/canvas/Atlas.h"

#include <algorithm>

#include "engine/gl/Gl.h"

namespace tarnwick {
namespace {

// The page starts at the size that every device offers, and grows once if it fills.
constexpr int FIRST_PAGE_SIDE = 2048;
constexpr int LARGEST_SIDE = 4096;
// A raster with a side longer than this share of the page gets its own texture.
constexpr int LARGE_DIVISOR = 4;
constexpr int SHELF_HEIGHT_STEP = 8;
// Above this many pixels of large rasters, those that are not on screen go.
constexpr int64_t LARGE_PIXEL_BUDGET = 16'000'000;

int LargestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return std::min(side, LARGEST_SIDE);
}

Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2 * Atlas::MARGIN, bitmap.height + 2 * Atlas::MARGIN);
    const int rowBytes = bitmap.width * Bitmap::CHANNELS;
    for (int y = 0; y < bitmap.height; ++y) {
        // Skips the top margin row and the left margin pixel: a bitmap 3 wide is 5 wide when
        // padded, so its first row starts at pixel 1 * 5 + 1 = 6.
        const int start = ((y + Atlas::MARGIN) * padded.width + Atlas::MARGIN) * Bitmap::CHANNELS;
        std::copy_n(bitmap.bytes.begin() + y * rowBytes, rowBytes, padded.bytes.begin() + start);
    }
    return padded;
}

int64_t PixelCount(const Texture& texture) { return int64_t{texture.size().x} * texture.size().y; }

}  // namespace

Atlas::Atlas(std::function<void()> beforeReuse)
    : _beforeReuse(std::move(beforeReuse)),
      _largestTexture(LargestTextureSide()),
      _page(glm::ivec2(FIRST_PAGE_SIDE)) {}

void Atlas::EndFrame() {
    std::erase_if(_large, [this](uint64_t digest) {
        const Slot& slot = _slots.at(digest);
        if (_largePixels <= LARGE_PIXEL_BUDGET || slot.lastFrame == _frame) return false;
        // The count must come down first, since erasing the slot ends the life of `slot`.
        _largePixels -= PixelCount(*slot.ownTexture);
        _slots.erase(digest);
        return true;
    });
    ++_frame;
}

AtlasEntry Atlas::Add(const RasterKey& key, const Raster& raster) {
    ++_rasterisedCount;
    const Bitmap padded = WithMargin(raster.bitmap);
    Slot slot{.entry = {&_page,
                        glm::ivec2(MARGIN),
                        {raster.bitmap.width, raster.bitmap.height},
                        raster.offset},
              .lastFrame = _frame};
    // The margin counts: on a page of 2048 the limit is 512, so a raster 510 long still goes on
    // the page.
    if (std::max(padded.width, padded.height) > _page.size().x / LARGE_DIVISOR) {
        slot.ownTexture = std::make_unique<Texture>(padded);
        slot.entry.texture = slot.ownTexture.get();
        _large.push_back(key.digest());
        _largePixels += PixelCount(*slot.ownTexture);
    } else {
        // This may clear the page's slots, so the new slot is stored only afterwards.
        const glm::ivec2 corner = Allocate({padded.width, padded.height});
        _page.Write(corner, padded);
        slot.entry.corner += corner;
    }
    return _slots.emplace(key.digest(), std::move(slot)).first->second.entry;
}

glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
    // Rounds up so that similar heights share a shelf: 13 becomes (13 + 7) / 8 * 8 = 16.
    const int height = (size.y + SHELF_HEIGHT_STEP - 1) / SHELF_HEIGHT_STEP * SHELF_HEIGHT_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != height || shelf.usedWidth + size.x > _page.size().x) continue;
        return {std::exchange(shelf.usedWidth, shelf.usedWidth + size.x), shelf.y};
    }
    int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (y + height > _page.size().y) {
        StartAfresh();
        y = 0;
    }
    _shelves.push_back({y, height, size.x});
    return {0, y};
}

void Atlas::StartAfresh() {
    _beforeReuse();
    _shelves.clear();
    std::erase_if(_slots, [](const auto& item) { return !item.second.ownTexture; });
    // Replaces the texture in place, so that `&_page` stays good in entries.
    if (_page.size().x < _largestTexture) _page = Texture(glm::ivec2(_largestTexture));
}

}  // namespace tarnwick
