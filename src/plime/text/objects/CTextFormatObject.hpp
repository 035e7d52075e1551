#pragma once

#include <memory>
#include <string>

#include "runtime/display/TextFormat.hpp"

namespace plime {

/// A named text format. The format is shared: a later change to it reaches the fields it is applied to afterwards.
struct CTextFormatObject {
    std::string ID;
    std::shared_ptr<runtime::TextFormat> format;
    bool embedFonts = false;
    std::string antiAliasType = "normal";
};

} // namespace plime
