#pragma once

#include <fmt/format.h>

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>

namespace plime {

/// The one logger. A line goes to the console of a hosting page when there is one, and to the debug console that
/// the alias "Console" gives; in detailed mode it is tagged with its caller's class, method and line.
class CDebug final {
public:
    static constexpr int TRACE_ECHO = 0;
    static constexpr int TRACE_WARNING = 1;
    static constexpr int TRACE_ERROR = 2;
    static constexpr int TRACE_INFO = 3;
    static constexpr int TRACE_WS = 4;

    static constexpr unsigned LOG_OFF = 0;
    static constexpr unsigned LOG_SIMPLE = 1;
    static constexpr unsigned LOG_DETAIL = 2;

    /// A date-time stamp before each line of the debug console.
    static inline bool LOG_TIME = false;

    static unsigned logMode() { return s_logMode; }
    /// Back to detailed when the application is torn down.
    static void setLogMode(unsigned mode);
    /// Whether a line would be written at all: with logging off, callers need not even build the text.
    static bool enabled() { return s_logMode == LOG_SIMPLE || s_logMode == LOG_DETAIL; }

    static void log(std::string_view text, int level = TRACE_ECHO,
                    std::source_location caller = std::source_location::current());
    /// Formats only when logging is on.
    template <class... Args>
    struct Format {
        fmt::format_string<Args...> format;
        std::source_location caller;
        template <class S>
        consteval Format(const S& text, std::source_location where = std::source_location::current())
            : format(text), caller(where) {}
    };
    template <class... Args>
    static void logf(int level, Format<std::type_identity_t<Args>...> format, Args&&... args) {
        if (enabled()) {
            log(fmt::format(format.format, std::forward<Args>(args)...), level, format.caller);
        }
    }

    /// Hears every error line that is written, tagged as the console shows it: tests fail on them.
    static void setErrorWatch(std::function<void(std::string_view)> watch) { s_errorWatch = std::move(watch); }
    /// A fault that writes no line, as a text missing from a dictionary, for the watch alone.
    static void toWatch(std::string_view text) {
        if (s_errorWatch) {
            s_errorWatch(text);
        }
    }
    /// The message, a line break and "null" where a stack trace would stand, as an error.
    static void logError(const std::exception& error, std::source_location caller = std::source_location::current());

    /// Every key of an object and, below each, its value's own keys, a tab further in.
    using Tree = std::map<std::string, std::any>;
    static void traceObject(const std::any& object, int indent = 0, int level = TRACE_ECHO);

    /// "[Class/method():line]", from what the compiler says of the caller.
    static std::string callerTag(const std::source_location& caller);

    /// Hears what would go to a hosting page's console ("console.log" and the line) in its place, for tests.
    static void setPageConsole(std::function<void(const std::string& function, const std::string& line)> console) {
        s_pageConsole = std::move(console);
    }

private:
    static inline unsigned s_logMode = LOG_DETAIL;
    static inline std::function<void(std::string_view)> s_errorWatch;
    static inline bool s_resetArmed = false;
    static inline std::function<void(const std::string&, const std::string&)> s_pageConsole;
};

} // namespace plime
