#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/load/LoadKind.hpp"
#include "runtime/load/LoadedLibrary.hpp"
#include "runtime/load/SheetCache.hpp"
#include "runtime/raster/Image.hpp"

namespace platform {
class Files;
}

namespace runtime {

/// What a load read and parsed: one of the first three, by its kind, or why it failed. Nothing in it is shared with
/// another thread.
struct Decoded {
    /// Names the file and the reason; a text rather than an exception, which would be released on the loading thread.
    std::string error;
    std::shared_ptr<const std::string> bytes;
    std::optional<Image> picture;
    std::shared_ptr<LoadedLibrary> library;
    /// Those the library's drawings come from, held until they are warmed, so that no pruning meanwhile drops them.
    std::vector<std::shared_ptr<const SvgSheet>> sheets;
};

/// Reads and parses a load's file, all that can be done before the display list is touched. Made for the loading
/// thread: it reads assets and sheets, which are safe to ask from there, and builds nothing that another thread sees.
class LoadDecoder final {
public:
    LoadDecoder(const platform::Files& files, SheetCache& sheets) : m_files(files), m_sheets(sheets) {}

    /// The asset at `path`, or the file `downloaded` from there, whose includes still come from the assets.
    Decoded decode(LoadKind kind, const std::string& path, std::shared_ptr<const std::string> downloaded) const;

private:
    Decoded read(LoadKind kind, const std::string& path, std::shared_ptr<const std::string> downloaded) const;
    Decoded library(const std::string& path, std::shared_ptr<const std::string> downloaded) const;

    const platform::Files& m_files;
    SheetCache& m_sheets;
};

} // namespace runtime
