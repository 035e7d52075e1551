#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.hpp"

namespace headless {

/// How long a sound lasts, from the header of its file or of its bytes. Nothing when libsndfile cannot open it.
std::optional<platform::Milliseconds> soundFileLength(const std::string& path);
std::optional<platform::Milliseconds> soundBytesLength(std::string_view bytes);

} // namespace headless
