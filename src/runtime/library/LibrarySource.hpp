#pragma once

#include <string>
#include <string_view>

namespace runtime::library {

/// Where a clip library comes from. Paths are relative to the assets folder.
class LibrarySource {
public:
    virtual ~LibrarySource() = default;

    /// The whole file; throws (any std::exception) when it cannot be read.
    virtual std::string read(std::string_view path) = 0;
    /// Whether the SVG sheet has a top-level group with this id. Asked once for each pair.
    virtual bool hasDrawing(std::string_view sheet, std::string_view id) = 0;
};

} // namespace runtime::library
