#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::library {

/// Gives the text of a name written in braces, `who` or `who.body`; throws std::invalid_argument for an unknown one.
using NameLookup = std::function<std::string(std::string_view name)>;

/// Replaces each `{…}` of the text: a bare name by its text, anything else by the value of its arithmetic
/// (+ - * / %, brackets, unary minus, sin and cos in degrees, floor). Throws std::invalid_argument on a fault.
std::string substitute(std::string_view text, const NameLookup& lookup);

/// The value of an arithmetic expression, without braces.
double evaluate(std::string_view expression, const NameLookup& lookup);

/// The shortest text that reads back as the same double: integers without a point, never "-0".
std::string formatNumber(double value);

/// A whole decimal number, such as formatNumber writes; nothing for any other text.
std::optional<double> parseNumber(std::string_view text);

} // namespace runtime::library
