/*
 * Routes a log line to the hosting page's console or the function set in its place, to the error
 * watch, and to the debug console obtained from the factory. log does the routing, and logError
 * and traceObject go through it. The log mode decides both whether a line is written and whether
 * it carries its caller's tag. Mode, watch and console override are static, so the whole program
 * shares them.
 */
#include "plime/debug/CDebug.hpp"

#include <array>
#include <vector>

#include "platform/Page.hpp"
#include "plime/Singletons.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDate.hpp"
#include "plime/debug/ITrace.hpp"
#include "plime/tools/JsonTools.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

namespace {

constexpr std::array<const char*, 5> LEVEL_NAMES{"log", "warning", "error", "info", "ws"};

std::string levelName(int level) {
    // A level outside 0 to 4 falls back to "log", which keeps the table index in range.
    return level >= 0 && level < static_cast<int>(LEVEL_NAMES.size()) ? LEVEL_NAMES[static_cast<std::size_t>(level)]
                                                                      : "log";
}

std::string prefixed(std::string_view text, int level) {
    if (level == CDebug::TRACE_ERROR) {
        return "Error # " + std::string(text);
    }
    if (level == CDebug::TRACE_WARNING) {
        return "Warning: " + std::string(text);
    }
    return std::string(text);
}

/// Building the console logs too; its own lines must not build it again.
bool s_logging = false;

std::string textOf(const std::any& value) {
    // The pointer form of any_cast gives null unless the stored type matches exactly, so a float
    // or a long passes every test here and ends as "[object Object]".
    if (const auto* text = std::any_cast<std::string>(&value)) {
        return *text;
    }
    if (const auto* text = std::any_cast<const char*>(&value)) {
        return *text;
    }
    if (const auto* number = std::any_cast<double>(&value)) {
        return fmt::format("{}", *number);
    }
    if (const auto* number = std::any_cast<int>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* flag = std::any_cast<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    if (const auto* list = std::any_cast<std::vector<std::any>>(&value)) {
        std::string joined;
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Nested lists lose their brackets: 1 followed by a list of 2 and 3 gives "1,2,3".
            joined += (i == 0 ? "" : ",") + textOf((*list)[i]);
        }
        return joined;
    }
    return value.has_value() ? "[object Object]" : "null";
}

} // namespace

void CDebug::setLogMode(unsigned mode) {
    s_logMode = mode;
    // The flag keeps repeated calls from registering more than one reset; the reset clears it, so
    // the next application registers its own.
    if (!s_resetArmed) {
        s_resetArmed = true;
        Singletons::onTearDown([] {
            s_logMode = LOG_DETAIL;
            s_resetArmed = false;
        });
    }
}

// Cuts the signature at the first parenthesis, drops what precedes the last space, then keeps the
// last two names: "void plime::CDebug::logError(...)" becomes "CDebug/logError". A free function
// without any "::" keeps its bare name.
std::string CDebug::callerTag(const std::source_location& caller) {
    std::string_view function = caller.function_name();
    function = function.substr(0, function.find('('));
    const auto space = function.rfind(' ');
    if (space != std::string_view::npos) {
        function = function.substr(space + 1);
    }
    std::string tag;
    const auto last = function.rfind("::");
    if (last == std::string_view::npos) {
        tag = std::string(function);
    } else {
        const auto before = function.substr(0, last);
        const auto previous = before.rfind("::");
        const auto owner = previous == std::string_view::npos ? before : before.substr(previous + 2);
        tag = std::string(owner) + "/" + std::string(function.substr(last + 2));
    }
    return fmt::format("[{}():{}]", tag, caller.line());
}

void CDebug::log(std::string_view text, int level, std::source_location caller) {
    if (!enabled()) {
        return;
    }
    const std::string plain = prefixed(text, level);
    const std::string tagged = s_logMode == LOG_DETAIL ? callerTag(caller) + " " + plain : plain;
    if (s_pageConsole) {
        s_pageConsole("console." + levelName(level), tagged);
    } else if (runtime::Runtime::exists()) {
        if (platform::Page* page = runtime::Runtime::current().platform().page()) {
            page->call("console." + levelName(level), {jsonText(tagged)});
        }
    }
    // The watch comes before the s_logging check, so it also hears errors logged while the console
    // is being built.
    if (level == TRACE_ERROR && s_errorWatch) {
        s_errorWatch(tagged);
    }
    if (s_logging) {
        return;
    }
    s_logging = true;
    std::shared_ptr<ITrace> console;
    // The flag must be lowered on a throw too, or no later line would get past the check above to
    // the debug console.
    try {
        console = Factory::getSingleton<ITrace>("Console");
    } catch (...) {
        s_logging = false;
        throw;
    }
    s_logging = false;
    if (!console) {
        return;
    }
    // The debug console shows the caller's tag for warnings and errors only; the page console gets
    // it for every level in detailed mode.
    std::string line = level == TRACE_ERROR || level == TRACE_WARNING ? tagged : plain;
    if (LOG_TIME) {
        line = CDate::getCurrentFormattedDateInSecondsWithDelay() + "  " + line;
    }
    console->Trace(line, level);
}

void CDebug::logError(const std::exception& error, std::source_location caller) {
    // Passing the caller on makes the tag name the place that reported the exception instead of
    // this line.
    log(std::string(error.what()) + "\nnull", TRACE_ERROR, caller);
}

void CDebug::traceObject(const std::any& object, int indent, int level) {
    const std::string prefix(static_cast<std::size_t>(std::max(0, indent)), '\t');
    const auto each = [&](const std::string& key, const std::any& value) {
        log(prefix + "[" + key + "] -> " + textOf(value), level);
        // Nested entries are logged as TRACE_ECHO whatever the level of the top ones. A value that
        // is neither a tree nor a list logs nothing more, which ends the recursion.
        traceObject(value, indent + 1, TRACE_ECHO);
    };
    if (const auto* tree = std::any_cast<Tree>(&object)) {
        for (const auto& [key, value] : *tree) {
            each(key, value);
        }
    } else if (const auto* list = std::any_cast<std::vector<std::any>>(&object)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            each(std::to_string(i), (*list)[i]);
        }
    }
}

} // namespace plime
