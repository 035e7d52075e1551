/*
 * Writes an image to a PNG file through a temporary Cairo surface laid over a copy of its pixels.
 */
#include "support/PngFile.hpp"

#include <cairo.h>

#include <memory>
#include <stdexcept>

namespace headless {

void writePng(const runtime::Image& image, const std::string& path) {
    // Cairo wants writable pixels even to read them.
    runtime::Image copy = image;
    // Declared after the copy so that it is destroyed first: the surface uses the copy's pixels
    // without owning them.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(copy.data()), CAIRO_FORMAT_ARGB32,
                                            copy.width(), copy.height(), copy.stride()),
        cairo_surface_destroy);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
    }
}

} // namespace headless
