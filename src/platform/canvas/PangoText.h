#pragma once
// Internal to platform/canvas: the pango and cairo handles behind the text classes.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace platform::canvas::detail {

struct GObjectUnref {
    void operator()(void* p) const {
        if (p) g_object_unref(p);
    }
};
template <class T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using CairoPtr = std::unique_ptr<cairo_t, CairoDestroy>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDestroy>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoDestroy>;

// The font map bound to the project's font configuration (created on first use, kept for the run).
PangoFontMap* fontMap();
// A new layout on a context with the client's rendering options: 72 dpi, grey anti-aliasing,
// unhinted metrics and unrounded glyph positions, so widths scale linearly with the font size.
GPtr<PangoLayout> newLayout();

}  // namespace platform::canvas::detail
