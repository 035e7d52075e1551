/*
 * Wraps 32-bit pixel memory in Cairo surfaces without copying it, both for drawing into and for
 * reading from. Each surface is flushed and destroyed when its last shared owner lets go.
 */
#include "runtime/raster/CairoCanvas.hpp"

#include <stdexcept>

namespace runtime {
namespace {

std::shared_ptr<cairo_surface_t> wrap(std::uint32_t* pixels, int width, int height, int stride) {
    // Cairo refuses a zero-sized surface over data; a one-pixel nil surface over nothing keeps calls harmless.
    static std::uint32_t spare = 0;
    if (width <= 0 || height <= 0) {
        pixels = &spare;
        width = height = stride = 1;
    }
    // The stride comes in pixels and Cairo takes bytes, so a row of 100 pixels passes 400.
    std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width,
                                            height, stride * 4),
        [](cairo_surface_t* s) {
            cairo_surface_flush(s);
            cairo_surface_destroy(s);
        });
    // Cairo reports failure through the surface's status rather than a null pointer. Throwing here
    // still runs the deleter above.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    return surface;
}

} // namespace

CairoCanvas::CairoCanvas(const PixelView& pixels)
    : m_surface(wrap(pixels.pixels, pixels.width, pixels.height, pixels.stride)),
      m_context(cairo_create(m_surface.get()), &cairo_destroy) {
    if (pixels.empty()) {
        // Nothing may land on the spare pixel.
        cairo_rectangle(context(), 0, 0, 0, 0);
        cairo_clip(context());
    }
}

std::shared_ptr<cairo_surface_t> CairoCanvas::sourceSurface(const Image& image) {
    // The cast only satisfies Cairo's signature; the image must outlive the surface, which borrows
    // its pixels.
    return wrap(const_cast<std::uint32_t*>(image.data()), image.width(), image.height(), image.width());
}

} // namespace runtime
