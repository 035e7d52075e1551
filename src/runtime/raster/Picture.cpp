/*
 * Turns encoded picture bytes into a premultiplied image through a GdkPixbuf loader, and writes
 * images out as PNG through Cairo. While decoding, the loader reports the picture's size to a
 * callback, which records it and stops a picture beyond the limits; `decodePicture` then picks the
 * error to throw or copies the pixels out. Failures in both directions become `std::runtime_error`
 * with the file's name or path in front.
 */
#include "runtime/raster/Picture.hpp"

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>
#include <stdexcept>

#include "runtime/raster/CairoCanvas.hpp"
#include "runtime/raster/Pixel.hpp"

namespace runtime {
namespace {

// Shared between `decodePicture`, which owns it on its stack, and the signal handler, which gets
// its address; it has to stay alive until the loader is closed.
struct SizeCheck {
    PictureLimits limits;
    int width = 0;
    int height = 0;
    bool tooLarge = false;
};

void onSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto* check = static_cast<SizeCheck*>(data);
    check->width = width;
    check->height = height;
    // The product is widened first, as two large sides can overflow an int. The tests are strict:
    // with the default limits, 8192 by 8192 is exactly 67,108,864 pixels and still passes.
    if (width > check->limits.maxSide || height > check->limits.maxSide ||
        static_cast<long long>(width) * height > check->limits.maxPixels) {
        check->tooLarge = true;
        // A size of nothing makes the loaders stop before they allocate.
        gdk_pixbuf_loader_set_size(loader, 0, 0);
    }
}

// Takes ownership of the error, so the text is copied before it is freed and the caller must not
// use its pointer again. A null error gives the general message.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "cannot decode";
    g_clear_error(&error);
    return message;
}

Image premultipliedCopy(GdkPixbuf* pixbuf) {
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the stride, since the loader may pad them beyond width times
        // channels.
        const guchar* in = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* out = image.row(y);
        for (int x = 0; x < width; ++x, in += channels) {
            // The fourth byte is read just when there is alpha; with three channels it would
            // belong to the next pixel or lie past the row.
            out[x] = pixel::premultiplied(in[0], in[1], in[2], hasAlpha ? in[3] : 255);
        }
    }
    return image;
}

} // namespace

Image decodePicture(std::string_view bytes, const std::string& fileName, const PictureLimits& limits) {
    const std::unique_ptr<GdkPixbufLoader, void (*)(gpointer)> loader(gdk_pixbuf_loader_new(), &g_object_unref);
    SizeCheck check{limits};
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(onSizePrepared), &check);
    GError* error = nullptr;
    const bool written =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), &error);
    // Closing is required even after a failed write; its error then adds nothing.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &error : nullptr);
    // Tested before the general failure, because stopping the loader can itself make it report an
    // error, which would hide the real reason.
    if (check.tooLarge) {
        g_clear_error(&error);
        throw std::runtime_error(fmt::format("{}: picture of {}x{} pixels is larger than {}x{} or {} pixels", fileName,
                                             check.width, check.height, limits.maxSide, limits.maxSide,
                                             limits.maxPixels));
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!written || !closed || !pixbuf) {
        throw std::runtime_error(fmt::format("{}: not a picture: {}", fileName, takeMessage(error)));
    }
    // The loader still owns the pixbuf, so its pixels are copied before the loader is released on
    // return.
    return premultipliedCopy(pixbuf);
}

void writePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        throw std::runtime_error(fmt::format("{}: cannot write an empty image", path));
    }
    const auto surface = CairoCanvas::sourceSurface(image);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: {}", path, cairo_status_to_string(status)));
    }
}

} // namespace runtime
