#pragma once

#include <string>

#include "runtime/display/SimpleButton.hpp"

namespace client {

/// The game's buttons carry their label in the text field "txt" of each state's second child, the same text in
/// the up, over and down states, so that pressing a button never changes what it says.
struct CButtonLabel final {
    /// In the display font at `size`. A state without that field is a fault of the art: the missing child throws.
    static void write(runtime::SimpleButton& button, const std::string& text, double size);
};

} // namespace client
