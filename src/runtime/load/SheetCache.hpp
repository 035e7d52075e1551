#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/raster/SvgSheet.hpp"

namespace platform {
class Files;
}

namespace runtime {

/// The SVG sheets that libraries draw from, read and parsed once each, by asset path. The loading thread parses
/// sheets while the main thread builds from those it has, so every call may come from either thread.
class SheetCache final {
public:
    explicit SheetCache(const platform::Files& files) : m_files(files) {}

    /// Throws, naming the file, when it cannot be read or is not a sheet.
    std::shared_ptr<const SvgSheet> sheet(std::string_view path);
    /// Sheets that no library uses any more are forgotten; returns their serials.
    std::vector<std::uint64_t> prune();
    std::size_t size() const;

private:
    const platform::Files& m_files;
    std::map<std::string, std::shared_ptr<const SvgSheet>, std::less<>> m_sheets;
    /// Over the map only: a sheet is parsed without it, so that a long parse holds up no other thread.
    mutable std::mutex m_lock;
};

} // namespace runtime
