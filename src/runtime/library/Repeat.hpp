#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/LibraryFiles.hpp"

namespace runtime::library {

/// One scope for each turn of a <repeat>, each a child of `parent`: `var` counts from 1 (count) or walks the words
/// (in), and `index` counts from 0. `attribute` gives an attribute's text after substitution, or nothing when it is
/// absent. More than `limit` turns is an error. Throws std::invalid_argument.
std::vector<Scope> repeatScopes(const Scope* parent,
                                const std::function<std::optional<std::string>(const char*)>& attribute,
                                std::size_t limit);

} // namespace runtime::library
