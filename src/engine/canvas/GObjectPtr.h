#pragma once

#include <memory>

#include <glib-object.h>

namespace tarnwick {

struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

// Holds one reference to an object of Pango or librsvg.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

}  // namespace tarnwick
