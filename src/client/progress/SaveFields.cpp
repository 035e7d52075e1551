/*
 * Reads single values out of a save without trusting their type. Each reader looks its key up
 * through member, which gives null for a missing key, and then checks the type; readInt also
 * passes the value through integerOf and a range.
 */
#include "client/progress/SaveFields.hpp"

#include "client/rules/TextParse.hpp"
#include "plime/debug/CDebug.hpp"

namespace client {

namespace {
// Null also when the holder is no object. The pointer leads into the caller's JSON and lives no
// longer than it.
const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::int64_t> integerOf(const nlohmann::json& value) {
    if (value.is_string()) {
        return leadingInteger(value.get_ref<const std::string&>());
    }
    if (value.is_number_float()) {
        // 1e30 would read as 1 from its text; out of any range is what it really is.
        const double number = value.get<double>();
        // Just under the int64 limit of about 9.22e18, since casting a larger double is undefined.
        // Beyond it the int64 maximum is returned, which no SaveRange can contain, so readInt
        // falls back.
        constexpr double limit = 9e18;
        return number > -limit && number < limit
                   ? std::optional<std::int64_t>(static_cast<std::int64_t>(number))
                   : std::optional<std::int64_t>(std::numeric_limits<std::int64_t>::max());
    }
    if (value.is_number()) {
        return leadingInteger(value.dump());
    }
    // Booleans, null, arrays and objects are no numbers.
    return std::nullopt;
}
} // namespace

std::int32_t SaveFields::readInt(const nlohmann::json& object, const char* key, std::int32_t fallback,
                                 SaveRange range) {
    const auto* value = member(object, key);
    if (value == nullptr) {
        return fallback;
    }
    const auto number = integerOf(*value);
    // Tested in 64 bits, before narrowing. A value out of range is not clamped: 7 in the range 0
    // to 1 gives the fallback, not 1.
    if (!number || *number < range.min || *number > range.max) {
        plime::CDebug::logf(plime::CDebug::TRACE_WARNING, "save: {} = {} is no count, read as {}", key,
                            value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), fallback);
        return fallback;
    }
    return static_cast<std::int32_t>(*number);
}

bool SaveFields::readBool(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

std::optional<std::string> SaveFields::readText(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    // An empty text is returned as such, so callers can tell it from a missing one.
    return value->get<std::string>();
}

const nlohmann::json* SaveFields::readObject(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    // A missing key gives null without a warning.
    if (value != nullptr && !value->is_object()) {
        plime::CDebug::logf(plime::CDebug::TRACE_WARNING, "save: {} is no object and is left out", key);
        return nullptr;
    }
    return value;
}

} // namespace client
