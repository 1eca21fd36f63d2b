/*
 * Parses SVG pictures when first asked for, keeps them in global state, and draws them at a
 * requested size. Size queries and drawing share one lookup, so whichever comes first loads the
 * picture. A failed load is kept as an empty entry, so it is neither tried nor logged again.
 */
#include "engine/canvas/Pictures.h"

#include <unordered_map>

#include <librsvg/rsvg.h>

#include "engine/canvas/GObjectPtr.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/gl/CairoImage.h"

namespace tarnwick::Pictures {
namespace {

constexpr const char* EXTENSION = ".svg";

struct Picture {
    GObjectPtr<RsvgHandle> handle;
    Vec2 size{0, 0};
};

struct LoadedPictures {
    std::unordered_map<std::string, Picture> byPath;
};

// The view box stands in where the picture has no size in pixels, as when its width is a
// percentage. Zero means that it has neither.
Vec2 OwnSize(RsvgHandle* handle) {
    double width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return {width, height};
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    return hasViewBox ? Vec2(viewBox.width, viewBox.height) : Vec2(0);
}

Picture Load(const std::string& path) {
    const std::optional<std::string> source = Resources::ReadText(path + EXTENSION);
    if (!source) return {};
    GError* error = nullptr;
    GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(source->data()), source->size(), &error));
    const Vec2 size = handle ? OwnSize(handle.get()) : Vec2(0);
    if (size.x > 0 && size.y > 0) return {std::move(handle), size};
    // The error is null if the source was parsed but gave no usable size.
    Log::Error("Picture {0} cannot be drawn: {1}", path, error ? error->message : "it has no size");
    g_clear_error(&error);
    return {};
}

// The reference stays valid as more pictures load, because an unordered_map does not move its
// elements when it grows.
const Picture& Find(const std::string& path) {
    auto& loaded = GlobalState<LoadedPictures>().byPath;
    const auto found = loaded.find(path);
    return found != loaded.end() ? found->second : loaded.emplace(path, Load(path)).first->second;
}

}  // namespace

bool Exists(const std::string& path) { return Resources::Exists(path + EXTENSION); }

Vec2 SizeOf(const std::string& path) { return Find(path).size; }

Bitmap Rasterise(const std::string& path, int width, int height) {
    const Picture& picture = Find(path);
    // This also keeps the zero size of an empty entry out of the divisions below.
    if (!picture.handle) return Bitmap(width, height);
    const CairoImage image(width, height);
    // Each axis scales alone: a 50 by 100 picture drawn at 100 by 100 doubles in width only.
    cairo_scale(image.context(), width / picture.size.x, height / picture.size.y);
    const RsvgRectangle viewport{0, 0, picture.size.x, picture.size.y};
    if (!rsvg_handle_render_document(picture.handle.get(), image.context(), &viewport, nullptr))
        Log::Error("Picture {0} cannot be drawn", path);
    return image.ToBitmap();
}

}  // namespace tarnwick::Pictures
