#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Analytics.hpp"
#include "platform/Clock.hpp"

namespace desktop {

/// Analytics that never leave the machine: one JSON object a line in a local file. When the file would pass its
/// limit it becomes "<file>.1", replacing the older one, so both together stay under twice the limit.
class DesktopAnalytics final : public platform::Analytics {
public:
    static constexpr std::uintmax_t DEFAULT_LIMIT = 256 * 1024;

    /// "$XDG_STATE_HOME/mirtel-glimba/analytics.jsonl", else under "~/.local/state".
    static std::string defaultPath();

    /// The folders are made by the first write. A write that fails is traced once and the event dropped.
    /// Each line carries the clock's date.
    DesktopAnalytics(std::string path, std::uintmax_t limit, const platform::Clock& clock,
                     std::function<void(std::string_view)> trace);

    bool isSupported() const override { return true; }
    void start(std::string_view propertyId) override;
    void screenView(std::string_view name) override;
    void event(std::string_view category, std::string_view action, std::string_view label) override;

private:
    void append(const std::string& line);

    std::string m_path;
    std::uintmax_t m_limit;
    const platform::Clock& m_clock;
    std::function<void(std::string_view)> m_trace;
    std::string m_property;
    bool m_started = false;
    bool m_failed = false;
};

} // namespace desktop
