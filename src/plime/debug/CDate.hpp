#pragma once

#include <cstdint>
#include <string>

namespace plime {

/// Date functions: the log's stamp and two duration texts.
class CDate final {
public:
    /// Seconds added to the current time by the stamp functions.
    static inline int DELAY = 0;

    static std::uint32_t getCurrentDateInSeconds();
    static std::uint32_t getCurrentDateInSecondsWithDelay();
    static std::string getCurrentFormattedDateInSecondsWithDelay();
    /// The local date and time of an instant: 2016-06-20 14:34:05.
    static std::string formatTime(std::int64_t seconds);
    /// "01 min 15 s" in the long style, "45s" in the normal one.
    static std::string convertSecondsToHHMMSS(std::int64_t seconds, const std::string& style = "long");
    /// "1 d 01 h  01 min  01 s " in English, with " j", " h ", " m ", " s" in French.
    static std::string convertSecondsToDDHHMMSS(std::int64_t seconds, const std::string& language = "EN");
};

} // namespace plime
