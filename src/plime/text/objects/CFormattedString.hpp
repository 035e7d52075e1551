#pragma once

#include <string>

namespace plime {

/// A button label with the name of the registered format that it is shown in.
struct CFormattedString {
    std::string value;
    std::string textFormatID;
};

} // namespace plime
