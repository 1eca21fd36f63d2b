/*
 * Converts between Bitmap's RGBA bytes and Cairo's surfaces in memory; Opaque and ToBitmap run the
 * same copy in opposite directions.
 */
#include "engine/gl/CairoImage.h"

#include <bit>
#include <stdexcept>

namespace tarnwick {
namespace {

// Cairo keeps a pixel as one word, which on these machines is the bytes B, G, R, A. Its rows of
// such words have no padding.
static_assert(std::endian::native == std::endian::little);

// Swapping is its own inverse, so one function serves both directions. The buffers must be
// separate, since to[i] is written before from[i] is read.
void CopySwappingRedAndBlue(const uint8_t* from, uint8_t* to, size_t byteCount) {
    for (size_t i = 0; i < byteCount; i += Bitmap::CHANNELS) {
        to[i] = from[i + 2];
        to[i + 1] = from[i + 1];
        to[i + 2] = from[i];
        to[i + 3] = from[i + 3];
    }
}

}  // namespace

CairoImage::CairoImage(int width, int height, cairo_format_t format)
    : _surface(cairo_image_surface_create(format, width, height), cairo_surface_destroy),
      _context(cairo_create(surface()), cairo_destroy) {
    // A context made on a failed surface is itself in error, so this one check covers both.
    if (const cairo_status_t status = cairo_status(context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot paint: ") + cairo_status_to_string(status));
}

CairoImage CairoImage::Opaque(const Bitmap& bitmap) {
    // RGB24 ignores the fourth byte of a pixel, so the alpha copied there has no effect.
    CairoImage image(bitmap.width, bitmap.height, CAIRO_FORMAT_RGB24);
    // Cairo asks for a flush before its pixels are touched directly, and for a dirty mark after
    // they change.
    cairo_surface_flush(image.surface());
    CopySwappingRedAndBlue(bitmap.bytes.data(), cairo_image_surface_get_data(image.surface()),
                           bitmap.bytes.size());
    cairo_surface_mark_dirty(image.surface());
    return image;
}

Bitmap CairoImage::ToBitmap() const {
    cairo_surface_flush(surface());
    Bitmap bitmap(cairo_image_surface_get_width(surface()),
                  cairo_image_surface_get_height(surface()));
    CopySwappingRedAndBlue(cairo_image_surface_get_data(surface()), bitmap.bytes.data(),
                           bitmap.bytes.size());
    return bitmap;
}

}  // namespace tarnwick
