#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace client {

/// The values a save's integer may take.
struct SaveRange final {
    std::int32_t min = 0;
    std::int32_t max = std::numeric_limits<std::int32_t>::max();
};

/// How the save's values are read back. A save may have been edited or cut short, so every reader takes whatever
/// JSON it finds and falls back to its default, with a warning, rather than throw.
struct SaveFields final {
    /// The value's leading decimal integer (12.7 reads 12, "8" reads 8) when it lies in the range; `fallback`
    /// when it is missing, not a number or out of the range.
    static std::int32_t readInt(const nlohmann::json& object, const char* key, std::int32_t fallback = 0,
                                SaveRange range = {});
    /// True only for the JSON value true.
    static bool readBool(const nlohmann::json& object, const char* key);
    /// Nothing unless the value is a text.
    static std::optional<std::string> readText(const nlohmann::json& object, const char* key);
    /// The value under `key` when it is an object, else null (and a warning when it was something else).
    static const nlohmann::json* readObject(const nlohmann::json& object, const char* key);
};

} // namespace client
