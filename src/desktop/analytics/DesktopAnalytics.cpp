/*
 * Appends one JSON line per screen view or event to a local log, opened afresh for each write.
 * start() stores the property id and opens the gate; until then both calls are dropped. They build
 * a line and pass it to append(), which rotates a full log and reports only the first failure.
 */
#include "desktop/analytics/DesktopAnalytics.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace desktop {

namespace {
constexpr const char* FOLDER = "mirtel-glimba";
constexpr const char* FILE_NAME = "analytics.jsonl";

} // namespace

std::string DesktopAnalytics::defaultPath() {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset; with neither usable, the log goes to the
    // temporary folder.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state != '\0') {
        base = state;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "state";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return (base / FOLDER / FILE_NAME).string();
}

DesktopAnalytics::DesktopAnalytics(std::string path, std::uintmax_t limit, const platform::Clock& clock,
                                   std::function<void(std::string_view)> trace)
    : m_path(std::move(path)), m_limit(limit), m_clock(clock), m_trace(std::move(trace)) {}

void DesktopAnalytics::start(std::string_view propertyId) {
    m_property = propertyId;
    m_started = true;
}

void DesktopAnalytics::screenView(std::string_view name) {
    if (m_started) {
        append(nlohmann::json{{"time", m_clock.date()}, {"property", m_property}, {"screen", name}}.dump());
    }
}

void DesktopAnalytics::event(std::string_view category, std::string_view action, std::string_view label) {
    if (m_started) {
        // Line breaks in a label are escaped, so the entry stays on one line, and bytes that are
        // not UTF-8 are replaced.
        append(nlohmann::json{{"time", m_clock.date()},
                              {"property", m_property},
                              {"category", category},
                              {"action", action},
                              {"label", label}}
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

void DesktopAnalytics::append(const std::string& line) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path(m_path);
    fs::create_directories(path.parent_path(), error);
    const auto size = fs::file_size(path, error);
    // The 1 is the newline. With a limit of 1000 and 950 bytes on disk, a 49-byte line still fits
    // and a 50-byte one rotates first. A missing file sets error and skips this.
    if (!error && size + line.size() + 1 > m_limit) {
        fs::rename(path, fs::path(m_path + ".1"), error);
    }
    std::ofstream out(path, std::ios::app);
    out << line << '\n';
    // Flushing now makes a full disk show in the stream's state, tested next.
    out.flush();
    if (!out && !m_failed) {
        m_failed = true;
        m_trace("analytics: cannot write " + m_path + "; events are dropped");
    }
}

} // namespace desktop
