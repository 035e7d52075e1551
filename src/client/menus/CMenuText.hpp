#pragma once

#include <string>

#include "runtime/display/TextField.hpp"

namespace client {

/// Writes the menus' texts in the display font, so that a word that runs longer in one language shrinks into its
/// field rather than spilling out of it.
struct CMenuText final {
    /// Never drawn smaller than this: below it a label stops reading as one.
    static constexpr int MIN_SIZE = 16;

    /// `text` at `size`, smaller only when it would not fit the field's box.
    static void write(runtime::TextField& field, const std::string& text, double size);
    /// The dictionary text of `key`, as `write` does.
    static void writeKey(runtime::TextField& field, const std::string& key, double size);
};

} // namespace client
