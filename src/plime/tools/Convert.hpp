#pragma once

#include <cstdint>
#include <string_view>

namespace plime {

/// A text read as a number the way launch parameters and data files are: blanks around it are ignored, an empty
/// text is 0, "0x" starts hexadecimal, and anything else that is not wholly a number is NaN.
double toNumber(std::string_view text);

/// A number as a signed 32-bit integer: truncated toward zero and wrapped modulo 2^32, NaN and the infinities
/// giving 0. The one conversion used wherever a number becomes an integer, so that it never is undefined.
std::int32_t toInt32(double value);
std::uint32_t toUint32(double value);

} // namespace plime
