/*
 * Stores pixels in one run of bytes and saves them as PNG through Cairo.
 */
#include "engine/gl/Bitmap.h"

#include <stdexcept>

#include "engine/gl/CairoImage.h"

namespace tarnwick {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), bytes(static_cast<size_t>(width) * height * CHANNELS) {}

glm::ivec4 Bitmap::At(int x, int y) const {
    // In a bitmap 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t start = (static_cast<size_t>(y) * width + x) * CHANNELS;
    return {bytes.at(start), bytes.at(start + 1), bytes.at(start + 2), bytes.at(start + 3)};
}

void Bitmap::SavePng(const std::string& file) const {
    // The temporary image lives until the end of this statement, so its surface outlasts the
    // write.
    const cairo_status_t status =
        cairo_surface_write_to_png(CairoImage::Opaque(*this).surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file + ": " + cairo_status_to_string(status));
}

}  // namespace tarnwick
