// Owning handles for Cairo's reference-counted objects, so a surface or a
// drawing context is released on every path out of a function, errors included.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "base/Error.h"

namespace mirvex {

struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;

// Cairo records its first failure in the object and ignores later calls; this
// turns such a state into an error that says what was being made.
inline void ThrowOnCairoError(cairo_status_t status, const std::string& what) {
    if (status == CAIRO_STATUS_SUCCESS) return;
    throw MirvexError("Cairo could not " + what + ": " + cairo_status_to_string(status) + ".");
}

inline CairoContext MakeContext(cairo_surface_t* surface, const std::string& what) {
    ThrowOnCairoError(cairo_surface_status(surface), what);
    CairoContext context(cairo_create(surface));
    ThrowOnCairoError(cairo_status(context.get()), what);
    return context;
}

}  // namespace mirvex
