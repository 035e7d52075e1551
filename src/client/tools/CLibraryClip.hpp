#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/MovieClip.hpp"
#include "runtime/library/ClipLibrary.hpp"

namespace client {

/// Builds a clip of a loaded library by its linkage name.
struct CLibraryClip final {
    /// Throws an error naming the clip when no loaded library has it: the art is expected to hold every name.
    static std::shared_ptr<runtime::MovieClip> make(std::string_view linkageName,
                                                    const runtime::library::Arguments& arguments = {});
    /// Null, with an error line, when no loaded library has it: for art that may be left out.
    static std::shared_ptr<runtime::MovieClip> find(std::string_view linkageName,
                                                    const runtime::library::Arguments& arguments = {});
};

} // namespace client
