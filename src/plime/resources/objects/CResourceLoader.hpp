#pragma once

#include <memory>
#include <string>

#include "runtime/display/BitmapData.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/load/LoadedLibrary.hpp"

namespace plime {

/// What a load id reaches: empty until the file has arrived, and again once it is unloaded.
struct CResourceLoader {
    /// One of the resource manager's TYPE_ constants.
    std::string type;
    /// A text file's whole text, or a binary file's bytes.
    std::shared_ptr<const std::string> data;
    /// A clip library's root clip, or a picture as a bitmap.
    std::shared_ptr<runtime::DisplayObject> content;
    std::shared_ptr<runtime::LoadedLibrary> library;
    std::shared_ptr<runtime::BitmapData> picture;
};

} // namespace plime
