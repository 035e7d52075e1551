#pragma once

#include <cairo.h>

#include <memory>

#include "runtime/raster/Image.hpp"
#include "runtime/raster/PixelView.hpp"

namespace runtime {

/// A Cairo context that draws straight into an Image's pixels, which share Cairo's layout. The pixels must outlive it
/// and keep their size; what was drawn is in them once the canvas is gone.
class CairoCanvas final {
public:
    explicit CairoCanvas(Image& image) : CairoCanvas(PixelView(image)) {}
    explicit CairoCanvas(const PixelView& pixels);

    cairo_t* context() const { return m_context.get(); }
    cairo_surface_t* surface() const { return m_surface.get(); }

    /// A surface over pixels that Cairo only reads from.
    static std::shared_ptr<cairo_surface_t> sourceSurface(const Image& image);

private:
    std::shared_ptr<cairo_surface_t> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

} // namespace runtime
