#pragma once

#include <string>
#include <string_view>

#include "runtime/raster/Image.hpp"

namespace runtime {

/// The largest picture that `decodePicture` accepts; checked from the header, before the pixels are allocated.
struct PictureLimits {
    int maxSide = 8192;
    long long maxPixels = 64LL * 1024 * 1024;
};

/// A PNG, JPEG or GIF (its first frame), premultiplied. Fails with a message naming `fileName` when the bytes are
/// corrupt, of another kind, or larger than `limits`.
Image decodePicture(std::string_view bytes, const std::string& fileName, const PictureLimits& limits = {});

/// Writes a PNG file, for snapshots and tools; fails naming the path.
void writePng(const Image& image, const std::string& path);

} // namespace runtime
