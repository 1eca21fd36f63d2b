#pragma once

#include <memory>

#include <cairo.h>

#include "engine/gl/Bitmap.h"

namespace tarnwick {

// A surface in memory with a Cairo context on it: where bitmaps are painted.
class CairoImage {
public:
    CairoImage(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    // The bitmap's colours without its alpha.
    static CairoImage Opaque(const Bitmap& bitmap);

    Bitmap ToBitmap() const;

    cairo_t* context() const { return _context.get(); }
    cairo_surface_t* surface() const { return _surface.get(); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

}  // namespace tarnwick
