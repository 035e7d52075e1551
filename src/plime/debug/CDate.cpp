/*
 * Reads the current time as 32-bit seconds and turns instants and durations into text. The stamp
 * runs from the clock through DELAY to formatTime, which works in the local time zone, while the
 * two duration functions depend on their arguments alone. DELAY is the one piece of shared state.
 */
#include "plime/debug/CDate.hpp"

#include <fmt/format.h>

#include <ctime>

#include "runtime/Runtime.hpp"

namespace plime {

namespace {
constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 86400;

std::string twoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}
} // namespace

std::uint32_t CDate::getCurrentDateInSeconds() {
    // The platform clock counts milliseconds; without a runtime the system time is multiplied by
    // 1000 to match, so the division below serves both.
    const std::int64_t milliseconds = runtime::Runtime::exists() ? runtime::Runtime::current().platform().clock().date()
                                                                 : static_cast<std::int64_t>(std::time(nullptr)) * 1000;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(milliseconds / 1000));
}

std::uint32_t CDate::getCurrentDateInSecondsWithDelay() {
    return getCurrentDateInSeconds() + DELAY;
}

std::string CDate::getCurrentFormattedDateInSecondsWithDelay() {
    return formatTime(getCurrentDateInSecondsWithDelay());
}

std::string CDate::formatTime(std::int64_t seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
    return fmt::format("{}-{}-{} {}:{}:{}", local.tm_year + 1900, twoDigits(local.tm_mon + 1), twoDigits(local.tm_mday),
                       twoDigits(local.tm_hour), twoDigits(local.tm_min), twoDigits(local.tm_sec));
}

std::string CDate::convertSecondsToHHMMSS(std::int64_t seconds, const std::string& style) {
    const std::int64_t minutes = seconds / MINUTE;
    const std::int64_t h = minutes / 60;
    const std::int64_t m = minutes % 60;
    const std::int64_t s = seconds % MINUTE;
    const bool normal = style == "normal";
    std::string text;
    if (h > 0) {
        text += std::to_string(h) + "h ";
    }
    // Zero minutes are written only between hours and non-zero seconds: 3605 gives "1h 00 min 05
    // s", but 3600 gives "1h 00 s".
    if (m > 0 || (h > 0 && s > 0)) {
        text += twoDigits(m) + (normal ? "m " : " min ");
    }
    if (s >= 0) {
        text += twoDigits(s) + (normal ? "s" : " s");
    }
    return text;
}

std::string CDate::convertSecondsToDDHHMMSS(std::int64_t seconds, const std::string& language) {
    const bool french = language == "FR";
    // Each step takes off the larger units already counted: 90061 splits into 1 day, 1 hour, 1
    // minute and 1 second.
    const std::int64_t d = seconds / DAY;
    const std::int64_t h = (seconds - DAY * d) / HOUR;
    const std::int64_t m = (seconds - DAY * d - HOUR * h) / MINUTE;
    const std::int64_t s = seconds - DAY * d - HOUR * h - MINUTE * m;
    std::string text;
    if (d > 0) {
        text += std::to_string(d) + (french ? " j" : " d") + " ";
    }
    // Once a larger unit is written, the smaller ones follow even at zero, so 86400 still shows
    // its hours, minutes and seconds as 00.
    if (h > 0 || d > 0) {
        text += twoDigits(h) + " h " + " ";
    }
    if (m > 0 || h > 0 || d > 0) {
        text += twoDigits(m) + (french ? " m " : " min ") + " ";
    }
    text += twoDigits(s) + " s" + " ";
    return text;
}

} // namespace plime
